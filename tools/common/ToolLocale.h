#pragma once

#include "ToolText.h"

#include <QLocale>

// The locale of a tool's language: its collation of names and the catalogue of Qt's own texts.
inline QLocale localeOf(ToolLanguage language)
{
    switch (language) {
    case ToolLanguage::English:
        return QLocale(QLocale::English);
    case ToolLanguage::Kazakh:
        return QLocale(QLocale::Kazakh);
    case ToolLanguage::Russian:
        break;
    }
    return QLocale(QLocale::Russian);
}
