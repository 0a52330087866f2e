#pragma once

#include "legacy/groupsummary.h"
#include "reports/employees/ui/employeereportframe.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QRadioButton;
class QTabWidget;

namespace platform {
class Sheet;
}

// The head count of active employees by unit and employee group over the seven tick
// lists. No menu opens it; it writes nothing to the database. A double-click on its sheet
// opens nothing: its rows are units, not employees.
class frmrptEmployeeSummaryGroup : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptEmployeeSummaryGroup(QWidget *parent = nullptr);
    ~frmrptEmployeeSummaryGroup() override;

    inline static const QString kCaption = QStringLiteral("Employee Summary - Groupwise");

    // Lays the empty sheet out for the groups ticked now; the three texts are not read.
    void SetupSheet(const QString & = QString(), const QString & = QString(),
                    const QString & = QString());
    void BuildGroupSummary();
    void WriteSumFormulas();
    // BuildGroupSummary under the hourglass, unless a build is running already.
    void RunReport();
    void CmExport_Click();
    void CmClose_Click();

    // The choices of the window as the builder reads them.
    legacy::GroupSummaryRequest request() const;
    const reports::employees::ui::EmployeeTickLists &lists() const { return *m_lists; }
    const reports::employees::SummaryRows &rows() const { return m_rows; }

private:
    std::unique_ptr<reports::employees::ui::EmployeeReportFrame> m_frame;
    QTabWidget *SSTab1 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QCheckBox *ChCompSubGroup = nullptr;
    QRadioButton *opComp = nullptr;
    QRadioButton *opUnit = nullptr;
    reports::employees::ui::EmployeeTickLists *m_lists = nullptr;
    std::unique_ptr<reports::employees::SummaryLayout> m_layout;
    reports::employees::SummaryRows m_rows;
};
