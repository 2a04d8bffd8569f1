#pragma once

#include <QDialog>

// Resultat: the results window. Filled while hidden; its OK ends the program.
class Resultat : public QDialog
{
    Q_OBJECT

public:
    explicit Resultat(QWidget *parent);

    void appendWrongAnswerLine(const QString &line);
    void setGradeText(const QString &grade);
};
