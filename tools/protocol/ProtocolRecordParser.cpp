#include "ProtocolRecordParser.h"

#include "ProtocolLabels.h"
#include "SingleLineText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Thrown inside the parser only; the caller gets it back as a ProtocolDamage.
struct Damage
{
    int lineOffset; // 0 for the separator line
    DamageKind kind;
    QString detail;
};

// What follows `label` at the start of `line`, without the blanks that separate the items.
QString afterLabel(const QString &line, QStringView label, int lineOffset)
{
    if (!line.startsWith(label))
        throw Damage{lineOffset, DamageKind::MissingLabel, label.toString()};
    return line.mid(label.size()).trimmed();
}

// The items before and after `label` inside `text`.
std::pair<QString, QString> aroundLabel(const QString &text, QStringView label, int lineOffset)
{
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        throw Damage{lineOffset, DamageKind::MissingLabel, label.toString()};
    return {text.left(at).trimmed(), text.mid(at + label.size()).trimmed()};
}

QTime timeItem(const QString &text, int lineOffset)
{
    const QTime time = QTime::fromString(text, u"HH:mm:ss");
    if (!time.isValid())
        throw Damage{lineOffset, DamageKind::NotATime, text};
    return time;
}

int countItem(const QString &text, int lineOffset)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 0)
        throw Damage{lineOffset, DamageKind::NotACount, text};
    return count;
}

// Class number and class letter are adjacent items. In print zones blanks stand between them;
// written without separation, the class number is the leading digits.
std::pair<QString, QString> splitClassAndLetter(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    if (end == text.size()) {
        end = 0;
        while (end < text.size() && text[end].isDigit())
            ++end;
    }
    return {text.left(end), text.mid(end).trimmed()};
}

// The record's language is the one whose date label starts line 2.
const ProtocolLabels &labelsOf(const QString &dateLine)
{
    for (const ProtocolLabels *labels : {&RussianProtocolLabels, &KazakhProtocolLabels}) {
        if (dateLine.startsWith(labels->date))
            return *labels;
    }
    throw Damage{1, DamageKind::UnknownLanguage, {}};
}

// The program writes a pupil's control characters as blanks, so one in any line of a record means
// that the program did not write the record as it stands: a line break pasted into a pupil's name
// could once add records of the pupil's own.
void refuseControlCharacters(const QStringList &lines)
{
    for (int offset = 0; offset < lines.size(); ++offset) {
        const QString &line = lines[offset];
        const auto found = std::find_if(line.begin(), line.end(), breaksSingleLine);
        if (found != line.end())
            throw Damage{offset, DamageKind::ControlCharacter,
                         QStringLiteral("U+%1").arg(int(found->unicode()), 4, 16, QChar(u'0')).toUpper()};
    }
}

ProtocolEntry parse(const QStringList &lines)
{
    refuseControlCharacters(lines);
    if (lines.size() < ProtocolRecordLines)
        throw Damage{0, DamageKind::CutShort, QString::number(lines.size())};

    const ProtocolLabels &labels = labelsOf(lines[1]);
    ProtocolEntry entry;

    const QString dateText = afterLabel(lines[1], labels.date, 1);
    entry.date = QDate::fromString(dateText, u"MM-dd-yyyy");
    if (!entry.date.isValid())
        throw Damage{1, DamageKind::NotADate, dateText};

    const auto [startText, endPart] =
        aroundLabel(afterLabel(lines[2], labels.startTime, 2), labels.endTime, 2);
    entry.start = timeItem(startText, 2);
    entry.end = timeItem(endPart, 2);

    const auto [classPart, school] =
        aroundLabel(afterLabel(lines[3], labels.pupilClass, 3), labels.school, 3);
    std::tie(entry.pupilClass, entry.pupilLetter) = splitClassAndLetter(classPart);
    entry.school = school;

    entry.name = afterLabel(lines[4], labels.pupilName, 4);
    entry.questions = countItem(afterLabel(lines[5], labels.questionCount, 5), 5);
    entry.correct = countItem(afterLabel(lines[6], labels.correctCount, 6), 6);
    if (entry.correct > entry.questions)
        throw Damage{6, DamageKind::MoreCorrectThanQuestions, {}};

    const QString gradeText = afterLabel(lines[7], labels.grade, 7);
    if (gradeText.size() != 1 || gradeText[0] < u'2' || gradeText[0] > u'5')
        throw Damage{7, DamageKind::NotAGrade, gradeText};
    entry.grade = gradeText[0].digitValue();
    return entry;
}

} // namespace

std::variant<ProtocolEntry, ProtocolDamage> parseProtocolRecord(const QStringList &lines, int firstLine)
{
    try {
        ProtocolEntry entry = parse(lines);
        entry.firstLine = firstLine;
        return entry;
    } catch (const Damage &damage) {
        return ProtocolDamage{firstLine + damage.lineOffset, damage.kind, damage.detail};
    }
}
