#pragma once

#include "LoggedRun.h"
#include "TestFileFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A question as the stored copy of its test holds it.
struct StoredQuestion
{
    QString text;
    char right = 0; // 'A' to 'E', 0 when the key is not a whole number from 1 to 5
    std::array<bool, TestFileFormat::OptionCount> shown{true, true, true, true,
                                                        true}; // A to E; "н" hides D or E
};

// The answers counted in `chosen`: A to E, then nothing chosen.
inline constexpr int NothingChosen = TestFileFormat::OptionCount;
inline constexpr int ChoiceSlots = NothingChosen + 1;

struct ItemStatistics
{
    int question = 0;            // its place in the test file, from 1
    std::optional<QString> text; // from the stored copy, when there is one
    char right = 0;              // 'A' to 'E', 0 when unknown
    double facility = 0;         // share of the runs that answered it correctly
    std::optional<double> discrimination;
    std::array<qint64, ChoiceSlots> chosen{};
    QStringList flags; // "hard", "easy", "weak", "negative", "unused:X"
};

// A run as the list of runs shows it.
struct RunSummary
{
    QString pupilName;
    QString pupilClass;
    QString pupilLetter;
    QString finished;
    int grade = 0;
};

struct TestStatistics
{
    QByteArray sha256;
    QString name;
    int questions = 0;
    qint64 runs = 0;
    double meanPercent = 0;
    std::array<qint64, 4> grades{}; // how many got 2, 3, 4 and 5
    std::optional<double> kr20;
    QList<ItemStatistics> items;     // in file order
    std::vector<RunSummary> runList; // by the time of the finish
};

// Collects the runs of one test in one pass: per question only the counts and the sum of the totals
// of the runs that answered it correctly, so that the work grows with runs times questions and the
// memory with questions alone (and the short list of runs).
//
// A question scores 1 in a run when the run answered it correctly and its right answer is known;
// a question whose key is not a whole number from 1 to 5 is never correct.
class StatisticsAccumulator
{
public:
    StatisticsAccumulator(QByteArray sha256, QString name, int questions);

    int questions() const { return m_questions; }
    // `run` must be of this test: as many answers as questions, each question once.
    void add(const LoggedRun &run);
    // Takes in the runs of the same test that `later` collected from later lines.
    void join(const StatisticsAccumulator &later);
    // The figures, with the texts, keys and shown answers of `stored` when the copy is known.
    TestStatistics statistics(const QList<StoredQuestion> *stored) const;

private:
    struct Item
    {
        qint64 correct = 0;
        qint64 correctTotalSum = 0; // the sum of the totals of the runs that got it right
        std::array<qint64, ChoiceSlots> chosen{};
        char loggedRight = 0; // as the first run that knew it logged it
    };

    QByteArray m_sha256;
    QString m_name;
    int m_questions;
    qint64 m_runs = 0;
    qint64 m_totalSum = 0;
    qint64 m_totalSquareSum = 0;
    double m_percentSum = 0;
    std::array<qint64, 4> m_grades{};
    std::vector<Item> m_items;
    std::vector<char> m_scores; // this run's score per question, kept to spare an allocation per run
    std::vector<RunSummary> m_runList;
};
