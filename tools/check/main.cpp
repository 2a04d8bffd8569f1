// talmir-check: tells a teacher what the program will make of a test file before a pupil opens it.

#include "CheckReport.h"
#include "CheckTexts.h"
#include "FileCheck.h"
#include "OptionValue.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

constexpr int BadUsage = 64;

struct Options
{
    Edition edition = Edition::Timed;
    ToolLanguage language = ToolLanguage::Russian;
    bool json = false;
    bool help = false;
    QStringList files;
};

std::optional<Options> parseArguments(const QStringList &arguments)
{
    Options options;
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (onlyFiles || !argument.startsWith(u'-')) {
            options.files.append(argument);
        } else if (argument == u"--") {
            onlyFiles = true;
        } else if (argument == u"--json") {
            options.json = true;
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument.startsWith(u"--edition")) {
            const std::optional<QString> value = optionValue(arguments, i, QStringLiteral("--edition"));
            if (value == u"timed")
                options.edition = Edition::Timed;
            else if (value == u"untimed")
                options.edition = Edition::Untimed;
            else
                return std::nullopt;
        } else if (argument.startsWith(u"--lang")) {
            const std::optional<QString> value = optionValue(arguments, i, QStringLiteral("--lang"));
            if (value == u"ru")
                options.language = ToolLanguage::Russian;
            else if (value == u"en")
                options.language = ToolLanguage::English;
            else
                return std::nullopt;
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
    QCoreApplication application(argc, argv);
    const std::optional<Options> options = parseArguments(QCoreApplication::arguments());
    if (!options) {
        // The language option itself may be what could not be read, so both languages.
        print(stderr, (CheckTexts::Usage.in(ToolLanguage::Russian) + u'\n' +
                       CheckTexts::Usage.in(ToolLanguage::English))
                          .toUtf8());
        return BadUsage;
    }
    if (options->help) {
        print(stdout, CheckTexts::Usage.in(options->language).toUtf8());
        return 0;
    }

    int status = 0;
    for (const QString &file : options->files) {
        const FileCheck check = checkTestFile(file, options->edition, options->language);
        print(stdout,
              options->json ? reportJson(check) + '\n' : reportText(check, options->language).toUtf8());
        status = std::max(status, check.exitStatus());
    }
    return status;
}
