#pragma once

#include <QString>

// Whether the .xlsx file at `path` is whole: every part of the zip inflates to its recorded size
// and checksum, and every XML part ends by closing the element it opened with. A part cut short
// where a write failed (the file-size limit, a full disk) fails one or the other.
bool isWholeWorkbook(const QString &path);
