/*
 * Turns a finished FileCheck into text for a reader or into JSON for a program, keeping the
 * problems in their stored order. The text form is translated and passes quoted content through
 * terminalText(). The JSON form keeps fixed English keys and the unchanged strings, since the JSON
 * writer escapes control characters itself.
 */
#include "CheckReport.h"

#include "CheckTexts.h"
#include "TerminalText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString numberText(double value)
{
    // Up to 15 significant digits without trailing zeros: 50.0 gives "50" and 0.1 gives "0.1",
    // where 17 digits would give 0.10000000000000001.
    return QString::number(value, 'g', 15);
}

// The reference stays valid because the labels are constants of static storage.
const ToolText &severityLabel(CheckProblem::Severity severity)
{
    switch (severity) {
    case CheckProblem::Severity::Error:
        return CheckTexts::ErrorLabel;
    case CheckProblem::Severity::Warning:
        return CheckTexts::WarningLabel;
    case CheckProblem::Severity::Note:
        // Leaves the switch for the return below it. With no default case, the compiler can warn
        // when a new severity is not handled.
        break;
    }
    return CheckTexts::NoteLabel;
}

// These words are part of the JSON format and must not be translated.
QString severityKey(CheckProblem::Severity severity)
{
    switch (severity) {
    case CheckProblem::Severity::Error:
        return QStringLiteral("error");
    case CheckProblem::Severity::Warning:
        return QStringLiteral("warning");
    case CheckProblem::Severity::Note:
        break;
    }
    return QStringLiteral("note");
}

} // namespace

QString reportText(const FileCheck &check, ToolLanguage language)
{
    // The path and the messages quote the file's own text; its control characters show as "?".
    const bool timed = check.edition == Edition::Timed;
    // One arg() call with three strings replaces in a single pass, so a "%2" inside the file name
    // stays as it is. Chained calls would replace it.
    QString text = QStringLiteral("%1 (%2): %3\n")
                       .arg(terminalText(check.file),
                            (timed ? CheckTexts::TimedEdition : CheckTexts::UntimedEdition).in(language),
                            (check.loads ? CheckTexts::Loads : CheckTexts::DoesNotLoad).in(language));
    // The numbers become strings first because the arg() overload taking several values accepts
    // strings.
    text += QStringLiteral("  ") + CheckTexts::Counts.in(language).arg(
                                       QString::number(check.lines), QString::number(check.questions),
                                       numberText(check.threshold3), numberText(check.threshold4),
                                       numberText(check.threshold5));
    if (timed)
        text += CheckTexts::Minutes.in(language).arg(numberText(check.minutes));
    // Ends the figures line here, after the minutes, which continue that line in the timed
    // edition.
    text += u'\n';
    if (check.warning)
        text += QStringLiteral("  ") + CheckTexts::WarningShown.in(language) + u'\n';
    for (const CheckProblem &problem : check.problems) {
        text += QStringLiteral("  ");
        // Tests whether a line number is present, not its value. Problems of the whole file have
        // none and start with the severity.
        if (problem.line)
            text += CheckTexts::LinePrefix.in(language).arg(*problem.line);
        text += severityLabel(problem.severity).in(language) + QStringLiteral(": ") +
                terminalText(problem.message) + u'\n';
    }
    return text;
}

QByteArray reportJson(const FileCheck &check)
{
    QJsonArray problems;
    for (const CheckProblem &problem : check.problems) {
        // A missing line number becomes null, so every problem has the same three keys.
        problems.append(QJsonObject{
            {QStringLiteral("line"), problem.line ? QJsonValue(*problem.line) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("severity"), severityKey(problem.severity)},
            {QStringLiteral("message"), problem.message},
        });
    }
    const bool timed = check.edition == Edition::Timed;
    const QJsonObject object{
        {QStringLiteral("file"), check.file},
        {QStringLiteral("edition"), timed ? QStringLiteral("timed") : QStringLiteral("untimed")},
        {QStringLiteral("loads"), check.loads},
        {QStringLiteral("lines"), check.lines},
        {QStringLiteral("questions"), check.questions},
        {QStringLiteral("threshold3"), check.threshold3},
        {QStringLiteral("threshold4"), check.threshold4},
        {QStringLiteral("threshold5"), check.threshold5},
        {QStringLiteral("minutes"), timed ? QJsonValue(check.minutes) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("warning"), check.warning},
        {QStringLiteral("problems"), problems},
    };
    // Compact output has no line breaks, so runCheckCommand() can end each report with one and
    // give one object per line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
