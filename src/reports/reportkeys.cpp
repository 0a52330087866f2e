/*
 * Holds the single table that maps each report window to what F2, F5, F9 and Esc do, and looks up
 * one window's row. The table is a function-local static, built on the first call and shared by
 * all later calls.
 */
#include "reports/reportkeys.h"

namespace reports {

// There are fifteen rows, one per ReportWindow value, each value appearing once, so the array size
// matches the enum.
const std::array<ReportKeyRow, 15> &reportKeyTable()
{
    using enum KeyAction;
    // The control statement and the split-up windows leave F5 to their Show buttons, which
    // answer the key their captions name. The pay slip has no window keys at all.
    static const std::array<ReportKeyRow, 15> table{{
        {ReportWindow::Control, QStringLiteral("frmrptControl"), NewDeduction, PassOn, Close,
         Unload},
        {ReportWindow::SalaryDeductions, QStringLiteral("frmrptSalaryDeductions"), NewDeduction,
         Show, Close, Unload},
        {ReportWindow::EmpVoucherPaymentList, QStringLiteral("frmrptEmpVoucherPaymentList"),
         NewDeduction, Show, Close, Unload},
        {ReportWindow::NightAllowance, QStringLiteral("frmrptNightAllowance"), NewDeduction, Show,
         Close, Unload},
        {ReportWindow::BankStatement, QStringLiteral("frmrptBankStatement"), PassOn, Show, Close,
         Unload},
        {ReportWindow::SalarySlip, QStringLiteral("frmSalarySlip"), PassOn, PassOn, PassOn,
         PassOn},
        {ReportWindow::PFContribution, QStringLiteral("frmrptPFContribution"), PassOn, Show, Close,
         Unload},
        {ReportWindow::PTaxStatement, QStringLiteral("frmrptPTaxStatement"), PassOn, Show, Close,
         Unload},
        {ReportWindow::SalarySplitupII, QStringLiteral("frmrptSalarySplitupII"), NewDeduction,
         PassOn, Close, Unload},
        {ReportWindow::SalaryAdditions, QStringLiteral("frmrptSalaryAdditions"), NewDeduction,
         Show, Close, Unload},
        {ReportWindow::VoucherPayment, QStringLiteral("frmrptVoucherPayment"), NewDeduction, Show,
         Close, Unload},
        {ReportWindow::PaySplitup, QStringLiteral("frmrptPaySplitup"), NewDeduction, PassOn,
         Close, Unload},
        {ReportWindow::PaySplitupEmp, QStringLiteral("frmrptPaySplitupEmp"), NewDeduction,
         PassOn, Close, Unload},
        {ReportWindow::SalarySplitup, QStringLiteral("frmrptSalarySplitup"), NewDeduction,
         PassOn, Close, Unload},
        {ReportWindow::SalarySplitupSummary, QStringLiteral("frmrptSalarySplitupSummary"),
         NewDeduction, PassOn, Close, Unload},
    }};
    return table;
}

const ReportKeyRow &reportKeyRow(ReportWindow window)
{
    // This is a linear scan in table order, and the first row with a matching window wins.
    for (const ReportKeyRow &row : reportKeyTable()) {
        if (row.window == window)
            return row;
    }
    // This is reached only for a value outside the enumerators, which then gets the first row, the
    // control statement's.
    return reportKeyTable().front();
}

} // namespace reports
