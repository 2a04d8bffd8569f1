#pragma once

#include <QString>
#include <QStringList>

// The logs of a results folder, as talmir-report and the lab tab read them: the names of its
// "*.jsonl" files (a link followed), in name order, each file once however many names reach it (by
// its device and inode), or its runs would count twice. Of the names of one file, the file's own is
// kept rather than a link's, so that a link planted in a shared folder cannot lend its name to
// another account's runs.
QStringList folderLogNames(const QString &folder);
