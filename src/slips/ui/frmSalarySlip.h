#pragma once

#include <QString>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace employees::ui {
class EmployeeLabelsBox;
}
namespace platform {
class Sheet;
}
namespace reports::ui {
class UnitBox;
}

// The pay slips of a salary period on the sheet FbSalary: of the active employees posted to
// a unit, of the whole company, or of one employee. Print turns the sheet into the
// line-printer file; Export writes it to a workbook.
class frmSalarySlip : public QWidget
{
    Q_OBJECT

public:
    explicit frmSalarySlip(QWidget *parent = nullptr);

    // Lays out rows 1 to 3 and the columns; an empty title1 puts the company's name.
    void SetupSlipGrid(QString &title1, QString &title2);
    void BuildSalarySlips();
    // Writes the sheet's slips into the line printer's "slip.prn" and hands it to the spooler.
    void PrintSlips();
    void ExportGridToExcel();
    void CmClose_Click();

private:
    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbDesig = nullptr;
    QLabel *LbDept = nullptr;
    QLabel *LbUnit = nullptr;
    QLabel *LbCompany = nullptr;
    QLabel *LbSerialNo = nullptr;
    QLineEdit *TxPeriod = nullptr;
    QDateEdit *DtFrom = nullptr;
    QDateEdit *DtTo = nullptr;
    QLineEdit *TxUnitCode = nullptr;
    platform::Sheet *FbSalary = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmPrint = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;

    employees::ui::EmployeeLabelsBox *m_employee = nullptr;
    reports::ui::UnitBox *m_unit = nullptr;
};

inline const QString kSelectSalaryPeriodSlip = QStringLiteral("Please Select a Salary Period.   ");
inline const QString kPaySlipGenerated = QStringLiteral("Pay Slip Generated.   ");
inline const QString kNoSalaryDetails =
    QStringLiteral("No Salary Details Found for This Selection.   ");
