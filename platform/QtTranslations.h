#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts, those of the dialogs Qt draws (the message boxes' buttons; the Open dialog where
// it is not the system's own), in the language of `locale`. Qt has no Kazakh catalogue, and a
// Kazakh pupil reads Russian, so Kazakh gets the Russian one. Null when there is no catalogue for
// the language (English stays).
std::unique_ptr<QTranslator> qtTranslations(const QLocale &locale);

// Where Qt's catalogues are: Qt's own folder where the system installs Qt, the program's own
// resources where the program brings its Qt along.
QString qtTranslationsFolder();
