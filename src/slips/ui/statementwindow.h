#pragma once

#include "slips/statementscope.h"

#include "reports/reportkeys.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
class Sheet;
}
namespace reports::ui {
class UnitBox;
}
namespace shell::ui {
class EmployeeCodeBox;
}

namespace slips::ui {

// What the PF, professional-tax and bank statement windows share: the salary period (where
// the window has one) with its dates, the unit, the employee's code and name, the sheet and
// the buttons along the foot, and their keys. A window makes them in three steps so that
// boxes of its own come between the shared boxes and the buttons in the Tab order: the
// constructor makes the boxes, addButtons() the buttons and the sheet, layOut() the page;
// wire() then gives them their work.
class StatementWindow : public QWidget
{
    Q_OBJECT

public:
    void CmClose_Click();

protected:
    StatementWindow(const char *objectName, const QString &caption, bool withPeriod,
                    QWidget *parent);

    // `CmShow`, `CmPrint` when asked for, `CmExport`, `CmClose`, and the sheet.
    platform::Sheet *addButtons(bool withPrint, const char *sheetName);
    // The boxes in a grid (the code captioned `codeCaption`, the name over `nameSpan`
    // columns), `options` under them when given, the sheet, the buttons. Returns the grid,
    // for rows of the window's own under the shared ones.
    QGridLayout *layOut(const QString &codeCaption, int nameSpan, QLayout *options = nullptr);
    // Show runs `build`, Export `exportSheet`, Close unloads; Enter moves along the boxes;
    // the period, unit and employee boxes look up; the window answers the keys of `keys`.
    void wire(reports::ReportWindow keys, std::function<void()> build,
              std::function<void()> exportSheet);
    // What a build does first: the dates are a period (platform::periodInOrder), and the
    // unit and employee boxes take what they show; or one refuses (its message shown, the
    // focus on it) and the build does nothing.
    bool takeBoxes();
    // Whom the bank and professional-tax statements list once the boxes are taken: the
    // signed-in company, the dates, the employee or every one, the unit or, while the unit
    // box is empty, every unit.
    StatementScope scope() const;

    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmPrint = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;

    reports::ui::UnitBox *m_unit = nullptr;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;

private:
    platform::Sheet *m_sheet = nullptr;
};

} // namespace slips::ui
