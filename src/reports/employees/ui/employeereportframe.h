#pragma once

#include "reports/employees/ui/employeeticklists.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class DateBox;
class Sheet;
}

namespace reports::employees::ui {

// What the employee report windows share: the tab control `SSTab1` with the sheet
// `FbookEmployee` on its first page (captioned as the window), the tick lists on the next
// two pages and an empty "Options" page last; the "Date of Join" frame on the options page
// (`ChFrom` and `ChTo` enabling their pickers `DtFrom` and `DtTo`); the button row `CmNew`
// "Show - F5", `CmView` "View - F3", `Command2` "Delete - F6" (no action), `CmExport`
// "Export - F11", `CmClose` "Close - F9"; and the window's keys: F2 and F5 build, F9 and Esc
// close, F11 exports, F3 does nothing.
class EmployeeReportFrame
{
public:
    EmployeeReportFrame(QWidget *window, const QString &caption, std::function<void()> build,
                        std::function<void()> exportBook);

    // The joining dates whose boxes are ticked.
    std::optional<QDate> joinedFrom() const;
    std::optional<QDate> joinedTo() const;
    // What a build asks first: each ticked box shows a date (platform::typedValuesHold), and
    // with both ticked the dates are a period (platform::periodInOrder); or one refuses.
    bool joiningInOrder() const;

    QTabWidget *SSTab1 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QWidget *options = nullptr;
    QWidget *joining = nullptr; // the "Date of Join" frame, for the window to place
    QCheckBox *ChFrom = nullptr;
    QCheckBox *ChTo = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *Command2 = nullptr;
    std::unique_ptr<EmployeeTickLists> lists;
};

// A check box with its object name.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption);

// The "Date of Join" frame: `ChFrom` "DOJ From" and `ChTo` "DOJ To", each beside its date
// picker (named as the window names it).
struct JoiningFrame
{
    QGroupBox *frame = nullptr;
    QCheckBox *from = nullptr;
    platform::DateBox *fromDate = nullptr;
    QCheckBox *to = nullptr;
    platform::DateBox *toDate = nullptr;
};
JoiningFrame joiningFrame(QWidget *parent, const char *fromPicker, const char *toPicker);

} // namespace reports::employees::ui
