#pragma once

#include "TestStatistics.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// The questions of the test whose file's bytes have the hash `sha256`, from its copy
// "<sha256>.txt" in the first of `folders` that holds a true one (a copy whose bytes do not hash to
// its name is passed over). The copy is decoded as the program decodes a test file, and the display
// font's placement characters become the Kazakh letters they stand for.
std::optional<QList<StoredQuestion>> readStoredTestCopy(const QStringList &folders, const QByteArray &sha256,
                                                        int questions);
