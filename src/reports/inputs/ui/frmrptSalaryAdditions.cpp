/*
 * Defines two windows over one configuration. The additions report chooses among the addition
 * heads and reads only the pay-slip heads, while frmrptVoucherPayment chooses among the voucher
 * heads and reads every head. Both use the wide-unit employee list and send a double-clicked first
 * cell to frmAdditions.
 */
#include "reports/inputs/ui/frmrptSalaryAdditions.h"

#include "shell/session.h"

using namespace reports::inputs;

frmrptSalaryAdditions::frmrptSalaryAdditions(QWidget *parent)
    : frmrptSalaryAdditions(
          QStringLiteral("frmrptSalaryAdditions"), reports::ReportWindow::SalaryAdditions,
          {QStringLiteral("Addition Type"), reports::PayHeadList::Additions},
          AdditionHeads::PaySlip, parent)
{
}

// Both public constructors delegate here. Only the object name, key row, pay-head box and
// AdditionHeads differ between them.
frmrptSalaryAdditions::frmrptSalaryAdditions(const QString &objectName,
                                             reports::ReportWindow keys, const PayHead &payHead,
                                             AdditionHeads heads, QWidget *parent)
    : InputReportWindow(
          {.objectName = objectName,
           .caption = QStringLiteral("Salary Additions Report"),
           .keys = keys,
           .layout = {QStringLiteral("Salary Additions List"), payEntryColumns(3300)},
           .payHead = payHead,
           .anyRowOpens = QStringLiteral("frmAdditions"),
           .employeeColumns = shell::EmployeeColumns::WideUnit},
          [heads](const InputFilter &f) -> Writer {
              // heads is captured by value, so each load reads the configuration this window was
              // built with.
              auto lines = loadAdditionLines(mdlTarvelo::Conn(), f, heads);
              return [lines = std::move(lines)](platform::Worksheet &sheet) {
                  return writePayEntryLines(sheet, lines);
              };
          },
          parent)
{
}

frmrptVoucherPayment::frmrptVoucherPayment(QWidget *parent)
    : frmrptSalaryAdditions(
          QStringLiteral("frmrptVoucherPayment"), reports::ReportWindow::VoucherPayment,
          {QStringLiteral("Pay Type"), reports::PayHeadList::VoucherPayments},
          AdditionHeads::Every, parent)
{
}
