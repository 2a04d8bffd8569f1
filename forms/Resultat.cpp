#include "Resultat.h"

Resultat::Resultat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Resultat"));
}

void Resultat::appendWrongAnswerLine(const QString &line)
{
    Q_UNUSED(line);
}

void Resultat::setGradeText(const QString &grade)
{
    Q_UNUSED(grade);
}
