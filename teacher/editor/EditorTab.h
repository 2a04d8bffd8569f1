#pragma once

#include "TeacherTabs.h"

#include <QWidget>

// The test editor, the first tab of the teacher's window.
class EditorTab final : public QWidget
{
    Q_OBJECT

public:
    EditorTab(TeacherServices &services, QWidget *parent = nullptr);

    // The tab as the main window holds it; `arguments` may name a test file to open.
    static TeacherTab tab(TeacherServices &services, const QStringList &arguments, QWidget *parent);

    void setLanguage(ToolLanguage language);

private:
    TeacherServices &m_services;
    ToolLanguage m_language = ToolLanguage::Russian;
};
