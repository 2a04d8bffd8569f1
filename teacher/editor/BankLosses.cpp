/*
 * Turns a bank's losses into lines of text, the skipped questions first and then each kind of
 * left-behind part in the order of Kinds, passing over kinds with nothing lost, so that no losses
 * give an empty string.
 */
#include "BankLosses.h"

#include "EditorTexts.h"

#include <QStringList>

namespace {

// Enough lines to find the parts by; a bank of hundreds of comments needs no list of them all.
constexpr qsizetype ShownLines = 6;

QString lineList(const QList<int> &lines)
{
    QStringList shown;
    for (qsizetype i = 0; i < lines.size() && i < ShownLines; ++i)
        shown.append(QString::number(lines[i]));
    if (lines.size() > ShownLines)
        shown.append(QStringLiteral("…"));
    return shown.join(u", ");
}

const ToolText &kindText(LeftBehind::Kind kind)
{
    switch (kind) {
    case LeftBehind::Kind::Category:
        return EditorTexts::LostCategories;
    case LeftBehind::Kind::Comment:
        return EditorTexts::LostComments;
    case LeftBehind::Kind::Title:
        return EditorTexts::LostTitles;
    case LeftBehind::Kind::Feedback:
        return EditorTexts::LostFeedback;
    case LeftBehind::Kind::FormatMark:
        return EditorTexts::LostFormatMarks;
    case LeftBehind::Kind::MissingWord:
        return EditorTexts::LostMissingWords;
    }
    // Reached only by a value outside the enumerators; with no default label a compiler can warn
    // about a kind that has no text.
    return EditorTexts::LostComments;
}

// A new kind has to be added here as well, or its losses go untold.
constexpr LeftBehind::Kind Kinds[] = {LeftBehind::Kind::Category,   LeftBehind::Kind::Comment,
                                      LeftBehind::Kind::Title,      LeftBehind::Kind::Feedback,
                                      LeftBehind::Kind::FormatMark, LeftBehind::Kind::MissingWord};

} // namespace

QString lossesText(const BankLosses &losses, ToolLanguage language)
{
    QStringList said;
    // Each arg() fills the lowest-numbered marker left, so the texts must number kind, count and
    // lines in this order.
    const auto say = [&](const ToolText &what, const QList<int> &lines) {
        if (!lines.isEmpty())
            said.append((lines.size() == 1 ? EditorTexts::LostPartOnLine : EditorTexts::LostPart)
                            .in(language)
                            .arg(what.in(language))
                            .arg(lines.size())
                            .arg(lineList(lines)));
    };
    say(EditorTexts::LostQuestions, losses.skippedQuestions);
    for (const LeftBehind::Kind kind : Kinds) {
        QList<int> lines;
        for (const LeftBehind &left : losses.leftBehind)
            if (left.kind == kind)
                lines.append(left.line);
        say(kindText(kind), lines);
    }
    return said.join(u'\n');
}
