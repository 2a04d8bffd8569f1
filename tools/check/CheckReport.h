#pragma once

#include "FileCheck.h"

#include <QByteArray>
#include <QString>

// The report of one file for a reader: a heading, the figures, then one line per problem.
QString reportText(const FileCheck &check, ToolLanguage language);

// The report of one file as one line of JSON (no line end), keys as documented in the README.
QByteArray reportJson(const FileCheck &check);
