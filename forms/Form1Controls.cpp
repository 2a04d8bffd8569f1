// The controls that the engine sets (TestControls), and the rule for Next.
#include "Form1.h"

#include "CommonTexts.h"
#include "MessageBox.h"
#include "Resultat.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

void Form1::setQuestionText(const QString &text)
{
    // The loader empties the box once per line read; laying out an unchanged text again for each
    // of thousands of lines would make a large file slow to open.
    if (Text1->toPlainText() != text)
        Text1->setPlainText(text);
}

void Form1::setAnswerText(int index, const QString &text)
{
    QLabel *answer = Label1[index];
    answer->setText(text);
    // The label keeps its width and grows downwards to fit the answer.
    answer->resize(answer->width(), answer->heightForWidth(answer->width()));
    // A screen reader names the button by its letter and reads the answer beside it with it.
    Option1[index]->setAccessibleDescription(text);
}

void Form1::setAnswerVisible(int index, bool visible)
{
    Label1[index]->setVisible(visible);
}

void Form1::setOptionVisible(int index, bool visible)
{
    Option1[index]->setVisible(visible);
}

bool Form1::isOptionSelected(int index) const
{
    return Option1[index]->isChecked();
}

void Form1::deselectOption(int index)
{
    // An exclusive group never lets its chosen button go; lift the rule for the moment.
    m_optionGroup->setExclusive(false);
    Option1[index]->setChecked(false);
    m_optionGroup->setExclusive(true);
}

void Form1::setNextEnabled(bool enabled)
{
    updateNext(enabled);
}

void Form1::updateNext(bool allowed)
{
    // Next is of no use before a test has loaded, and a pupil who has not registered does not see
    // it; a registration before the load waits for the load, a load before the registration for
    // the registration.
    Command1->setEnabled(allowed && m_engine.state().TestLoaded && !Command1->isHidden());
}

void Form1::setHeadingVisible(bool visible)
{
    Label2->setVisible(visible);
}

void Form1::setHeadingText(const QString &text)
{
    Label2->setText(text);
}

void Form1::setPositionText(const QString &text)
{
    Label3->setText(text);
}

void Form1::setWindowCaption(const QString &text)
{
    setWindowTitle(text);
}

void Form1::setFinishVisible(bool visible)
{
    Command2->setVisible(visible);
}

void Form1::setOpenEnabled(bool enabled)
{
    mnuOpen->setEnabled(enabled);
}

void Form1::setMinutesText(const QString &text)
{
    if (Label4)
        Label4->setText(text);
}

void Form1::setTimerEnabled(bool enabled)
{
    if (!Timer2)
        return;
    if (enabled)
        Timer2->start();
    else
        Timer2->stop();
}

void Form1::appendWrongAnswerLine(const QString &line)
{
    resultat().appendWrongAnswerLine(line);
}

void Form1::setGradeText(const QString &grade)
{
    resultat().setGradeText(grade);
}

void Form1::showTrailerWarning()
{
    m_services.messages.show(this, CommonTexts::TrailerWarning.toString());
}

void Form1::showProtocolFailure(const QString &path, const QString &reason)
{
    showWriteFailure(texts().protocolNotWritten, path, reason);
}

void Form1::showResultsLogFailure(const QString &path, const QString &reason)
{
    showWriteFailure(texts().resultsLogNotWritten, path, reason);
}

void Form1::showTestCopyFailure(const QString &path, const QString &reason)
{
    showWriteFailure(texts().testCopyNotStored, path, reason);
}

void Form1::showTimeOver()
{
    m_services.messages.show(this, texts().timeOver.toString());
}

void Form1::showWriteFailure(QStringView notWritten, const QString &path, const QString &reason)
{
    m_services.messages.show(this, notWritten.toString() + u'\n' + path + QStringLiteral(": ") + reason);
}
