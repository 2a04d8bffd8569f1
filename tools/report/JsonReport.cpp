/*
 * Turns the finished statistics into one indented JSON text. jsonReport is the entry point: it has
 * each test built by nested helpers that go down through its items, classes and, on request,
 * single runs, then adds the skipped log lines with a reason in words. The helpers share no state
 * and compute little; they fix the key names and decide where a missing figure becomes null. The
 * language changes only the reasons, so a program reading the report finds the same keys in
 * either.
 */
#include "ReportOutputs.h"

#include "ReportTexts.h"
#include "ResultsLogFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Tests whether a figure is present, not its value: 0.0 is written as 0, and only an empty
// optional becomes null. The key stays in the object either way.
QJsonValue optional(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A zero char means no letter and becomes null, not a string holding a NUL character.
QJsonValue letter(char answer)
{
    return answer ? QJsonValue(QString(QChar::fromLatin1(answer))) : QJsonValue(QJsonValue::Null);
}

// {"A": …, "E": …, "none": …}
QJsonObject choices(const std::array<qint64, ChoiceSlots> &counts)
{
    QJsonObject chosen;
    // Each option gets its key even when its count is 0, so a reader need not test for missing
    // letters.
    for (int option = 0; option < TestFileFormat::OptionCount; ++option)
        chosen[QString(QChar(ResultsLogFormat::answerLetter(option)))] =
            counts[static_cast<std::size_t>(option)];
    // This count lies in the same array as the options, in a slot of its own.
    chosen[QStringLiteral("none")] = counts[NothingChosen];
    return chosen;
}

// {"2": …, "5": …}
QJsonObject grades(const std::array<qint64, 4> &counts)
{
    QJsonObject grades;
    // The array starts at grade 2: counts of 3, 0, 5, 1 give "2": 3, "3": 0, "4": 5, "5": 1.
    for (int grade = 2; grade <= 5; ++grade)
        grades[QString::number(grade)] = counts[static_cast<std::size_t>(grade - 2)];
    return grades;
}

QJsonObject item(const ItemStatistics &item)
{
    QJsonArray groups;
    for (const ScoreGroup &group : item.groups) {
        QJsonObject counts = choices(group.chosen);
        // The size sits beside the letters and "none" in the same object, so whoever sums the
        // choices must leave it out.
        counts[QStringLiteral("size")] = group.size;
        groups.append(counts);
    }
    return {{QStringLiteral("q"), item.question},
            {QStringLiteral("text"), item.text ? QJsonValue(*item.text) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("right"), letter(item.right)},
            {QStringLiteral("not_reached"), item.notReached},
            {QStringLiteral("facility"), optional(item.facility)},
            {QStringLiteral("discrimination"), optional(item.discrimination)},
            {QStringLiteral("chosen"), choices(item.chosen)},
            {QStringLiteral("flags"), QJsonArray::fromStringList(item.flags)},
            {QStringLiteral("groups"), groups}};
}

QJsonObject classFigures(const ClassStatistics &figures)
{
    // A share that is missing is appended as null, not passed over, so that the later ones keep
    // their positions: 0.5, none, 1 gives [0.5, null, 1].
    QJsonArray facility;
    for (const std::optional<double> &share : figures.facility)
        facility.append(optional(share));
    return {{QStringLiteral("class"), figures.pupilClass},
            {QStringLiteral("letter"), figures.pupilLetter},
            {QStringLiteral("runs"), figures.runs},
            {QStringLiteral("mean_percent"), figures.meanPercent},
            {QStringLiteral("median_percent"), figures.medianPercent},
            {QStringLiteral("sd_percent"), optional(figures.sdPercent)},
            {QStringLiteral("grades"), grades(figures.grades)},
            {QStringLiteral("success_percent"), optional(successPercent(figures.grades))},
            {QStringLiteral("quality_percent"), optional(qualityPercent(figures.grades))},
            {QStringLiteral("facility"), facility}};
}

QJsonObject run(const RunSummary &run)
{
    // An empty finish time is written as null. The choices are one string here, not counts by
    // letter as in an item.
    return {{QStringLiteral("host"), run.host},
            {QStringLiteral("pupil"), QJsonObject{{QStringLiteral("class"), run.pupilClass},
                                                  {QStringLiteral("letter"), run.pupilLetter},
                                                  {QStringLiteral("name"), run.pupilName},
                                                  {QStringLiteral("school"), run.pupilSchool}}},
            {QStringLiteral("finished"), run.finished.isEmpty() ? QJsonValue() : QJsonValue(run.finished)},
            {QStringLiteral("percent"), run.percent},
            {QStringLiteral("grade"), run.grade},
            {QStringLiteral("by_time"), run.byTime},
            {QStringLiteral("chosen"), QString::fromLatin1(run.chosen)}};
}

QJsonObject test(const TestStatistics &test, bool withRuns)
{
    QJsonArray items;
    for (const ItemStatistics &statistics : test.items)
        items.append(item(statistics));
    QJsonArray classes;
    for (const ClassStatistics &figures : test.classes)
        classes.append(classFigures(figures));
    // Mean and median pass through figureOverRuns with the run count, so they can come out as
    // null; success and quality are worked out here from the same grade counts that are written.
    QJsonObject object{
        {QStringLiteral("sha256"), QString::fromLatin1(test.sha256)},
        {QStringLiteral("name"), test.name},
        {QStringLiteral("questions"), test.questions},
        {QStringLiteral("runs"), test.runs},
        {QStringLiteral("started_not_finished"), test.startedNotFinished},
        {QStringLiteral("mean_percent"), optional(figureOverRuns(test.runs, test.meanPercent))},
        {QStringLiteral("median_percent"), optional(figureOverRuns(test.runs, test.medianPercent))},
        {QStringLiteral("sd_percent"), optional(test.sdPercent)},
        {QStringLiteral("grades"), grades(test.grades)},
        {QStringLiteral("success_percent"), optional(successPercent(test.grades))},
        {QStringLiteral("quality_percent"), optional(qualityPercent(test.grades))},
        {QStringLiteral("kr20"), optional(test.kr20)},
        {QStringLiteral("sem"), optional(test.sem)},
        {QStringLiteral("items"), items},
        {QStringLiteral("classes"), classes}};
    // "runs" already counts them, so the list has a name of its own.
    if (withRuns) {
        // Without the request the key is absent; with it, a test that has no runs gets an empty
        // array.
        QJsonArray runs;
        for (const RunSummary &summary : test.runList)
            runs.append(run(summary));
        object[QStringLiteral("run_list")] = runs;
    }
    return object;
}

} // namespace

