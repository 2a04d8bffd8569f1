#pragma once

#include <QString>

// Where both programs keep the results log and the copies of the tests it refers to. Every
// computer of a lab may point at one shared folder: each writes only the log named after itself.
namespace ResultsFolder {

// The teacher's settings: $XDG_CONFIG_HOME/talmir/talmir.conf, an INI file.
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

// The log file of the computer `host`: "<host>.jsonl", every character other than an ASCII
// letter, digit, '-' or '_' replaced by '_' (an empty name is "_"), so that no host name can reach
// outside the folder or hide the file.
QString logFileName(const QString &host);

} // namespace ResultsFolder
