#pragma once

#include "reports/salary/splitupselection.h"

#include "reports/reportkeys.h"
#include "reports/ui/tickgrid.h"
#include "shell/ui/employeecodebox.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class DateBox;
class Sheet;
}

namespace reports::salary::ui {

// Which pieces of the frame a split-up window carries.
struct FramePieces
{
    QString name; // the window's object name
    reports::ReportWindow keys;
    bool tickLists = true;
    reports::DesignationOrder designations = reports::DesignationOrder::ByCode;
    bool employeeBox = true;
    ::shell::Listed employees = ::shell::Listed::Active;
    bool secondPeriod = false;
    bool lossOfPay = false;
    bool details = false; // the "Detailed Report" box `ChDetails`
    // The sixth tab: the employee groups, or, for the summary over a date range, an
    // "Options" page with the products (ticked, but narrowing nothing) for the window's
    // own boxes. That window's department button inverts the spare rows too.
    bool productsForGroups = false;
    QString employeeCaption = QStringLiteral("Emp Code"); // the label of `TxEmpCode`
    // How the employee box's list shares its width.
    shell::EmployeeColumns employeeColumns = shell::EmployeeColumns::WideDesignation;
    // The buttons left to right Show, Export, Close, rather than Show, Close, Export.
    bool exportBeforeClose = false;
};

// The frame that the split-up windows share: the six tick lists on their tabs (with the
// select-all buttons and the designation search), the employee box `TxEmpCode` with
// `TxName`, the period box `TxPeriod` setting `DtFrom` and `DtTo` (and a second one,
// `TxPeriod2` with `DtFrom2` and `DtTo2`), the "Loss Of Pay" box `ChLop`, the buttons
// Show, Close and Export, the window keys (F2 a new deduction entry, F9 and Esc close; F5
// and F11 press Show and Export) and the result sheet `FbSalary`. Export proposes the
// caption as the file and sheet name.
//
// A window derives from it, makes its own `SetupSheet` and `CmShow_Click`, and calls
// Load() at the end of its constructor. Its Show first refuses a period it reads whose
// From is after its To (platform::periodInOrder), then runs its work through build():
// while a build runs, Show, Export and Close wait, and a database error is shown with the
// server's text, the buttons usable again.
class SplitupFrame : public QWidget
{
    Q_OBJECT

public:
    virtual void SetupSheet(const QString &title, const QString &subtitle) = 0;
    virtual void CmShow_Click() = 0;
    void CmExport_Click();
    void CmClose_Click();

    // The lists (nullptr in a window without them), in the tabs' order.
    reports::ui::TickGrid *unitList() const { return m_units; }
    reports::ui::TickGrid *companyList() const { return m_companies; }
    reports::ui::TickGrid *departmentList() const { return m_departments; }
    reports::ui::TickGrid *designationList() const { return m_designations; }
    reports::ui::TickGrid *typeList() const { return m_types; }
    reports::ui::TickGrid *groupList() const { return m_groups; }
    reports::ui::TickGrid *productList() const { return m_products; }
    // The page of the products list, nullptr without it.
    QWidget *optionsPage() const { return m_products ? m_products->parentWidget() : nullptr; }

    bool isBuilding() const { return m_building; }

protected:
    SplitupFrame(const FramePieces &pieces, QWidget *parent);

    // The Load every split-up window shares: the sheet laid out, the lists filled with
    // every entry ticked, both dates today, the sheet laid out again.
    void Load();

    // The period of `DtFrom` and `DtTo` and the ticks of the lists as they are now; with
    // no unit ticked, the units of the unit list.
    SplitupSelection selection() const;
    // The chosen employee's serial, "" when none is in force.
    QString employeeSerial() const;
    // The employee box of `TxEmpCode`, nullptr in a window without it.
    ::shell::ui::EmployeeCodeBox *employeeBox() const { return m_employee; }
    // The employee lookup lists only the employees posted in these units.
    void restrictEmployeesToUnits(const QStringList &units);

    // Runs a build with Show, Export and Close held; a database error is shown with the
    // server's text. False when the build failed or another one was running.
    bool build(const std::function<void()> &work);

    void closeEvent(QCloseEvent *event) override;

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *TxDesignationSearch = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxPeriod2 = nullptr;
    platform::DateBox *DtFrom2 = nullptr;
    platform::DateBox *DtTo2 = nullptr;
    QCheckBox *ChLop = nullptr;
    QCheckBox *ChDetails = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmClose = nullptr;
    QPushButton *CmExport = nullptr;
    platform::Sheet *FbSalary = nullptr;

private:
    void makeLists();
    void LoadUnits();
    void LoadCompanies();
    void LoadDepartments();
    void LoadDesignations();
    void LoadEmpTypes();
    void LoadGroups();
    void LoadProducts();
    void holdButtons(bool held);

    FramePieces m_pieces;
    reports::ui::TickSwitch m_switch;
    reports::ui::TickGrid *m_units = nullptr;
    reports::ui::TickGrid *m_companies = nullptr;
    reports::ui::TickGrid *m_departments = nullptr;
    reports::ui::TickGrid *m_designations = nullptr;
    reports::ui::TickGrid *m_types = nullptr;
    reports::ui::TickGrid *m_groups = nullptr;
    reports::ui::TickGrid *m_products = nullptr;
    ::shell::ui::EmployeeCodeBox *m_employee = nullptr;
    bool m_building = false;
};

// The caption of every split-up window, and so the name its export proposes.
inline const QString kSplitupCaption = QStringLiteral("Salary Split");
// The message at the end of a pay split-up.
inline const QString kPaySplitupCompleted = QStringLiteral("Pay Split Up Generation Completed");

} // namespace reports::salary::ui