QString skippedReason(const LogLineFault &fault, ToolLanguage language)
{
    const QString text = ReportTexts::fault(fault.kind).in(language);
    // The key is filled in only where the text has a place for it, since QString::arg warns when
    // there is no marker. For example, "bad %1" with the key "grade" gives "bad grade".
    return text.contains(u"%1") ? text.arg(fault.key) : text;
}

QByteArray jsonReport(const QList<TestStatistics> &tests, const QList<SkippedLine> &skipped,
                      qint64 skippedCount, ToolLanguage language, bool runs)
{
    QJsonArray testArray;
    for (const TestStatistics &statistics : tests)
        testArray.append(test(statistics, runs));
    QJsonArray skippedArray;
    for (const SkippedLine &line : skipped) {
        skippedArray.append(QJsonObject{{QStringLiteral("file"), line.file},
                                        {QStringLiteral("line"), line.line},
                                        {QStringLiteral("reason"), skippedReason(line.fault, language)}});
    }
    // The count covers every skipped line, the list perhaps only some: 250 counted and 100 listed
    // gives 150. The count must not be below the list's size, or the figure turns negative.
    const QJsonObject report{{QStringLiteral("tests"), testArray},
                             {QStringLiteral("skipped"), skippedArray},
                             {QStringLiteral("skipped_not_listed"), skippedCount - skipped.size()}};
    // QJsonObject keeps its keys sorted, so "skipped" is printed before "tests" whatever the order
    // of insertion above.
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
