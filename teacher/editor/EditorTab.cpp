#include "EditorTab.h"

#include "EditorTexts.h"

EditorTab::EditorTab(TeacherServices &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("editorTab"));
}

TeacherTab EditorTab::tab(TeacherServices &services, const QStringList &, QWidget *parent)
{
    auto *editor = new EditorTab(services, parent);
    TeacherTab tab{editor, EditorTexts::TabTitle};
    tab.setLanguage = [editor](ToolLanguage language) { editor->setLanguage(language); };
    return tab;
}

void EditorTab::setLanguage(ToolLanguage language)
{
    m_language = language;
}
