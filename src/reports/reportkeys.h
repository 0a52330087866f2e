#pragma once

#include <QString>

#include <array>

namespace reports {

// The report windows that share the selection boxes, and the window keys each answers.
// The table is the one place that says which of F2, F5, F9 and Esc a report window
// answers; reports::ui::installReportKeys applies a window's row.
enum class ReportWindow {
    Control,
    SalaryDeductions,
    EmpVoucherPaymentList,
    NightAllowance,
    BankStatement,
    SalarySlip,
    PFContribution,
    PTaxStatement,
    SalarySplitupII,
    SalaryAdditions,
    VoucherPayment,
    PaySplitup,
    PaySplitupEmp,
    SalarySplitup,
    SalarySplitupSummary,
};

enum class KeyAction {
    PassOn,       // the window does not answer the key; the focused control gets it, then
                  // the button whose caption names it
    NewDeduction, // a new entry in the deduction entry window; the report stays open
    Show,         // what the Show button does (the window's builder)
    Close,        // what the Close button does
    Unload,       // the window is unloaded
};

struct ReportKeyRow
{
    ReportWindow window;
    QString name; // the window's object name
    KeyAction f2;
    KeyAction f5;
    KeyAction f9;
    KeyAction esc;
};

const std::array<ReportKeyRow, 15> &reportKeyTable();
const ReportKeyRow &reportKeyRow(ReportWindow window);

} // namespace reports
