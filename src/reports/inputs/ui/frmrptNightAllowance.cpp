/*
 * Configures the shared input-report frame for night allowances, with no pay-head or unit box. Its
 * loader reads the night lines for the filter and returns a writer that puts them on the sheet.
 */
#include "reports/inputs/ui/frmrptNightAllowance.h"

#include "reports/inputs/nightreport.h"
#include "shell/session.h"

using namespace reports::inputs;

frmrptNightAllowance::frmrptNightAllowance(QWidget *parent)
    : InputReportWindow(
          {.objectName = QStringLiteral("frmrptNightAllowance"),
           .caption = QStringLiteral("Night Allowance Report"),
           .keys = reports::ReportWindow::NightAllowance,
           .layout = {QStringLiteral("Night Allowance List"), nightColumns()}},
          [](const InputFilter &f) -> Writer {
              // A query failure here reaches ShowReport's error guard before any row is written.
              auto lines = loadNightLines(mdlTarvelo::Conn(), f);
              return [lines = std::move(lines)](platform::Worksheet &sheet) {
                  return writeNightLines(sheet, lines);
              };
          },
          parent)
{
}
