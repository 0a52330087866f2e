#pragma once

#include "reports/employees/headcount.h"
#include "reports/employees/ui/employeereportframe.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace platform {
class DateBox;
class Sheet;
}

namespace reports::ui {
class PeriodBox;
}

// The head-count summary: units by departments (or employee groups), each cell the number
// of employees chosen by the seven tick lists and the options, optionally with a salary
// period's total beside it. A double-click on a figure drills down into the salary
// split-up of those employees. Every use of the menu item shows a further window.
class frmrptEmployeeSummaryList : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptEmployeeSummaryList(QWidget *parent = nullptr);
    ~frmrptEmployeeSummaryList() override;

    inline static const QString kNoPeriod = QStringLiteral("Please Select a Salary Period.   ");
    inline static const QString kCompleted = QStringLiteral("Report Generation Completed!   ");

    void SetupSheet();
    void BuildSummary();
    void CmExport_Click();
    void CmClose_Click();
    void ChWithSal_Click();
    void ChkWithCUG_Click();
    // What a double-click on the sheet at `row`, `col` hands over; nothing outside the
    // unit rows and the total row.
    std::optional<reports::employees::SplitUpHandOver> drillDownValues(int row, int col) const;
    void drillDown(int row, int col);

    // The choices of the window as the builder reads them.
    reports::employees::SummaryRequest request() const;
    const reports::employees::ui::EmployeeTickLists &lists() const { return *m_lists; }

private:
    reports::employees::SummaryLayout layout(const reports::employees::SummaryRequest &r) const;

    std::unique_ptr<reports::employees::ui::EmployeeReportFrame> m_frame;
    QTabWidget *SSTab1 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QRadioButton *OpDepartment = nullptr;
    QRadioButton *OpGroup = nullptr;
    QRadioButton *ChkWithCUG = nullptr;
    QRadioButton *ChWithSal = nullptr;
    QRadioButton *OpGross = nullptr;
    QRadioButton *OpNet = nullptr;
    QRadioButton *OpTA = nullptr;
    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DTSalFrom = nullptr;
    platform::DateBox *DtSalTo = nullptr;
    reports::ui::PeriodBox *m_period = nullptr;
    reports::employees::ui::EmployeeTickLists *m_lists = nullptr;
    // What the last build and the layout on show left, for the drill-down.
    reports::employees::SummaryRequest m_built;
    std::unique_ptr<reports::employees::SummaryLayout> m_layout;
    reports::employees::SummaryRows m_rows;
};
