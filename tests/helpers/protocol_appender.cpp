// Appends numbered records to one file as fast as it can, so that a test can start several of
// these at once and look for records that interleaved or got lost.
//   protocol_appender FILE WRITER COUNT
// Record n of writer w: "begin w n", a body line, "end w n", each ended by CR LF. Odd records have
// a body of 6000 bytes, above the 4 KiB of a pipe buffer or a page; even ones 100 bytes.

#include "ExclusiveAppend.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

QByteArray appenderRecord(int writer, int number)
{
    const QByteArray id = QByteArray::number(writer) + ' ' + QByteArray::number(number);
    const QByteArray body(number % 2 ? 6000 : 100, char('a' + writer % 26));
    return "begin " + id + "\r\n" + body + "\r\nend " + id + "\r\n";
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: protocol_appender FILE WRITER COUNT\n", stderr);
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int writer = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int n = 0; n < count; ++n) {
        const AppendResult result = appendExclusively(path, appenderRecord(writer, n));
        if (!result.written) {
            std::fprintf(stderr, "%s\n", qPrintable(result.reason));
            return 1;
        }
    }
    return 0;
}
