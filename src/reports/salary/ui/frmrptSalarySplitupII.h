#pragma once

#include "reports/salary/ui/splitupframe.h"

// Gross and net pay per employee of one period ("Pay Statement"), on the split-up frame.
// The employee box has no effect on the report.
class frmrptSalarySplitupII : public reports::salary::ui::SplitupFrame
{
    Q_OBJECT

public:
    explicit frmrptSalarySplitupII(QWidget *parent = nullptr);

    inline static const QString kGrossNetCompleted = QStringLiteral("Completed");

    void SetupSheet(const QString &title, const QString &subtitle) override;
    void CmShow_Click() override;
};
