/*
 * Shows one field's remarks as an icon of the style's small icon size, with their messages in the
 * tooltip and in the field's accessible description.
 */
#include "FieldMark.h"

#include <QStyle>

FieldMark::FieldMark(QWidget *field, QWidget *parent) : QLabel(parent), m_field(field)
{
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    setFixedSize(size, size);
}

void FieldMark::show(const TestCheck &check, const TestField &field)
{
    QStringList messages;
    std::optional<CheckProblem::Severity> worst;
    for (const Remark &remark : check.remarks) {
        if (remark.field != field)
            continue;
        messages.append(remark.message);
        // The smaller enumerator counts as the worse one, so the order of Severity decides which
        // icon stands for several remarks.
        if (!worst || remark.severity < *worst)
            worst = remark.severity;
    }
    // The mark is reused from check to check, so what an earlier one left must be emptied.
    if (!worst) {
        clear();
        setToolTip({});
        m_field->setAccessibleDescription({});
        setProperty("remark", QString());
        return;
    }
    const auto icon = *worst == CheckProblem::Severity::Error ? QStyle::SP_MessageBoxCritical
                                                              : QStyle::SP_MessageBoxWarning;
    setPixmap(style()->standardIcon(icon).pixmap(size()));
    const QString text = messages.join(u'\n');
    setToolTip(text);
    m_field->setAccessibleDescription(text);
    setProperty("remark", text);
}
