/*
 * Runs one conversion from the command line: the arguments become an Options, the input is read
 * whole, convertQuestions turns its bytes into a result, and the result goes to a file or to
 * standard output. A mistake in the arguments, an unreadable input or an output that names the
 * input ends the run before anything is converted. The messages of the conversion are held until
 * the write has been tried, since its outcome adds one more and can still turn the status into
 * Failed.
 */
#include "ConvertCommand.h"

#include "ConvertTexts.h"
#include "OrdinaryFile.h"
#include "ReadFailureText.h"
#include "SystemErrorText.h"
#include "SystemErrorWords.h"
#include "TerminalText.h"
#include "TestFileText.h"
#include "ToolOptionReader.h"
#include "WholeFileWrite.h"
#include "WriteText.h"

#include <QFileInfo>

#include <cerrno>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Options
{
    ConversionRequest request;
    // Null until a file argument is met; readOptions tells a missing file and a second one by
    // isNull().
    QString input;
    QString output; // empty: standard output
    bool help = false;
};

// Blanks around a number are trimmed, so "50, 70,90" gives {50, 70, 90}. "50,70" has too few
// parts, "50,70,90," has a fourth, empty one, and "50,x,90" a part that is no number: all three
// give nothing. Range and order are not looked at here.
std::optional<std::array<int, 3>> thresholdsFrom(const QString &value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> thresholds{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        thresholds[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return thresholds;
}

// " 45 " gives 45; "45.5", an empty text or a number beyond int gives nothing.
std::optional<int> wholeNumber(const QString &value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// The options on the command line; the first mistake is left on `reader`.
Options readOptions(ToolOptionReader &reader)
{
    Options options;
    ConversionRequest &request = options.request;
    ToolArguments &args = reader.arguments;
    using F = QuestionFormat;
    // One list for --from and --to, so both take the same three words.
    const std::initializer_list<std::pair<QStringView, F>> formats{
        {u"aiken", F::Aiken}, {u"gift", F::Gift}, {u"talmir", F::TestFile}};
    while (args.next()) {
        if (args.isFile()) {
            if (!options.input.isNull())
                reader.error.note(ConvertTexts::SecondInput, args.current());
            options.input = args.current();
        } else if (args.takes(u"--from")) {
            // `from` stays empty without this option, which is what makes the conversion guess the
            // format.
            reader.choose(request.from, formats);
        } else if (args.takes(u"--to")) {
            reader.choose(request.to, formats);
        } else if (args.takes(u"--edition")) {
            reader.choose<Edition>(request.edition,
                                   {{u"timed", Edition::Timed}, {u"untimed", Edition::Untimed}});
        } else if (args.takes(u"--encoding")) {
            reader.choose<TestFileEncoding>(request.encoding, {{u"cp1251", TestFileEncoding::CodePage1251},
                                                               {u"utf-8", TestFileEncoding::Utf8}});
        } else if (args.takes(u"--thresholds")) {
            reader.read(request.thresholds, thresholdsFrom);
        } else if (args.takes(u"--minutes")) {
            reader.read(request.minutes, wholeNumber);
        } else if (args.takes(u"-o")) {
            options.output = reader.value();
        } else {
            reader.readShared();
        }
    }
    // Checked after the loop because the file and the request for help may come in either order;
    // help needs no file.
    if (options.input.isNull() && !reader.shared.help)
        reader.error.note(ConvertTexts::NoInput);
    options.help = reader.shared.help;
    request.language = reader.shared.language;
    return options;
}

// Standard output is written on its descriptor, unbuffered, so a failed write shows here, with
// the system's reason.
bool writeStandardOutput(QIODevice &out, const QByteArray &bytes, ToolLanguage language, QString &reason)
{
    // A short write is a failure too, so the count must match exactly; `reason` is set only then.
    if (out.write(bytes) == bytes.size())
        return true;
    reason = systemErrorText(systemErrorWords(errno), language);
    return false;
}

} // namespace

ToolExit runConvertCommand(const QStringList &arguments, QIODevice &out, QIODevice &err, bool outIsTerminal)
{
    ToolOptionReader reader(arguments, {.kazakh = false, .since = false});
    const Options options = readOptions(reader);
    // Comes before help: a mistake beside a request for help is reported, and the help is not
    // printed.
    if (reader.hasMistake())
        return reader.writeMistake(err, ConvertTexts::Usage);
    const ToolLanguage language = options.request.language;
    const auto text = [&](const ToolText &t) { return t.in(language); };
    // -o OUT, or standard output when OUT is empty.
    const auto cannotWrite = [&](const QString &output, const QString &reason) {
        if (output.isEmpty())
            return text(ConvertTexts::StandardOutputNotWritten).arg(terminalText(reason));
        // Both values go in with one arg() call, so a file named "50%2.txt" keeps its "%2"; with
        // two chained calls the reason would land inside the name.
        return text(ConvertTexts::CannotWrite).arg(terminalText(output), terminalText(reason));
    };
    if (options.help) {
        QString reason;
        if (writeStandardOutput(out, text(ConvertTexts::Usage).toUtf8(), language, reason))
            return ToolExit::Done;
        // The empty name picks the standard output wording even when -o was given, since help does
        // not go to that file.
        writeText(err, cannotWrite(QString(), reason) + u'\n');
        return ToolExit::Failed;
    }

    const OrdinaryFileContents input = readOrdinaryFile(options.input, MaxTestFileBytes);
    if (!input.ok()) {
        const QString reason = readFailureText(input.failure, input.reason, MaxTestFileBytes, language);
        writeText(err, text(ConvertTexts::CannotRead).arg(terminalText(options.input), terminalText(reason)) +
                           u'\n');
        return ToolExit::Failed;
    }
    // The result never replaces its input: a bank holds more than the questions written from it.
    const QFileInfo outputFile(options.output);
    // Canonical paths see through links and "..", so "./a.txt" and a link to a.txt both count as
    // the input a.txt. An output that does not exist yet has no canonical path and cannot be the
    // input.
    if (!options.output.isEmpty() && outputFile.exists() &&
        outputFile.canonicalFilePath() == QFileInfo(options.input).canonicalFilePath()) {
        writeText(err, text(ConvertTexts::OutputIsInput).arg(terminalText(options.output)) + u'\n');
        return ToolExit::Failed;
    }
    Conversion conversion = convertQuestions(input.bytes, options.request);
    const bool codePage = options.request.to == QuestionFormat::TestFile &&
                          options.request.encoding == TestFileEncoding::CodePage1251;
    // Refused only after converting, so the messages about the questions are still printed; Failed
    // keeps the write below from running. The same result goes through with -o, into a pipe, or
    // with --encoding utf-8.
    if (conversion.status != ToolExit::Failed && options.output.isEmpty() && outIsTerminal && codePage) {
        conversion.messages.append(text(ConvertTexts::CodePageToTerminal));
        conversion.status = ToolExit::Failed;
    }
    // Remarks passes as well: the questions that were kept are written, and a write that succeeds
    // leaves that status as the exit code.
    if (conversion.status != ToolExit::Failed) {
        QString reason;
        bool written = false;
        if (options.output.isEmpty()) {
            written = writeStandardOutput(out, conversion.output, language, reason);
        } else {
            written = writeWholeFile(options.output, conversion.output, language, reason);
        }
        const QString name = options.output.isEmpty() ? text(ConvertTexts::StandardOutput) : options.output;
        if (written) {
            conversion.messages.append(
                text(ConvertTexts::Written)
                    .arg(countText(conversion.questions, ConvertTexts::Questions, language),
                         terminalText(name)));
        } else {
            conversion.messages.append(cannotWrite(options.output, reason));
            conversion.status = ToolExit::Failed;
        }
    }
    for (const QString &message : std::as_const(conversion.messages))
        writeText(err, message + u'\n');
    return conversion.status;
}
