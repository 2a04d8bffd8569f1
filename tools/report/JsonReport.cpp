#include "ReportOutputs.h"

#include "ReportTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue optional(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue letter(char answer)
{
    return answer ? QJsonValue(QString(QChar::fromLatin1(answer))) : QJsonValue(QJsonValue::Null);
}

QJsonObject item(const ItemStatistics &item)
{
    QJsonObject chosen;
    for (int option = 0; option < TestFileFormat::OptionCount; ++option)
        chosen[QString(QChar(u'A' + option))] = item.chosen[static_cast<std::size_t>(option)];
    chosen[QStringLiteral("none")] = item.chosen[NothingChosen];
    return {{QStringLiteral("q"), item.question},
            {QStringLiteral("text"), item.text ? QJsonValue(*item.text) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("right"), letter(item.right)},
            {QStringLiteral("not_reached"), item.notReached},
            {QStringLiteral("facility"), optional(item.facility)},
            {QStringLiteral("discrimination"), optional(item.discrimination)},
            {QStringLiteral("chosen"), chosen},
            {QStringLiteral("flags"), QJsonArray::fromStringList(item.flags)}};
}

QJsonObject test(const TestStatistics &test)
{
    QJsonObject grades;
    for (int grade = 2; grade <= 5; ++grade)
        grades[QString::number(grade)] = test.grades[static_cast<std::size_t>(grade - 2)];
    QJsonArray items;
    for (const ItemStatistics &statistics : test.items)
        items.append(item(statistics));
    return {{QStringLiteral("sha256"), QString::fromLatin1(test.sha256)},
            {QStringLiteral("name"), test.name},
            {QStringLiteral("questions"), test.questions},
            {QStringLiteral("runs"), test.runs},
            {QStringLiteral("mean_percent"), test.meanPercent},
            {QStringLiteral("grades"), grades},
            {QStringLiteral("kr20"), optional(test.kr20)},
            {QStringLiteral("items"), items}};
}

} // namespace

QString skippedReason(const LogLineFault &fault, ToolLanguage language)
{
    const QString text = ReportTexts::fault(fault.kind).in(language);
    return text.contains(u"%1") ? text.arg(fault.key) : text;
}

QByteArray jsonReport(const QList<TestStatistics> &tests, const QList<SkippedLine> &skipped,
                      qint64 skippedCount, ToolLanguage language)
{
    QJsonArray testArray;
    for (const TestStatistics &statistics : tests)
        testArray.append(test(statistics));
    QJsonArray skippedArray;
    for (const SkippedLine &line : skipped) {
        skippedArray.append(QJsonObject{{QStringLiteral("file"), line.file},
                                        {QStringLiteral("line"), line.line},
                                        {QStringLiteral("reason"), skippedReason(line.fault, language)}});
    }
    const QJsonObject report{{QStringLiteral("tests"), testArray},
                             {QStringLiteral("skipped"), skippedArray},
                             {QStringLiteral("skipped_not_listed"), skippedCount - skipped.size()}};
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
