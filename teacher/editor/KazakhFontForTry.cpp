/*
 * Makes sure the display font is in the font folder before a try, copying it there if needed. An
 * installed font ends the work at once; otherwise two folders are searched in order and the files
 * of the first one that has fonts are copied. The returned text is empty on success and is the
 * message to show on failure.
 */
#include "KazakhFontForTry.h"

#include "EditorTexts.h"
#include "FileMatch.h"
#include "KazakhFontFiles.h"
#include "OrdinaryFile.h"
#include "ReadFailureText.h"
#include "WholeFileWrite.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFileInfo>

QString provideKazakhFont(const QString &pupilProgram, ToolLanguage language)
{
    using namespace KazakhFontFiles;
    if (FileMatch::windowsPatternMatches(InstalledPattern))
        return {};
    const QDir programs = QFileInfo(pupilProgram).absoluteDir();
    const QStringList sources{
        QDir::cleanPath(programs.filePath(SourceFolder)),
        QDir::cleanPath(programs.filePath(QStringLiteral(TALMIR_DATA_FROM_PROGRAMS "/") + SourceFolder))};
    // The first folder holding a matching file decides the outcome: a failed copy from it returns
    // an error without trying the second.
    for (const QString &source : sources) {
        const QStringList fonts = FileMatch::ordinaryFiles(source, SourcePattern);
        if (fonts.isEmpty())
            continue;
        const QString target = WindowsPaths::fontFolder();
        QDir().mkpath(target); // when it cannot be made, the write below says why
        for (const QString &font : fonts) {
            const OrdinaryFileContents contents = readOrdinaryFile(source + u'/' + font, MaxFontBytes);
            QString reason;
            if (!contents.ok())
                reason = readFailureText(contents.failure, contents.reason, MaxFontBytes, language);
            else if (writeWholeFile(target + u'/' + font, contents.bytes, language, reason))
                continue;
            // Reading and writing failures both end here with their reason; fonts copied earlier
            // in the loop stay in place.
            return EditorTexts::FontNotCopied.in(language).arg(source + u'/' + font, target, reason);
        }
        return {};
    }
    return EditorTexts::FontNotFound.in(language).arg(sources.join(QStringLiteral(", ")));
}
