// talmir-check: tells a teacher what the program will make of a test file before a pupil opens it.

#include "CheckReport.h"
#include "CheckTexts.h"
#include "FileCheck.h"
#include "OptionValue.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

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

// Sets `target` to what the value of option `name` picks among `choices`; false when it picks none.
template <typename T>
bool choose(const QStringList &arguments, qsizetype &i, const QString &name,
            std::initializer_list<std::pair<QStringView, T>> choices, T &target)
{
    const std::optional<QString> value = optionValue(arguments, i, name);
    for (const auto &[text, choice] : choices) {
        if (value == text) {
            target = choice;
            return true;
        }
    }
    return false;
}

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
            if (!choose(arguments, i, QStringLiteral("--edition"),
                        {{u"timed", Edition::Timed}, {u"untimed", Edition::Untimed}}, options.edition))
                return std::nullopt;
        } else if (argument.startsWith(u"--lang")) {
            if (!choose(arguments, i, QStringLiteral("--lang"),
                        {{u"ru", ToolLanguage::Russian}, {u"en", ToolLanguage::English}}, options.language))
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
