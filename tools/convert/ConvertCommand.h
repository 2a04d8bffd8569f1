#pragma once

#include "Conversion.h"

#include <QIODevice>
#include <QStringList>

// talmir-convert [--from aiken|gift|talmir] [--to talmir|aiken|gift] [--edition timed|untimed]
// [--thresholds T3,T4,T5] [--minutes M] [--encoding cp1251|utf-8] [-o OUT] [--lang ru|en] IN:
// converts IN and writes the result to OUT (replaced whole, or left alone when nothing is to be
// written) or to `out`; messages go to `err`. `arguments` starts with the program name.
// `outIsTerminal` says that `out` is a terminal, where code page bytes are not printed.
ToolExit runConvertCommand(const QStringList &arguments, QIODevice &out, QIODevice &err, bool outIsTerminal);
