#include "ProtocolCommand.h"

#include "CsvTable.h"
#include "FirstUsageError.h"
#include "OrdinaryFile.h"
#include "ProtocolFileReader.h"
#include "ProtocolRow.h"
#include "ProtocolTexts.h"
#include "ReadFailureText.h"
#include "TerminalTable.h"
#include "ToolArguments.h"
#include "WindowsPaths.h"

#include <QDate>

#include <limits>
#include <new>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ProgramProtocolFile = u"C:\\Protokol.txt"_s;

struct Options
{
    QStringList files;
    bool csv = false;
    bool help = false;
    QDate since; // invalid: every date
    ToolLanguage language = ToolLanguage::Russian;
    QString error; // the first usage error, in the chosen language
};

void write(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

Options parseOptions(const QStringList &commandLine)
{
    Options options;
    FirstUsageError error;
    const auto fail = [&](const ToolText &text, const QString &detail) { error.note(text, detail); };
    ToolArguments arguments(commandLine);
    while (arguments.next()) {
        if (arguments.isFile()) {
            options.files.append(arguments.current());
        } else if (arguments.is(u"--csv")) {
            options.csv = true;
        } else if (arguments.is(u"--help") || arguments.is(u"-h")) {
            options.help = true;
        } else if (arguments.takes(u"--since")) {
            const std::optional<QString> value = arguments.value();
            options.since = value ? QDate::fromString(*value, u"yyyy-MM-dd") : QDate();
            if (!value)
                fail(ProtocolTexts::MissingValue, u"--since"_s);
            else if (!options.since.isValid())
                fail(ProtocolTexts::BadSince, *value);
        } else if (arguments.takes(u"--lang")) {
            const std::optional<QString> value = arguments.value();
            if (!value)
                fail(ProtocolTexts::MissingValue, u"--lang"_s);
            else if (*value == u"en")
                options.language = ToolLanguage::English;
            else if (*value != u"ru")
                fail(ProtocolTexts::BadLanguage, *value);
        } else {
            fail(ProtocolTexts::UnknownOption, arguments.current());
        }
    }
    options.error = error.in(options.language);
    return options;
}

QString damageText(const ProtocolDamage &damage, ToolLanguage language)
{
    const QString text = ProtocolTexts::damage(damage.kind).in(language);
    return text.contains(u"%1") ? text.arg(damage.detail) : text;
}

// The rows of every file in `options`, printed to `out`; what could not be read, to `err`.
ProtocolExit printRecords(const Options &options, QIODevice &out, QIODevice &err)
{
    const ToolLanguage language = options.language;
    // With several files each row says which file its line number counts in.
    const bool severalFiles = options.files.size() > 1;
    QStringList header = protocolColumnNames(language);
    if (severalFiles)
        header.append(ProtocolTexts::FileColumn.in(language));

    QList<QStringList> rows;
    int filesRead = 0;
    bool skipped = false;
    for (const QString &path : options.files) {
        const OrdinaryFileContents file = readOrdinaryFile(path, std::numeric_limits<qsizetype>::max() - 1);
        if (!file.ok()) {
            write(err, ProtocolTexts::CannotRead.in(language).arg(
                           path, readFailureText(file.failure, file.reason, 0, language)));
            skipped = true;
            continue;
        }
        ++filesRead;
        const ProtocolFileContent content = readProtocolFile(file.bytes);
        for (const ProtocolDamage &damage : content.damages) {
            write(err, ProtocolTexts::Skipped.in(language)
                           .arg(path)
                           .arg(damage.line)
                           .arg(damageText(damage, language)));
        }
        skipped = skipped || !content.damages.isEmpty();
        for (const ProtocolEntry &entry : content.entries) {
            if (options.since.isValid() && entry.date < options.since)
                continue;
            QStringList row = protocolRow(entry);
            if (severalFiles)
                row.append(path);
            rows.append(row);
        }
    }
    if (filesRead == 0)
        return NothingRead;

    if (options.csv)
        out.write(csvTable(header, rows));
    else
        write(out, terminalTable(header, rows));
    return skipped ? SomeSkipped : AllRecordsRead;
}

} // namespace

ProtocolExit runProtocolCommand(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    Options options = parseOptions(arguments);
    const ToolLanguage language = options.language;
    if (!options.error.isEmpty()) {
        write(err, options.error + ProtocolTexts::Usage.in(language));
        return BadUsage;
    }
    if (options.help) {
        write(out, ProtocolTexts::Usage.in(language) +
                       ProtocolTexts::Help.in(language).arg(WindowsPaths::toLocal(ProgramProtocolFile)));
        return AllRecordsRead;
    }
    if (options.files.isEmpty())
        options.files.append(WindowsPaths::toLocal(ProgramProtocolFile));
    try {
        return printRecords(options, out, err);
    } catch (const std::bad_alloc &) {
        write(err, ProtocolTexts::OutOfMemory.in(language));
        return NothingRead;
    }
}
