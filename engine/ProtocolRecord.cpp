#include "ProtocolRecord.h"

#include "Clock.h"
#include "Cp1251Text.h"
#include "PrintZoneLine.h"
#include "ProtocolLabels.h"
#include "PupilRecord.h"
#include "SingleLineText.h"
#include "TestState.h"

#include <cmath>
#include <initializer_list>

namespace {

// A pupil's text may hold control characters however it got into the record; as blanks they can
// neither break the line nor start a record of their own, so a record is always eight lines.
QByteArray line(std::initializer_list<QStringView> items)
{
    PrintZoneLine zones;
    for (QStringView item : items)
        zones.add(toCodePage1251(singleLine(item)));
    return zones.finished();
}

// A number as the record writes it: the sign place (a blank, or the minus), the digits, a blank.
QString numberItem(double value)
{
    return (value < 0 ? u'-' : u' ') + QString::number(std::abs(value), 'g', 15) + u' ';
}

} // namespace

QByteArray composeProtocolRecord(const TestState &state, const PupilRecord &pupil, const Clock &clock)
{
    const ProtocolLabels &labels = protocolLabels(state.russianChosen());
    QByteArray record;
    record += line({ProtocolSeparator});
    record += line({labels.date, clock.dateText()});
    record += line({labels.startTime, pupil.StartTime, labels.endTime, clock.timeOfDayText()});
    record +=
        line({labels.pupilClass, pupil.PupilClass, pupil.PupilLetter, labels.school, pupil.PupilSchool});
    record += line({labels.pupilName, pupil.PupilName});
    record += line({labels.questionCount, numberItem(state.QuestionCount)});
    record += line({labels.correctCount, numberItem(state.CorrectCount)});
    record += line({labels.grade, pupil.Grade});
    return record;
}
