/*
 * Builds the tabs in display order; only the editor receives the command line's arguments.
 */
#include "TeacherTabs.h"

#include "EditorTab.h"
#include "LabTab.h"

QList<TeacherTab> makeTeacherTabs(TeacherServices &services, const QStringList &arguments, QWidget *parent)
{
    QList<TeacherTab> tabs;
    tabs.append(EditorTab::tab(services, arguments, parent));
    tabs.append(LabTab::tab(services, parent));
    return tabs;
}
