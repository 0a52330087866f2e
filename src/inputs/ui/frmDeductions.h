#pragma once

#include "inputs/ui/payentrywindow.h"

// One-off deductions from an employee's salary ("Salary Deductions"). No menu opens it:
// the deductions day list calls SetForm, the lists and reports hand an entry over, and
// F2 of the reports starts a new one.
class frmDeductions : public inputs::ui::PayEntryWindow
{
    Q_OBJECT

public:
    explicit frmDeductions(QWidget *parent = nullptr);

    inline static const QString kDeductionMissing =
        QStringLiteral("Please Select the Deduction Type.   ");
    inline static const QString kDuplicate =
        QStringLiteral("Entry For this Employee Already Exists.   ");
    inline static const QString kNotADeductionHead = QStringLiteral(
        "Please choose the Deduction Type from the list (F1 in Deduction Type).   ");
};
