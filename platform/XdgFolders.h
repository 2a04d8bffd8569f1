#pragma once

#include <QString>

// The user's folders by the XDG base directory rules: the variable's value when it is set and not
// empty, else its default under the home folder. (QStandardPaths has its own test mode and would
// put the program's name after the data folder, so the rules are kept here.)
namespace XdgFolders {

// $XDG_DATA_HOME, or ~/.local/share.
QString dataHome();

// $XDG_CONFIG_HOME, or ~/.config.
QString configHome();

} // namespace XdgFolders
