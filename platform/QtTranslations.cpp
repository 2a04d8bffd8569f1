/*
 * Loads Qt's own message catalogue for a locale, with the Russian one as a second try for Kazakh.
 */
#include "QtTranslations.h"

#include <QTranslator>

std::unique_ptr<QTranslator> qtTranslations(const QLocale &locale)
{
    const QString folder = qtTranslationsFolder();
    const QString catalogue = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    auto translator = std::make_unique<QTranslator>();
    // Tries names from the most specific down, for example qtbase_de_DE.qm and then qtbase_de.qm.
    if (translator->load(locale, catalogue, separator, folder))
        return translator;
    if (locale.language() == QLocale::Kazakh &&
        translator->load(QLocale(QLocale::Russian, QLocale::Russia), catalogue, separator, folder))
        return translator;
    return nullptr;
}
