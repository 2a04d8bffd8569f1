/*
 * Translates between languages, their settings codes and the system locale; a locale that is
 * neither Kazakh nor Russian gets English.
 */
#include "TeacherLanguage.h"

ToolLanguage languageOfLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Kazakh:
        return ToolLanguage::Kazakh;
    case QLocale::Russian:
        return ToolLanguage::Russian;
    default:
        return ToolLanguage::English;
    }
}

QString languageCode(ToolLanguage language)
{
    switch (language) {
    case ToolLanguage::Kazakh:
        return QStringLiteral("kk");
    case ToolLanguage::English:
        return QStringLiteral("en");
    case ToolLanguage::Russian:
        break;
    }
    return QStringLiteral("ru");
}

std::optional<ToolLanguage> languageOfCode(const QString &code)
{
    // Searches by way of languageCode(), so the two directions cannot drift apart. The match is
    // exact: "KK" gives nothing.
    for (const ToolLanguage language : {ToolLanguage::Russian, ToolLanguage::Kazakh, ToolLanguage::English})
        if (languageCode(language) == code)
            return language;
    return std::nullopt;
}
