#include "ProtocolCommand.h"

#include "CsvTable.h"
#include "OrdinaryFile.h"
#include "OutputCheck.h"
#include "ProtocolFileReader.h"
#include "ProtocolRow.h"
#include "ProtocolTexts.h"
#include "ReadFailureText.h"
#include "SharedTexts.h"
#include "TerminalTable.h"
#include "TerminalText.h"
#include "ToolOptionReader.h"
#include "WholeFileWrite.h"
#include "WindowsPaths.h"
#include "WriteText.h"
#include "XlsxWorkbook.h"

#include <QDate>
#include <QDateTime>

#include <memory>
#include <new>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ProgramProtocolFile = u"C:\\Protokol.txt"_s;

struct Options
{
    QStringList files;
    bool csv = false;
    QString xlsxFile;
    SharedOptions shared;
};

QString damageText(const ProtocolDamage &damage, ToolLanguage language)
{
    const QString text = ProtocolTexts::damage(damage.kind).in(language);
    return text.contains(u"%1") ? text.arg(terminalText(damage.detail)) : text;
}

QStringList header(const Options &options)
{
    QStringList names = protocolColumnNames(options.shared.language);
    if (options.files.size() > 1)
        names.append(ProtocolTexts::FileColumn.in(options.shared.language));
    return names;
}

// Where the rows go: CSV row by row as the records are read, so that its memory does not grow
// with the files; the table once every row is in, since every row sets the column widths (each
// row kept as one string meanwhile); the workbook's rows to its temporary files as they come.
// With a workbook and no CSV standard output only names the workbook written.
class RowOutput
{
public:
    RowOutput(const Options &options, QIODevice &out)
        : m_csv(options.csv), m_tableShown(options.csv || options.xlsxFile.isEmpty()), m_out(out),
          m_header(header(options)), m_table(m_header)
    {
        if (!options.xlsxFile.isEmpty()) {
            m_workbook = std::make_unique<XlsxWorkbook>();
            m_sheet = &m_workbook->addSheet(ProtocolTexts::Sheet.in(options.shared.language),
                                            SharedTexts::SheetFull.in(options.shared.language));
            m_sheet->header(m_header);
        }
    }

    // `file` is the file's path when several are read, else empty.
    void add(const ProtocolEntry &entry, const QString &file)
    {
        if (m_sheet) {
            // The record keeps the computer's local time without its zone: taken as UTC, so that
            // the workbook does not depend on the zone of the computer that reads it.
            const QDateTime ended(entry.date, entry.end.isValid() ? entry.end : QTime(0, 0), Qt::UTC);
            if (ended.isValid() && (!m_newest.isValid() || ended > m_newest))
                m_newest = ended;
            writeProtocolCells(*m_sheet, entry);
            if (!file.isEmpty())
                m_sheet->text(file);
            m_sheet->endRow();
        }
        if (!m_tableShown)
            return;
        QStringList row = protocolRow(entry);
        if (!file.isEmpty())
            row.append(file);
        if (!m_started && m_csv)
            m_out.write(csvStart(m_header));
        m_started = true;
        if (m_csv) {
            appendCsvLine(m_csvLines, row);
            if (m_csvLines.size() >= CsvBuffer)
                flushCsv();
        } else {
            m_table.add(row);
        }
    }

    // After the last row; with no file read, nothing is printed at all.
    void finish(bool anyFileRead)
    {
        if (!anyFileRead || !m_tableShown)
            return;
        if (m_csv && !m_started)
            m_out.write(csvStart(m_header));
        if (m_csv)
            flushCsv();
        else
            m_table.write(m_out);
    }

private:
    // CSV lines are handed to the device in blocks rather than a line a time.
    static constexpr qsizetype CsvBuffer = 64 * 1024;
    void flushCsv()
    {
        m_out.write(m_csvLines);
        m_csvLines.truncate(0); // keeps its room for the next block
    }

public:
    // The workbook's bytes; none, with the reason, when it could not be made.
    std::optional<QByteArray> workbook(ToolLanguage language, QString &reason)
    {
        m_workbook->setCreated(m_newest);
        return m_workbook->close(language, reason);
    }

private:
    bool m_csv;
    bool m_tableShown;
    QIODevice &m_out;
    QStringList m_header;
    TerminalTableBuilder m_table;
    QByteArray m_csvLines;
    bool m_started = false;
    std::unique_ptr<XlsxWorkbook> m_workbook;
    XlsxSheet *m_sheet = nullptr;
    QDateTime m_newest; // of the records in the workbook
};

