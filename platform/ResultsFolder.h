#pragma once

#include <QString>

// Where both programs keep the results log and the copies of the tests it refers to. Every
// computer of a lab may point at one shared folder: each account of each computer writes only the log
// named after it.
namespace ResultsFolder {

// The teacher's settings: $XDG_CONFIG_HOME/talmir/talmir.conf, an INI file whose value is taken
// as written (a backslash is no escape there).
QString configFile();

// The results folder, chosen by the first of these that is set and not empty:
//   the environment variable TALMIR_RESULTS_DIR (relative: to the current folder);
//   `folder=` in the [results] group of the settings file (relative: to the file's folder);
//   $XDG_DATA_HOME/talmir/results.
QString folder();

// The last of those: the results folder in the program's own data folder.
QString defaultFolder();

// This computer's name as the system reports it.
QString hostName();

// The name of the account the program runs under; its number when the system knows no name.
QString accountName();

// The log of the account `account` on the computer `host`: "<host>-<account>.jsonl", so that
// the accounts of one computer never share a file. In both parts every character other than a
// letter or a digit of any script, '-' or '_' is written as '_' (an empty part is "_"), so that no
// name can reach outside the folder or hide the file, and "пк-07" stays apart from "ик-07".
QString logFileName(const QString &host, const QString &account);

} // namespace ResultsFolder
