#pragma once

#include "TeacherServices.h"
#include "ToolText.h"

#include <QList>
#include <QWidget>

class LabFeed;
class QMenu;

// One tab of the main window: a widget that can be retitled in every language, may refuse to let
// the window close, and brings its own menus. A tab with a file says which through documentShown;
// Qt drops the window's connection when either side goes.
class TeacherTab : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The tab's title in every language.
    virtual ToolText title() const = 0;
    virtual void setLanguage(ToolLanguage language) = 0;
    // False keeps the window open (the teacher cancelled when asked about unsaved work).
    virtual bool mayClose() { return true; }
    // The tab's own menus, put into the window's menu bar before the language menu.
    virtual QList<QMenu *> menus() const { return {}; }

signals:
    // The file the tab has open, that file's name as shown, or its unsaved mark changed (and at
    // every change of language), for the window's title.
    void documentShown(const QString &path, const QString &name, bool modified);
};

// The tabs of the main window, in their order. Each tab is its own widget in its own folder; a new
// tab is one more entry in makeTeacherTabs. `arguments` may name a test file for the editor; `lab`
// is the results folder as every tab that shows its runs reads it.
QList<TeacherTab *> makeTeacherTabs(TeacherServices &services, LabFeed &lab, const QStringList &arguments,
                                    QWidget *parent);
