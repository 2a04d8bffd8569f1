/*
 * Reads the values and shared options that a tool's own argument loop leaves to it, storing
 * results in `shared` and mistakes in `error`. A mistake does not stop the reading, so the tool
 * asks hasMistake after its loop and ends with writeMistake.
 */
#include "ToolOptionReader.h"

#include "WriteText.h"

#include <optional>

QString ToolOptionReader::value()
{
    const QString option = arguments.current();
    std::optional<QString> value = arguments.value();
    if (!value)
        error.note(UsageTexts::MissingValue, option);
    return value.value_or(QString());
}

void ToolOptionReader::readShared()
{
    // --since in a tool whose set lacks it falls through to the unknown option.
    if (arguments.is(u"--help") || arguments.is(u"-h"))
        shared.help = true;
    else if (arguments.takes(u"--lang"))
        readLanguage();
    else if (m_set.since && arguments.takes(u"--since"))
        readSince();
    else
        error.note(UsageTexts::UnknownOption, arguments.current());
}

void ToolOptionReader::readLanguage()
{
    const QString given = value();
    // Null means that value() has already noted the missing value.
    if (given.isNull())
        return;
    std::optional<ToolLanguage> language =
        choice<ToolLanguage>(given, {{u"ru", ToolLanguage::Russian}, {u"en", ToolLanguage::English}});
    // Tested apart from the choices, so that "kk" stays a bad language where the tool has no
    // Kazakh.
    if (m_set.kazakh && given == u"kk")
        language = ToolLanguage::Kazakh;
    if (language)
        shared.language = *language;
    else
        error.note(m_set.kazakh ? UsageTexts::BadLanguageWithKazakh : UsageTexts::BadLanguage, given);
}

void ToolOptionReader::readSince()
{
    const QString given = value();
    if (given.isNull())
        return;
    shared.since = QDate::fromString(given, u"yyyy-MM-dd");
    if (!shared.since.isValid())
        error.note(UsageTexts::BadSince, given);
}

ToolExit ToolOptionReader::writeMistake(QIODevice &err, const ToolText &usage) const
{
    writeText(err, error.in(shared.language) + u'\n' + usage.in(shared.language));
    return ToolExit::BadUsage;
}
