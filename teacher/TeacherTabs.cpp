#include "TeacherTabs.h"

#include "EditorTab.h"

QList<TeacherTab> makeTeacherTabs(TeacherServices &services, const QStringList &arguments, QWidget *parent)
{
    QList<TeacherTab> tabs;
    tabs.append(EditorTab::tab(services, arguments, parent));
    return tabs;
}
