/*
 * Reads the whole command line before checking any file, so a mistake in it is reported without a
 * partial report. The files are then checked in the order given, each report is written as soon as
 * it is ready, and the statuses are merged into one.
 */
#include "CheckCommand.h"

#include "CheckReport.h"
#include "CheckTexts.h"
#include "EditionByName.h"
#include "FileCheck.h"
#include "OutputCheck.h"
#include "TerminalText.h"
#include "ToolOptionReader.h"
#include "WriteText.h"

#include <algorithm>
#include <new>
#include <optional>

ToolExit runCheckCommand(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    std::optional<Edition> edition; // by the file's name when not given
    bool json = false;
    QStringList files;
    ToolOptionReader reader(arguments, {.kazakh = false, .since = false});
    while (reader.arguments.next()) {
        if (reader.arguments.isFile())
            files.append(reader.arguments.current());
        else if (reader.arguments.is(u"--json"))
            json = true;
        else if (reader.arguments.takes(u"--edition"))
            reader.choose<Edition>(edition, {{u"timed", Edition::Timed}, {u"untimed", Edition::Untimed}});
        else
            reader.readShared();
    }
    // Asking for help without a file is not a mistake.
    if (files.isEmpty() && !reader.shared.help)
        reader.error.note(CheckTexts::NoFile);
    if (reader.hasMistake())
        return reader.writeMistake(err, CheckTexts::Usage);

    const ToolLanguage language = reader.shared.language;
    ToolExit status = ToolExit::Done;
    if (reader.shared.help)
        writeText(out, CheckTexts::Usage.in(language));
    // Help replaces the list with an empty one, so files named beside it are not checked.
    for (const QString &file : reader.shared.help ? QStringList() : files) {
        try {
            const FileCheck check = checkTestFileFor(file, edition, language);
            if (json)
                out.write(reportJson(check) + '\n');
            else
                writeText(out, reportText(check, language));
            // Needs the ToolExit values to rise with severity.
            status = std::max(status, check.exitStatus());
        } catch (const std::bad_alloc &) {
            // The loop goes on to the next file afterwards.
            writeText(err, CheckTexts::OutOfMemory.in(language).arg(terminalText(file)));
            status = ToolExit::Failed;
        }
    }
    // Reports that could not be delivered count as a failure, whatever the files' statuses.
    return outputReached(out, err, language) ? status : ToolExit::Failed;
}
