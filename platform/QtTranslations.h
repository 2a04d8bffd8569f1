#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts, those of the Open dialog and of the message boxes' buttons, in the language of
// `locale`. Qt has no Kazakh catalogue, and a Kazakh pupil reads Russian, so Kazakh gets the
// Russian one. Null when there is no catalogue for the language (English stays).
std::unique_ptr<QTranslator> qtTranslations(const QLocale &locale);

// Where Qt's catalogues are: Qt's own folder where the system installs Qt, the folder
// "translations" beside the program where the program brings its Qt along.
QString qtTranslationsFolder();
