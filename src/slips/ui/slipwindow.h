#pragma once

#include "slips/payslips.h"

#include <QString>
#include <QWidget>

class QLabel;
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

// What sets the pay slip window and the remuneration slip window apart; the rest of the two is
// one window.
struct SlipWindowKind
{
    SlipKind kind = SlipKind::Pay;
    const char *objectName = "";
    QString caption;
    QString periodLabel;
    QString title;          // a heading above the boxes, none when empty
    bool unitTyped = false; // the unit box takes typing, which Show takes as the unit it names
};

// The slips of a salary period on the sheet FbSalary: of the active employees posted to a unit,
// of the whole company, or of one employee. Print turns the sheet into the line-printer file;
// Export writes it to a workbook.
class SlipWindow : public QWidget
{
    Q_OBJECT

public:
    // Lays out rows 1 to 3 and the columns; an empty title1 puts the company's name.
    void SetupSlipGrid(QString &title1, QString &title2);
    // Writes the sheet's slips into the line printer's "slip.prn" and hands it to the spooler.
    void PrintSlips();
    void ExportGridToExcel();
    void CmClose_Click();

protected:
    SlipWindow(const SlipWindowKind &kind, QWidget *parent);

    // What Show does: a From after the To refused before anything else; the heading and
    // caption of the period's month, then the slips of the boxes' choice, and a message
    // saying whether any were found.
    void buildSlips();

private:
    SlipKind m_kind;
    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbDesig = nullptr;
    QLabel *LbDept = nullptr;
    QLabel *LbUnit = nullptr;
    QLabel *LbCompany = nullptr;
    QLabel *LbSerialNo = nullptr;
    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxUnitCode = nullptr;
    platform::Sheet *FbSalary = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmPrint = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;

    shell::ui::EmployeeCodeBox *m_employee = nullptr;
    reports::ui::UnitBox *m_unit = nullptr;
};

} // namespace slips::ui
