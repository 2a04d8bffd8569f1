#pragma once

#include "ProtocolEntry.h"

#include <QStringList>

#include <variant>

inline constexpr int ProtocolRecordLines = 8;

// Reads the eight lines of one record, the first of them its separator line, into an entry. Both item
// separations that the program may write are accepted: items in 14-column print zones, and items with nothing
// in between. `firstLine` is the separator's line number, used for the entry and for any damage.
std::variant<ProtocolEntry, ProtocolDamage> parseProtocolRecord(const QStringList &lines, int firstLine);
