#pragma once

#include "LoggedRun.h"
#include "RunGroupSums.h"
#include "ScoreGroups.h"
#include "TestFileFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A question as the stored copy of its test holds it.
struct StoredQuestion
{
    QString text;
    char right = 0; // 'A' to 'E', 0 when the key is not a whole number from 1 to 5
    std::array<bool, TestFileFormat::OptionCount> shown{true, true, true, true,
                                                        true}; // A to E; "н" hides D or E
};

// Below this many runs a question's discrimination and the answers nobody chose say nothing.
inline constexpr qint64 FlagRuns = 10;

struct ItemStatistics
{
    int question = 0;            // its place in the test file, from 1
    std::optional<QString> text; // from the stored copy, when there is one
    char right = 0;              // 'A' to 'E', 0 when unknown
    // The runs that never reached the question: a timed run ended before it was shown. The
    // figures below are over the other runs, `reached` of them.
    qint64 notReached = 0;
    qint64 reached = 0;
    std::optional<double> facility; // share of the runs that answered it correctly
    std::optional<double> discrimination;
    std::array<qint64, ChoiceSlots> chosen{};
    QStringList flags;  // "hard", "easy", "weak", "negative", "unused:X", "unreached"
    ScoreGroups groups; // by the total of the other questions, the weakest fifth first
};

// Whether the question's row is marked as one to look at: a flag about the question itself. Runs
// that ran out of time before it ("unreached") say more about the time limit than about the
// question, so that flag alone marks no row; its count has a column of its own.
bool flaggedForAttention(const ItemStatistics &item);

// The school's own figures over the runs counted in `grades` (how many got 2, 3, 4 and 5), in
// percent: the success rate, the share graded 3 to 5, and the quality rate, the share graded 4 or
// 5; none without runs.
std::optional<double> successPercent(const std::array<qint64, 4> &grades);
std::optional<double> qualityPercent(const std::array<qint64, 4> &grades);

// A mean or a median over `runs` runs: none without runs (a test whose runs were only started).
inline std::optional<double> figureOverRuns(qint64 runs, double figure)
{
    return runs > 0 ? std::optional(figure) : std::nullopt;
}

// The letters of a run's answers in `RunSummary::chosen`, besides 'A' to 'E'.
inline constexpr char NothingChosenLetter = '-';
inline constexpr char NotReachedLetter = '.';

// A run as the journal and the list of runs show it.
struct RunSummary
{
    QString host;
    QString pupilName;
    QString pupilClass;
    QString pupilLetter;
    QString pupilSchool;
    QString finished;   // as logged
    QDate finishedDate; // the finishing computer's date and clock time, invalid for none
    QTime finishedTime;
    double percent = 0;
    int grade = 0;
    bool byTime = false;
    QByteArray chosen; // per question in file order: 'A' to 'E', NothingChosenLetter, NotReachedLetter
};

// The runs of one class of a test: class and letter as its first run typed them.
struct ClassStatistics
{
    QString pupilClass;
    QString pupilLetter;
    qint64 runs = 0;
    double meanPercent = 0;
    double medianPercent = 0;
    std::optional<double> sdPercent;
    std::array<qint64, 4> grades{};              // how many got 2, 3, 4 and 5
    std::vector<std::optional<double>> facility; // per question in file order, over the runs that reached it
};

struct TestStatistics
{
    QByteArray sha256;
    QString name;
    int questions = 0;
    qint64 runs = 0;
    qint64 startedNotFinished = 0; // runs whose start was logged and whose finish never came
    double meanPercent = 0;
    double medianPercent = 0;
    std::optional<double> sdPercent;
    std::array<qint64, 4> grades{}; // how many got 2, 3, 4 and 5
    std::optional<double> kr20;
    // The standard error of measurement, in questions: the standard deviation of the totals
    // (n − 1) × √(1 − KR-20); none without KR-20.
    std::optional<double> sem;
    QList<ItemStatistics> items;          // in file order
    std::vector<ClassStatistics> classes; // in class order (JournalOrder.h)
    std::vector<RunSummary> runList;      // by the time of the finish
};

// Collects the runs of one test in one pass: per question only the counts and the sum of the totals
// of the runs that answered it correctly, per class the same counts, and per question the answers
// by the total of the rest, so that the work grows with runs times questions and the memory with
// classes times questions and questions squared, besides the list of runs when it is kept.
//
// A question scores 1 in a run when the run answered it correctly and its right answer is known;
// a question whose key is not a whole number from 1 to 5 is never correct. A run that ended when
// its time ran out (`by_time`) did not reach the questions after the last one it answered, in the
// order they were shown: they score 0 in its total, but count for none of their own figures.
class StatisticsAccumulator
{
public:
    // With `keepRuns` the runs are listed for the page as well.
    StatisticsAccumulator(QByteArray sha256, QString name, int questions, bool keepRuns);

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
        qint64 correctTotalSum = 0; // the sum of the totals of the runs that got it right
        // The runs that did not reach it, and the sums of their totals and of their squares: the
        // test's sums less these are those of the runs that reached it.
        qint64 notReached = 0;
        qint64 notReachedTotalSum = 0;
        qint64 notReachedTotalSquareSum = 0;
        std::array<qint64, ChoiceSlots> chosen{};
        char loggedRight = 0; // as the first run that knew it logged it
    };

    struct Class
    {
        QString pupilClass;
        QString pupilLetter;
        RunGroupSums sums;
    };

    Class &classOf(const LoggedRun &run);
    // The class of a run whose class and letter are `typed` (ClassTyping's bytes).
    Class &classTyped(const LoggedRun &run, const std::string &typed);

    QByteArray m_sha256;
    QString m_name;
    int m_questions;
    RunGroupSums m_all;
    qint64 m_totalSum = 0;
    qint64 m_totalSquareSum = 0;
    std::vector<Item> m_items;
    std::map<QString, Class> m_classes; // by classKey
    // The classes by their class and letter as typed, in bytes, so that a run's class is found
    // without making its key: how they were read, the length of the class, the class, the letter.
    std::unordered_map<std::string, Class *> m_typedClasses;
    std::string m_typed;     // the run's, kept to spare an allocation per run
    std::string m_lastTyped; // the run before's, whose class the next one shares as a rule
    Class *m_lastClass = nullptr;
    ScoreGroupCounter m_groups;
    bool m_keepRuns;
    std::vector<RunSummary> m_runList;
};
