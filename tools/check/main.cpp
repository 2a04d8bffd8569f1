// talmir-check: tells a teacher what the program will make of a test file before a pupil opens it.

#include "CheckReport.h"
#include "CheckTexts.h"
#include "EditionByName.h"
#include "FileCheck.h"
#include "OptionChoice.h"
#include "OutputCheck.h"
#include "TerminalText.h"
#include "ToolArguments.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <new>
#include <optional>

namespace {

constexpr int BadUsage = 64;

struct Options
{
    std::optional<Edition> edition; // by the file's name when not given
    ToolLanguage language = ToolLanguage::Russian;
    bool json = false;
    bool help = false;
    QStringList files;
};

std::optional<Options> parseArguments(const QStringList &commandLine)
{
    Options options;
    ToolArguments arguments(commandLine);
    while (arguments.next()) {
        if (arguments.isFile()) {
            options.files.append(arguments.current());
        } else if (arguments.is(u"--json")) {
            options.json = true;
        } else if (arguments.is(u"--help") || arguments.is(u"-h")) {
            options.help = true;
        } else if (arguments.takes(u"--edition")) {
            const std::optional<Edition> edition = choice<Edition>(
                arguments.value(), {{u"timed", Edition::Timed}, {u"untimed", Edition::Untimed}});
            if (!edition)
                return std::nullopt;
            options.edition = *edition;
        } else if (arguments.takes(u"--lang")) {
            const std::optional<ToolLanguage> language = choice<ToolLanguage>(
                arguments.value(), {{u"ru", ToolLanguage::Russian}, {u"en", ToolLanguage::English}});
            if (!language)
                return std::nullopt;
            options.language = *language;
        } else {
            return std::nullopt;
        }
    }
    if (options.files.isEmpty() && !options.help)
        return std::nullopt;
    return options;
}

void print(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication application(argc, argv);
    const std::optional<Options> options = parseArguments(QCoreApplication::arguments());
    if (!options) {
        // The language option itself may be what could not be read, so both languages.
        print(stderr, (CheckTexts::Usage.in(ToolLanguage::Russian) + u'\n' +
                       CheckTexts::Usage.in(ToolLanguage::English))
                          .toUtf8());
        return BadUsage;
    }
    int status = 0;
    if (options->help)
        print(stdout, CheckTexts::Usage.in(options->language).toUtf8());
    for (const QString &file : options->help ? QStringList() : options->files) {
        try {
            const FileCheck check = checkTestFileFor(file, options->edition, options->language);
            print(stdout,
                  options->json ? reportJson(check) + '\n' : reportText(check, options->language).toUtf8());
            status = std::max(status, check.exitStatus());
        } catch (const std::bad_alloc &) {
            print(stderr, CheckTexts::OutOfMemory.in(options->language).arg(terminalText(file)).toUtf8());
            status = 2;
        }
    }
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly) ||
        !outputReached(out, err, options->language))
        return 2;
    return status;
}
