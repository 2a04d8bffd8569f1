/*
 * Builds the editor tab and then the lab tab on the same services and lab feed, handing the first
 * argument to the editor and ignoring further ones.
 */
#include "TeacherTabs.h"

#include "EditorTab.h"
#include "LabTab.h"

QList<TeacherTab *> makeTeacherTabs(TeacherServices &services, LabFeed &lab, const QStringList &arguments,
                                    QWidget *parent)
{
    auto *editor = new EditorTab(services, lab, parent);
    if (!arguments.isEmpty())
        editor->openWhenLanguageIsSet(arguments.first());
    return {editor, new LabTab(services, lab, parent)};
}
