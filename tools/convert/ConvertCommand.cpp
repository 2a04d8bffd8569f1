#include "ConvertCommand.h"

#include "ConvertTexts.h"
#include "FirstUsageError.h"
#include "OptionChoice.h"
#include "OrdinaryFile.h"
#include "ReadFailureText.h"
#include "SystemErrorText.h"
#include "TerminalText.h"
#include "TestFileText.h"
#include "ToolArguments.h"
#include "WholeFileWrite.h"
#include "WriteText.h"

#include <cerrno>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Options
{
    ConversionRequest request;
    QString input;
    QString output; // empty: standard output
    bool help = false;
    FirstUsageError error;
};

std::optional<std::array<int, 3>> thresholdsFrom(const std::optional<QString> &value)
{
    const QStringList parts = value.value_or(QString()).split(u',');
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

std::optional<int> wholeNumber(const std::optional<QString> &value)
{
    bool ok = false;
    const int number = value.value_or(QString()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

Options parseOptions(const QStringList &arguments)
{
    Options options;
    ConversionRequest &request = options.request;
    ToolArguments args(arguments);
    const auto fail = [&](const QString &detail) { options.error.note(ConvertTexts::BadOption, detail); };
    // Reads the value of the option at hand into `target`, or notes the option as wrongly given.
    const auto set = [&](auto &target, auto read) {
        const QString option = args.current();
        if (auto value = read(args.value()))
            target = *value;
        else
            fail(option);
    };
    const auto format = [](const std::optional<QString> &value) {
        using F = QuestionFormat;
        return choice<F>(value, {{u"aiken", F::Aiken}, {u"gift", F::Gift}, {u"talmir", F::TestFile}});
    };
    while (args.next()) {
        if (args.isFile()) {
            if (!options.input.isNull())
                fail(args.current());
            options.input = args.current();
        } else if (args.is(u"--help") || args.is(u"-h")) {
            options.help = true;
        } else if (args.takes(u"--from")) {
            set(request.from, format);
        } else if (args.takes(u"--to")) {
            set(request.to, format);
        } else if (args.takes(u"--edition")) {
            set(request.edition, [](const auto &v) {
                return choice<Edition>(v, {{u"timed", Edition::Timed}, {u"untimed", Edition::Untimed}});
            });
        } else if (args.takes(u"--encoding")) {
            set(request.encoding, [](const auto &v) {
                return choice<TestFileEncoding>(
                    v, {{u"cp1251", TestFileEncoding::CodePage1251}, {u"utf-8", TestFileEncoding::Utf8}});
            });
        } else if (args.takes(u"--thresholds")) {
            set(request.thresholds, [](const auto &v) { return thresholdsFrom(v); });
        } else if (args.takes(u"--minutes")) {
            set(request.minutes, [](const auto &v) { return wholeNumber(v); });
        } else if (args.takes(u"-o")) {
            set(options.output, [](const auto &v) { return v; });
        } else if (args.takes(u"--lang")) {
            set(request.language, [](const auto &v) {
                return choice<ToolLanguage>(v,
                                            {{u"ru", ToolLanguage::Russian}, {u"en", ToolLanguage::English}});
            });
        } else {
            fail(args.current());
        }
    }
    return options;
}

// Standard output is written on its descriptor, unbuffered, so a failed write shows here, with
// the system's reason.
bool writeStandardOutput(QIODevice &out, const QByteArray &bytes, ToolLanguage language, QString &reason)
{
    if (out.write(bytes) == bytes.size())
        return true;
    reason = systemErrorText(qt_error_string(errno), language);
    return false;
}

} // namespace

ConvertExit runConvertCommand(const QStringList &arguments, QIODevice &out, QIODevice &err,
                              bool outIsTerminal)
{
    const Options options = parseOptions(arguments);
    const ToolLanguage language = options.request.language;
    const auto text = [&](const ToolText &t) { return t.in(language); };
    QString error = options.error.in(language);
    if (error.isEmpty() && options.input.isNull() && !options.help)
        error = text(ConvertTexts::NoInput);
    if (!error.isEmpty()) {
        writeText(err, error + u'\n' + text(ConvertTexts::Usage));
        return BadUsage;
    }
    const auto cannotWrite = [&](const QString &name, const QString &reason) {
        return text(ConvertTexts::CannotWrite).arg(terminalText(name), terminalText(reason));
    };
    if (options.help) {
        QString reason;
        if (writeStandardOutput(out, text(ConvertTexts::Usage).toUtf8(), language, reason))
            return AllConverted;
        writeText(err, cannotWrite(text(ConvertTexts::StandardOutput), reason) + u'\n');
        return NothingWritten;
    }

    const OrdinaryFileContents input = readOrdinaryFile(options.input, MaxTestFileBytes);
    if (!input.ok()) {
        const QString reason = readFailureText(input.failure, input.reason, MaxTestFileBytes, language);
        writeText(err, text(ConvertTexts::CannotRead).arg(terminalText(options.input), terminalText(reason)) +
                           u'\n');
        return NothingWritten;
    }
    Conversion conversion = convertQuestions(input.bytes, options.request);
    const bool codePage = options.request.to == QuestionFormat::TestFile &&
                          options.request.encoding == TestFileEncoding::CodePage1251;
    if (conversion.status != NothingWritten && options.output.isEmpty() && outIsTerminal && codePage) {
        conversion.messages.append(text(ConvertTexts::CodePageToTerminal));
        conversion.status = NothingWritten;
    }
    if (conversion.status != NothingWritten) {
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
            conversion.messages.append(cannotWrite(name, reason));
            conversion.status = NothingWritten;
        }
    }
    for (const QString &message : std::as_const(conversion.messages))
        writeText(err, message + u'\n');
    return conversion.status;
}
