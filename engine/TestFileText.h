#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The largest test file that is read. Far above any real test (99 questions take a few dozen
// kilobytes; 32767 lines of 255 characters are about 8 MB, twice that in UTF-8), and a larger file
// is refused before it is read, so a stray huge file can neither exhaust the memory nor stall the
// window.
inline constexpr qint64 MaxTestFileBytes = 16 * 1024 * 1024;

// The lines of a test file, decoded from its bytes.
//
// A line ends at CR or at CR LF; a lone LF stays inside the line; a final line end adds no empty
// line. The text is code page 1251. Two kinds of file written on today's systems are mended:
// a file that holds no CR at all ends its lines at LF (as a Linux editor saves it), and a file that
// is valid UTF-8 with non-ASCII text (as today's Notepad saves it) is read as UTF-8, its
// byte-order mark dropped.
struct TestFileText
{
    QString text;                     // the whole file, decoded
    QList<QStringView> lines;         // views into `text`, without their line ends
    bool endsLinesAtLineFeed = false; // the file holds no CR, so LF ended its lines
    bool decodedAsUtf8 = false;
    // Most of the file's non-ASCII bytes form UTF-8 but some do not, so it was read as code page
    // text: the line of the first byte that breaks UTF-8; 0 for any other file.
    int brokenUtf8Line = 0;
};

// Decodes `bytes` into at most `maxLines` lines; the rest of the file is left unread. Throws
// DecodingError when the code page decoder fails.
TestFileText decodeTestFile(const QByteArray &bytes, qsizetype maxLines);
