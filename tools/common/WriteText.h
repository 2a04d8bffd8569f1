#pragma once

#include <QIODevice>
#include <QString>

// Writes `text` to `device` as UTF-8, the encoding of everything the teacher tools print.
inline void writeText(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}
