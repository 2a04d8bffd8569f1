#pragma once

#include "TestRemarks.h"

#include <QLabel>

// The mark beside a field that has a remark: an icon, the remarks as its tooltip and as the
// accessible description of the field, so that a screen reader says them too.
class FieldMark final : public QLabel
{
    Q_OBJECT

public:
    FieldMark(QWidget *field, QWidget *parent);

    // Shows the remarks of `check` at `field`, or nothing.
    void show(const TestCheck &check, const TestField &field);

private:
    QWidget *m_field;
};
