/*
 * Packs a LoggedRun into a small LabKeptRun and unpacks it again. keep() swaps the shared texts
 * for numbers in two tables and the dates for day counts, and puts the three logged times and the
 * answers into one block of bytes; run() looks the numbers up and cuts the block in the same
 * order. A kept run can therefore be read only through the LabRunTexts that made it, and a change
 * to the layout has to be made in both methods.
 */
#include "LabKeptRun.h"

#include <algorithm>
#include <limits>

namespace {

// Stands for no date; 0 would not do, since it is a Julian day itself.
constexpr qint32 NoDay = std::numeric_limits<qint32>::min();

// Dates as logged have four-digit years, whose Julian days fit in 32 bits.
qint32 dayOf(const QDate &date)
{
    return date.isValid() ? static_cast<qint32>(date.toJulianDay()) : NoDay;
}

QDate dateOf(qint32 day)
{
    return day == NoDay ? QDate() : QDate::fromJulianDay(day);
}

bool isLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

// `text` as bytes: Latin-1, or its UTF-16 code units as they are (a lone surrogate kept too).
QByteArray bytesOf(const QString &text, bool wide)
{
    // A text of 19 code units takes 38 bytes when wide and 19 as Latin-1.
    return wide ? QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) : text.toLatin1();
}

QString textOf(QByteArrayView bytes, bool wide)
{
    return wide ? QString(reinterpret_cast<const QChar *>(bytes.data()), bytes.size() / 2)
                : QString::fromLatin1(bytes);
}

// An answer letter, 'A' to 'E' (the reader takes no other) or 0 for none, in three bits.
char codeOf(char letter)
{
    // 'A' becomes 1 and 'E' 5, which leaves 0 for no letter.
    return letter ? static_cast<char>(letter - 'A' + 1) : char(0);
}

char letterOf(int code)
{
    return code ? static_cast<char>('A' + code - 1) : char(0);
}

} // namespace

LabKeptRun LabRunTexts::keep(qint64 line, const LoggedRun &run)
{
    LabKeptRun kept;
    kept.line = line;
    kept.m_start = run.start;
    kept.m_sha256 = m_hashes.add(run.sha256);
    kept.m_testName = m_texts.add(run.testName);
    kept.m_host = m_texts.add(run.host);
    kept.m_pupilClass = m_texts.add(run.pupilClass);
    kept.m_pupilLetter = m_texts.add(run.pupilLetter);
    kept.m_pupilName = m_texts.add(run.pupilName);
    kept.m_pupilSchool = m_texts.add(run.pupilSchool);
    kept.m_questions = run.questions;
    kept.m_minutes = run.minutes;
    kept.m_finishedDay = dayOf(run.finishedDate);
    kept.m_shownDay = dayOf(run.shownDate);
    kept.m_finishedTime = run.finishedTime;
    kept.m_shownTime = run.shownTime;
    kept.m_grade = static_cast<qint8>(run.grade);
    kept.m_percent = run.percent;
    kept.m_byTime = run.byTime;
    // One character beyond Latin-1 in any of the times makes all three wide: the block has a
    // single flag, and each wide text then starts at an even offset.
    kept.m_wide = !isLatin1(run.finished) || !isLatin1(run.started) || !isLatin1(run.shown);
    const QByteArray finished = bytesOf(run.finished, kept.m_wide);
    const QByteArray started = bytesOf(run.started, kept.m_wide);
    const QByteArray shown = bytesOf(run.shown, kept.m_wide);
    kept.m_finishedBytes = static_cast<quint32>(finished.size());
    kept.m_startedBytes = static_cast<quint32>(started.size());
    kept.m_shownBytes = static_cast<quint32>(shown.size());
    kept.m_bytes.reserve(finished.size() + started.size() + shown.size() + qsizetype(run.answers.size()) * 2);
    kept.m_bytes.append(finished).append(started).append(shown);
    for (const LoggedAnswer &answer : run.answers) {
        // A question's place is at most ResultsLogFormat::MaxQuestionCount, well within a byte.
        kept.m_bytes.append(static_cast<char>(answer.question));
        // Right 'C' and chosen 'E' give 3 | 5 << 3, which is 43; run() gets them back as 43 & 7 =
        // 3 and 43 >> 3 = 5.
        kept.m_bytes.append(static_cast<char>(codeOf(answer.right) | codeOf(answer.chosen) << 3));
    }
    return kept;
}

LoggedRun LabRunTexts::run(const LabKeptRun &kept) const
{
    LoggedRun run;
    run.start = kept.m_start;
    run.sha256 = m_hashes.at(kept.m_sha256);
    run.testName = m_texts.at(kept.m_testName);
    run.questions = kept.m_questions;
    run.host = m_texts.at(kept.m_host);
    run.pupilClass = m_texts.at(kept.m_pupilClass);
    run.pupilLetter = m_texts.at(kept.m_pupilLetter);
    run.pupilName = m_texts.at(kept.m_pupilName);
    run.pupilSchool = m_texts.at(kept.m_pupilSchool);
    run.finishedDate = dateOf(kept.m_finishedDay);
    run.shownDate = dateOf(kept.m_shownDay);
    run.finishedTime = kept.m_finishedTime;
    run.shownTime = kept.m_shownTime;
    run.grade = kept.m_grade;
    run.percent = kept.m_percent;
    run.minutes = kept.m_minutes;
    run.byTime = kept.m_byTime;
    const QByteArrayView bytes(kept.m_bytes);
    qsizetype at = 0;
    // Each call moves `at` past the text it cut, so the calls have to follow the order in which
    // keep() appended the times; after the third, `at` is on the first answer.
    const auto next = [&](quint32 size) {
        const QString text = textOf(bytes.sliced(at, size), kept.m_wide);
        at += size;
        return text;
    };
    run.finished = next(kept.m_finishedBytes);
    run.started = next(kept.m_startedBytes);
    run.shown = next(kept.m_shownBytes);
    run.answers.reserve(std::size_t(bytes.size() - at) / 2);
    for (; at + 2 <= bytes.size(); at += 2) {
        const int letters = static_cast<unsigned char>(bytes[at + 1]);
        const char right = letterOf(letters & 7);
        const char chosen = letterOf(letters >> 3);
        // Whether the answer was right is not kept but worked out again: with no right letter it
        // is false, even when nothing was chosen either. The place goes through unsigned char so
        // that one above 127 cannot turn negative.
        run.answers.push_back(
            {static_cast<unsigned char>(bytes[at]), right, chosen, right && chosen == right});
    }
    return run;
}
