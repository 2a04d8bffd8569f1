#include "ProtocolRecordParser.h"

#include "ProtocolLabels.h"
#include "SingleLineText.h"

#include <algorithm>
#include <array>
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
QStringView afterLabel(QStringView line, QStringView label, int lineOffset)
{
    if (!line.startsWith(label))
        throw Damage{lineOffset, DamageKind::MissingLabel, label.toString()};
    return trimmedLine(line.sliced(label.size()));
}

// The items before and after `label` inside `text`.
std::pair<QStringView, QStringView> aroundLabel(QStringView text, QStringView label, int lineOffset)
{
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        throw Damage{lineOffset, DamageKind::MissingLabel, label.toString()};
    return {trimmedLine(text.first(at)), trimmedLine(text.sliced(at + label.size()))};
}

// The numbers of a fixed-width text such as "12-22-2026" or "09:30:00": digits where `pattern`
// has '9', the very character elsewhere; nothing when the text has another form. Read by hand, as
// the protocol file holds three of them a record and a general date parser costs more than the
// rest of the record.
template <std::size_t N> std::optional<std::array<int, N>> fixedNumbers(QStringView text, QStringView pattern)
{
    if (text.size() != pattern.size())
        return std::nullopt;
    std::array<int, N> numbers{};
    std::size_t n = 0;
    bool inNumber = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (pattern[i] != u'9') {
            if (c != pattern[i].unicode())
                return std::nullopt;
            inNumber = false;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (inNumber)
            numbers[n - 1] = 10 * numbers[n - 1] + (c - u'0');
        else
            numbers[n++] = c - u'0';
        inNumber = true;
    }
    return numbers;
}

QDate dateItem(QStringView text, int lineOffset)
{
    // The program writes month, day and year.
    const auto numbers = fixedNumbers<3>(text, u"99-99-9999");
    const QDate date = numbers ? QDate((*numbers)[2], (*numbers)[0], (*numbers)[1]) : QDate();
    if (!date.isValid())
        throw Damage{lineOffset, DamageKind::NotADate, text.toString()};
    return date;
}

QTime timeItem(QStringView text, int lineOffset)
{
    const auto numbers = fixedNumbers<3>(text, u"99:99:99");
    const QTime time = numbers ? QTime((*numbers)[0], (*numbers)[1], (*numbers)[2]) : QTime();
    if (!time.isValid())
        throw Damage{lineOffset, DamageKind::NotATime, text.toString()};
    return time;
}

int countItem(QStringView text, int lineOffset)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 0)
        throw Damage{lineOffset, DamageKind::NotACount, text.toString()};
    return count;
}

// Class number and class letter are adjacent items. In print zones blanks stand between them; in a
// record whose items were written joined, without the zones' blanks, the class number is the leading
// digits.
std::pair<QStringView, QStringView> splitClassAndLetter(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && !isProtocolSpace(text[end]))
        ++end;
    if (end == text.size()) {
        end = 0;
        while (end < text.size() && text[end].isDigit())
            ++end;
    }
    return {text.first(end), trimmedLine(text.sliced(end))};
}

// The record's language is the one whose date label starts line 2.
const ProtocolLabels &labelsOf(QStringView dateLine)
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
void refuseControlCharacters(std::span<const QStringView> lines)
{
    for (std::size_t offset = 0; offset < lines.size(); ++offset) {
        const QStringView line = lines[offset];
        const auto found = std::find_if(line.begin(), line.end(), breaksSingleLine);
        if (found != line.end())
            throw Damage{int(offset), DamageKind::ControlCharacter,
                         QStringLiteral("U+%1").arg(int(found->unicode()), 4, 16, QChar(u'0')).toUpper()};
    }
}

ProtocolEntry parse(std::span<const QStringView> lines)
{
    refuseControlCharacters(lines);
    if (lines.size() < ProtocolRecordLines)
        throw Damage{0, DamageKind::CutShort, QString::number(lines.size())};

    const ProtocolLabels &labels = labelsOf(lines[1]);
    ProtocolEntry entry;
    entry.date = dateItem(afterLabel(lines[1], labels.date, 1), 1);

    const auto [startText, endPart] =
        aroundLabel(afterLabel(lines[2], labels.startTime, 2), labels.endTime, 2);
    entry.start = timeItem(startText, 2);
    entry.end = timeItem(endPart, 2);

    const auto [classPart, school] =
        aroundLabel(afterLabel(lines[3], labels.pupilClass, 3), labels.school, 3);
    const auto [pupilClass, pupilLetter] = splitClassAndLetter(classPart);
    entry.pupilClass = pupilClass.toString();
    entry.pupilLetter = pupilLetter.toString();
    entry.school = school.toString();

    entry.name = afterLabel(lines[4], labels.pupilName, 4).toString();
    entry.questions = countItem(afterLabel(lines[5], labels.questionCount, 5), 5);
    entry.correct = countItem(afterLabel(lines[6], labels.correctCount, 6), 6);
    if (entry.correct > entry.questions)
        throw Damage{6, DamageKind::MoreCorrectThanQuestions, {}};

    const QStringView gradeText = afterLabel(lines[7], labels.grade, 7);
    if (gradeText.size() != 1 || gradeText[0] < u'2' || gradeText[0] > u'5')
        throw Damage{7, DamageKind::NotAGrade, gradeText.toString()};
    entry.grade = gradeText[0].digitValue();
    return entry;
}

} // namespace

std::variant<ProtocolEntry, ProtocolDamage> parseProtocolRecord(std::span<const QStringView> lines,
                                                                int firstLine)
{
    try {
        ProtocolEntry entry = parse(lines);
        entry.firstLine = firstLine;
        return entry;
    } catch (const Damage &damage) {
        return ProtocolDamage{firstLine + damage.lineOffset, damage.kind, damage.detail};
    }
}
