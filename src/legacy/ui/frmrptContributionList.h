#pragma once

#include "legacy/contributionlist.h"
#include "reports/ui/tickgrid.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class DateBox;
class Sheet;
}

// The older particulars list captioned "Statement of Contribution": every employee of the
// ticked units and companies, active or not, grouped by company and unit; a double-click
// on an employee row opens the employee form on him. The salary period box and its dates
// are filled by the period look-up but read by nothing. No menu opens it; it writes
// nothing to the database.
class frmrptContributionList : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptContributionList(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Statement of Contribution");

    void FillUnitGrid();
    void FillCompanyGrid();
    void SetupEmployeeListGrid(const QString &title, const QString &subtitle);
    void BuildEmployeeList();
    // The hand-over of a double-click on `row`: the text of the row's serial cell, when it
    // holds one.
    void openEmployee(int row);
    void CmExport_Click();
    void CmClose_Click();

    legacy::ContributionRequest request() const;
    reports::ui::TickGrid *unitList() const { return m_units; }
    reports::ui::TickGrid *companyList() const { return m_companies; }

private:
    reports::ui::TickSwitch m_switch;
    reports::ui::TickGrid *m_units = nullptr;
    reports::ui::TickGrid *m_companies = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *CmClose = nullptr;
};
