#pragma once

#include "LoggedRun.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// Texts that many runs share (a test's hash and name, the computer, the class, the pupil, the
// school), each kept once and named by its number.
template <typename Text> class SharedTexts
{
public:
    quint32 add(const Text &text)
    {
        if (const auto known = m_numbers.constFind(text); known != m_numbers.cend())
            return *known;
        const auto number = static_cast<quint32>(m_texts.size());
        m_texts.push_back(text);
        m_numbers.insert(text, number);
        return number;
    }
    const Text &at(quint32 number) const { return m_texts[number]; }

private:
    std::vector<Text> m_texts;
    QHash<Text, quint32> m_numbers;
};

// A run, or a run's start, as the lab tab keeps it for its views and figures: its texts by their
// numbers in LabRunTexts, its answers as two bytes each (the question's place; the right letter and
// the letter chosen, 0 for none, three bits each), and the times as logged in the same block of bytes. A few
// hundred bytes where the LoggedRun it stands for takes well over a kilobyte.
class LabKeptRun
{
public:
    qint64 line = 0; // its line in its log
    bool start() const { return m_start; }

private:
    friend class LabRunTexts;

    // The times as logged (Latin-1, or UTF-16 when `m_wide`), then the answers.
    QByteArray m_bytes;
    double m_percent = 0;
    quint32 m_sha256 = 0;
    quint32 m_testName = 0;
    quint32 m_host = 0;
    quint32 m_pupilClass = 0;
    quint32 m_pupilLetter = 0;
    quint32 m_pupilName = 0;
    quint32 m_pupilSchool = 0;
    qint32 m_questions = 0;
    qint32 m_minutes = 0;
    qint32 m_finishedDay = 0; // Julian day, NoDay for none
    qint32 m_shownDay = 0;
    QTime m_finishedTime;
    QTime m_shownTime;
    quint32 m_finishedBytes = 0;
    quint32 m_startedBytes = 0;
    quint32 m_shownBytes = 0;
    qint8 m_grade = 0;
    bool m_start = false;
    bool m_byTime = false;
    bool m_wide = false;
};

// The texts of the runs a LabResults keeps, and the way from a LoggedRun to a LabKeptRun and back:
// run(keep(line, r)) equals r.
class LabRunTexts
{
public:
    LabKeptRun keep(qint64 line, const LoggedRun &run);
    LoggedRun run(const LabKeptRun &kept) const;

private:
    SharedTexts<QByteArray> m_hashes;
    SharedTexts<QString> m_texts;
};
