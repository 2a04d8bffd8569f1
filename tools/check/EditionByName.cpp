/*
 * Settles the edition a test file is checked for: the caller's choice first, then the program name
 * that the file name starts with, then timed. An edition taken from the name is reported in a note
 * added to the result.
 */
#include "EditionByName.h"

#include "CheckTexts.h"

#include <QFileInfo>

namespace {

constexpr Edition Editions[] = {Edition::Untimed, Edition::Timed};

} // namespace

std::optional<Edition> editionByFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    for (const Edition edition : Editions) {
        const QLatin1StringView program = programName(edition);
        // The underscore must follow at once: "talmir23_a.txt" names an edition, "talmir230_a.txt"
        // none. For a name that ends there, mid() gives an empty string.
        if (name.startsWith(program, Qt::CaseInsensitive) && name.mid(program.size(), 1) == u"_")
            return edition;
    }
    return std::nullopt;
}

FileCheck checkTestFileFor(const QString &file, std::optional<Edition> given, ToolLanguage language)
{
    // Left empty when the edition was given, which also keeps the note out.
    const std::optional<Edition> named = given ? std::nullopt : editionByFileName(file);
    const Edition edition = given.value_or(named.value_or(Edition::Timed));
    FileCheck check = checkTestFile(file, edition, language);
    if (named) {
        const ToolText &editionText =
            edition == Edition::Timed ? CheckTexts::TimedEdition : CheckTexts::UntimedEdition;
        // Cut from the file's own name, so the note keeps its letter case: "TALMIR23_a.txt" gives
        // "TALMIR23_".
        const QString prefix = QFileInfo(file).fileName().section(u'_', 0, 0) + u'_';
        check.problems.append({std::nullopt, CheckProblem::Severity::Note,
                               CheckTexts::EditionByName.in(language).arg(editionText.in(language), prefix)});
    }
    return check;
}