// The workbook of `rows` written to `path` whole, or said on `err` why not.
bool writeWorkbook(RowOutput &rows, const Options &options, QIODevice &out, QIODevice &err)
{
    QString reason;
    std::optional<QByteArray> bytes = rows.workbook(options.shared.language, reason);
    if (bytes && writeWholeFile(options.xlsxFile, *bytes, options.shared.language, reason)) {
        if (!options.csv)
            writeText(out,
                      SharedTexts::Written.in(options.shared.language).arg(terminalText(options.xlsxFile)));
        return true;
    }
    writeText(err, SharedTexts::CannotWrite.in(options.shared.language)
                       .arg(terminalText(options.xlsxFile), terminalText(reason)));
    return false;
}

// Reads the file `path` through `reader`, a piece at a time; why not, when it could not be read
// to its end.
std::optional<QString> readInPieces(const QString &path, ProtocolFileReader &reader, ToolLanguage language)
{
    OrdinaryFile file(path);
    if (!file.isOpen())
        return readFailureText(file.failure(), file.reason(), 0, language);
    QByteArray piece(Cp1251Decoder::DefaultPieceSize, Qt::Uninitialized);
    try {
        for (qint64 count; (count = file.read(piece.data(), piece.size())) != 0;) {
            if (count < 0)
                return readFailureText(file.failure(), file.reason(), 0, language);
            reader.read(QByteArrayView(piece.constData(), count));
        }
        reader.finish();
    } catch (const DecodingError &) {
        return ProtocolTexts::CannotDecode.in(language);
    }
    return std::nullopt;
}

// The rows of every file in `options`, printed to `out`; damage and what could not be read, to
// `err`, as they are found.
ToolExit printRecords(const Options &options, QIODevice &out, QIODevice &err)
{
    const ToolLanguage language = options.shared.language;
    // With several files each row says which file its line number counts in.
    const bool severalFiles = options.files.size() > 1;
    RowOutput rows(options, out);
    Cp1251Decoder decoder;
    int filesRead = 0;
    bool skipped = false;
    for (const QString &path : options.files) {
        // What goes to standard error, a terminal as a rule, shows the path's control characters
        // as "?"; the file column of the rows keeps it as it is, for the table and CSV to treat.
        const QString shownPath = terminalText(path);
        const auto onEntry = [&](ProtocolEntry &&entry) {
            if (options.shared.since.isValid() && entry.date < options.shared.since)
                return;
            rows.add(entry, severalFiles ? path : QString());
        };
        const auto onDamage = [&](ProtocolDamage &&damage) {
            writeText(err, SharedTexts::Skipped.in(language).arg(shownPath, QString::number(damage.line),
                                                                 damageText(damage, language)));
            skipped = true;
        };
        ProtocolFileReader reader(onEntry, onDamage, decoder);
        if (const std::optional<QString> failure = readInPieces(path, reader, language)) {
            writeText(err, SharedTexts::CannotRead.in(language).arg(shownPath, terminalText(*failure)));
            skipped = true;
            continue;
        }
        ++filesRead;
    }
    rows.finish(filesRead > 0);
    if (filesRead == 0)
        return ToolExit::Failed;
    if (!options.xlsxFile.isEmpty() && !writeWorkbook(rows, options, out, err))
        return ToolExit::Failed;
    return skipped ? ToolExit::Remarks : ToolExit::Done;
}

ToolExit runWithOptions(Options &options, QIODevice &out, QIODevice &err)
{
    const ToolLanguage language = options.shared.language;
    if (options.shared.help) {
        writeText(out, ProtocolTexts::Usage.in(language) + ProtocolTexts::Help.in(language).arg(terminalText(
                                                               WindowsPaths::toLocal(ProgramProtocolFile))));
        return ToolExit::Done;
    }
    if (options.files.isEmpty())
        options.files.append(WindowsPaths::toLocal(ProgramProtocolFile));
    try {
        return printRecords(options, out, err);
    } catch (const std::bad_alloc &) {
        writeText(err, ProtocolTexts::OutOfMemory.in(language));
        return ToolExit::Failed;
    }
}

} // namespace

ToolExit runProtocolCommand(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    Options options;
    ToolOptionReader reader(arguments, {.kazakh = true, .since = true});
    while (reader.arguments.next()) {
        if (reader.arguments.isFile())
            options.files.append(reader.arguments.current());
        else if (reader.arguments.is(u"--csv"))
            options.csv = true;
        else if (reader.arguments.takes(u"--xlsx"))
            options.xlsxFile = reader.value();
        else
            reader.readShared();
    }
    if (reader.hasMistake())
        return reader.writeMistake(err, ProtocolTexts::Usage);
    options.shared = reader.shared;
    const ToolExit status = runWithOptions(options, out, err);
    return outputReached(out, err, options.shared.language) ? status : ToolExit::Failed;
}
