#include "ProtocolCommand.h"

#include "CsvTable.h"
#include "ProtocolFileReader.h"
#include "ProtocolRow.h"
#include "TerminalTable.h"
#include "WindowsPaths.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFile>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Usage = u"usage: talmir-protocol [FILE...] [--csv] [--since YYYY-MM-DD]\n"_s;

struct Options
{
    QStringList files;
    bool csv = false;
    QDate since; // invalid: every date
};

void write(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

// The options, or nothing after reporting bad usage to `err`.
std::optional<Options> parseOptions(const QStringList &arguments, QIODevice &err)
{
    QCommandLineParser parser;
    const QCommandLineOption csv(u"csv"_s);
    const QCommandLineOption since(u"since"_s, QString(), u"DATE"_s);
    parser.addOptions({csv, since});
    if (!parser.parse(arguments)) {
        write(err, parser.errorText() + u'\n' + Usage);
        return std::nullopt;
    }
    Options options{parser.positionalArguments(), parser.isSet(csv), QDate()};
    if (parser.isSet(since)) {
        options.since = QDate::fromString(parser.value(since), u"yyyy-MM-dd");
        if (!options.since.isValid()) {
            write(err,
                  u"--since needs a date as YYYY-MM-DD, not \"%1\"\n"_s.arg(parser.value(since)) + Usage);
            return std::nullopt;
        }
    }
    if (options.files.isEmpty())
        options.files.append(WindowsPaths::toLocal(u"C:\\Protokol.txt"_s));
    return options;
}

} // namespace

ProtocolExit runProtocolCommand(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    const std::optional<Options> options = parseOptions(arguments, err);
    if (!options)
        return BadUsage;

    // With several files each row says which file its line number counts in.
    const bool severalFiles = options->files.size() > 1;
    QStringList header = protocolColumnNames();
    if (severalFiles)
        header.append(u"file"_s);

    QList<QStringList> rows;
    int filesRead = 0;
    bool skipped = false;
    for (const QString &path : options->files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            write(err, u"%1: cannot read: %2\n"_s.arg(path, file.errorString()));
            skipped = true;
            continue;
        }
        ++filesRead;
        const ProtocolFileContent content = readProtocolFile(file.readAll());
        for (const ProtocolDamage &damage : content.damages)
            write(err, u"%1:%2: skipped: %3\n"_s.arg(path).arg(damage.line).arg(damage.reason));
        skipped = skipped || !content.damages.isEmpty();
        for (const ProtocolEntry &entry : content.entries) {
            if (options->since.isValid() && entry.date < options->since)
                continue;
            QStringList row = protocolRow(entry);
            if (severalFiles)
                row.append(path);
            rows.append(row);
        }
    }
    if (filesRead == 0)
        return NothingRead;

    if (options->csv)
        out.write(csvTable(header, rows));
    else
        write(out, terminalTable(header, rows));
    return skipped ? SomeSkipped : AllRecordsRead;
}
