#pragma once

#include "TeacherServices.h"
#include "ToolText.h"

#include <QList>
#include <QWidget>

#include <functional>

// One tab of the main window: its widget, its title in every language, and what the window asks of
// it when the language changes or the window is to close.
struct TeacherTab
{
    QWidget *widget = nullptr;
    ToolText title;
    std::function<void(ToolLanguage)> setLanguage = [](ToolLanguage) {};
    // False keeps the window open (the teacher cancelled when asked about unsaved work).
    std::function<bool()> mayClose = [] { return true; };
    // The tab's own menus, put into the window's menu bar before the language menu.
    std::function<QList<QMenu *>()> menus = [] { return QList<QMenu *>(); };
    // Hands the tab what to call whenever the file it has open, that file's name as shown, or its
    // unsaved mark changes (and once at once), for the window's title. A tab without a file ignores it.
    using DocumentShown = std::function<void(const QString &path, const QString &name, bool modified)>;
    std::function<void(DocumentShown)> showDocument = [](const DocumentShown &) {};
};

// The tabs of the main window, in their order. Each tab is its own widget in its own folder; a new
// tab is one more entry in makeTeacherTabs.
QList<TeacherTab> makeTeacherTabs(TeacherServices &services, const QStringList &arguments, QWidget *parent);
