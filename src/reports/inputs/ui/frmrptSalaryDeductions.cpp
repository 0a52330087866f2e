/*
 * Configures the shared input-report frame for deductions, with a pay-head box over the deduction
 * heads. Its loader reads the deduction lines and returns a writer that puts them on the sheet as
 * pay-entry lines.
 */
#include "reports/inputs/ui/frmrptSalaryDeductions.h"

#include "reports/inputs/payentryreport.h"
#include "shell/session.h"

using namespace reports::inputs;

frmrptSalaryDeductions::frmrptSalaryDeductions(QWidget *parent)
    : InputReportWindow(
          {.objectName = QStringLiteral("frmrptSalaryDeductions"),
           .caption = QStringLiteral("Salary Deductions Report"),
           .keys = reports::ReportWindow::SalaryDeductions,
           .layout = {QStringLiteral("Salary Deduction List"), payEntryColumns(3200)},
           .payHead = PayHead{QStringLiteral("Deduction Type"), reports::PayHeadList::Deductions}},
          [](const InputFilter &f) -> Writer {
              // A query failure here leaves the previous report on the sheet, because the writer
              // is never returned.
              auto lines = loadDeductionLines(mdlTarvelo::Conn(), f);
              return [lines = std::move(lines)](platform::Worksheet &sheet) {
                  return writePayEntryLines(sheet, lines);
              };
          },
          parent)
{
}
