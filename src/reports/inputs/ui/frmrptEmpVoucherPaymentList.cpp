/*
 * Configures the shared input-report frame for voucher payments. It has a pay-head box listing the
 * voucher payment heads and an extra unit box. Its loader reads the voucher list lines for the
 * filter and returns a writer that puts them on the sheet as pay-entry lines.
 */
#include "reports/inputs/ui/frmrptEmpVoucherPaymentList.h"

#include "reports/inputs/payentryreport.h"
#include "shell/session.h"

using namespace reports::inputs;

frmrptEmpVoucherPaymentList::frmrptEmpVoucherPaymentList(QWidget *parent)
    : InputReportWindow(
          {.objectName = QStringLiteral("frmrptEmpVoucherPaymentList"),
           .caption = QStringLiteral("Employee Voucher Payment List"),
           .keys = reports::ReportWindow::EmpVoucherPaymentList,
           .layout = {QStringLiteral("Salary Additions List"), payEntryColumns(3300)},
           .payHead = PayHead{QStringLiteral("Pay Type"), reports::PayHeadList::VoucherPayments},
           .unitBox = true},
          [](const InputFilter &f) -> Writer {
              // This runs inside ShowReport's error guard. The lines are moved into the returned
              // writer, so the writer owns them until it is called.
              auto lines = loadVoucherListLines(mdlTarvelo::Conn(), f);
              return [lines = std::move(lines)](platform::Worksheet &sheet) {
                  return writePayEntryLines(sheet, lines);
              };
          },
          parent)
{
}
