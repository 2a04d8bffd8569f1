#pragma once

#include "ToolText.h"

#include <QDateTime>
#include <QTableWidget>

class LabResults;

// "Now": one row per log of the folder, that is per computer and account, with its last pupil, the
// test and how it stands (finished at 10:42 with grade 4, or when its log was last written).
class LabNowView final : public QTableWidget
{
    Q_OBJECT

public:
    explicit LabNowView(QWidget *parent = nullptr);
    // `now` tells a pupil still working from one who left: a start of another day, or of a timed
    // test whose minutes are long over, never finished.
    void refresh(const LabResults &results, ToolLanguage language, const QDateTime &now);
};
