#pragma once

#include "reports/inputs/inputsheet.h"
#include "reports/reportkeys.h"
#include "reports/selectionlookups.h"
#include "shell/employeelookup.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
class Sheet;
}
namespace reports::ui {
class EmployeeTypeBox;
class PayHeadBox;
class UnitBox;
}
namespace shell::ui {
class EmployeeCodeBox;
}

namespace reports::inputs::ui {

// The frame of the input reports: a report of the current company's entries of a range of
// days on the sheet `FbookClient`, narrowed by the selection boxes, with its export and
// the way into a listed entry.
//
// What the frame does for every member:
// - the controls: the pickers `DtFrom` and `DtTo` (today when the window opens), the
//   employee-type box `TxEmpType`, the employee box `TxEmpCode` with `TxName`, optionally
//   the pay-head box `TxDeductionCode` with `TxDeduction` and the unit box `TxUnitCode`,
//   the buttons `CmShow` "Show - F5", `CmExport` "Export - F11", `CmClose` "Close - F9";
//   Enter moves `DtFrom`, `DtTo`, `TxEmpType`, `TxEmpCode`, `TxDeductionCode`, `CmShow`;
// - the keys of the window's row of the report key table (F2 a new deduction entry, F5
//   Show, F9 Close, Esc unloads); F11 presses Export;
// - Load: the empty report (company, unit, title, headings);
// - `ShowReport`: To before From is refused with "Please Select the Dates Correctly.   "
//   and From goes back to today with the focus, the old report kept; the boxes take what
//   they show or one refuses (shell::ui::LookupBox), the old report kept; rows 1 and 2
//   again; then the member's rows under the dated title, in place of the old ones.
//   A failed query is shown with the server's text and the old report stays;
// - the export of the whole sheet, proposed as the caption and the unit code, with no
//   message when written (Cancel or No to the overwrite question writes nothing);
// - a double-click on a detail row opens its entry in its entry window, also when that
//   window is open already; the other rows open nothing. A member that hands over the
//   first cell of any row instead names the window in `anyRowOpens`.
class InputReportWindow : public QWidget
{
    Q_OBJECT

public:
    inline static const QString kDatesWrong =
        QStringLiteral("Please Select the Dates Correctly.   ");

    void ShowReport();
    void CmExport_Click();
    void CmClose_Click();

    platform::Sheet *sheet() const { return FbookClient; }

protected:
    struct PayHead
    {
        QString label;
        reports::PayHeadList list;
    };

    struct Setup
    {
        QString objectName;
        QString caption;
        reports::ReportWindow keys;
        InputSheetLayout layout;
        std::optional<PayHead> payHead{}; // none: the window has no pay-head box
        bool unitBox = false;
        QString anyRowOpens{}; // the window a non-empty first cell of any row opens
        // How the employee box's list shares its width.
        shell::EmployeeColumns employeeColumns = shell::EmployeeColumns::WideDesignation;
    };

    // The member's rows: read for the filter (may throw platform::DbError), then written
    // by what comes back, which returns the rows that open entries.
    using Writer = std::function<EntryLinks(platform::Worksheet &)>;
    using Loader = std::function<Writer(const InputFilter &)>;

    InputReportWindow(Setup setup, Loader loader, QWidget *parent);

private:
    InputFilter filter() const;
    void rowDoubleClicked(int row);

    Setup m_setup;
    Loader m_loader;
    EntryLinks m_links;

    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxEmpType = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxDeductionCode = nullptr;
    QLineEdit *TxDeduction = nullptr;
    QLineEdit *TxUnitCode = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbookClient = nullptr;

    reports::ui::EmployeeTypeBox *m_type = nullptr;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;
    reports::ui::PayHeadBox *m_payHead = nullptr;
    reports::ui::UnitBox *m_unit = nullptr;
};

} // namespace reports::inputs::ui
