#pragma once

#include "reports/ticklists.h"

#include "platform/ui/flexgrid.h"

#include <QFrame>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;

// The tick lists of the report windows: a report narrows itself to the ticked codes of
// each list, and a list with nothing ticked does not narrow it at all.
//
// A TickGrid is a frame holding
// - the list, a platform::FlexGrid of three columns: the code (hidden), the name (with
//   the tick picture beside it: image 12 of the shared image list for a ticked row,
//   13 for one not ticked) and the state (hidden: "0" ticked, "1" not, empty in the
//   spare rows under the last entry). Row 0 is the heading. It shows `visibleRows` rows
//   and grows with its entries (`leastRows` rows at the least);
// - a small select-all button without caption beside the top of the list;
// - optionally a search box above the list: typing moves to the first entry whose name
//   begins with the text (any case), clearing it moves back to the first row, Down
//   moves into the list. The search never filters and never changes a tick.
//
// Ticks: a fill ticks every entry. A double-click toggles a row, or, for a list made with
// TickToggle::ClickOrEnter, a click or Enter; a row without a state is left alone. The
// select-all button either inverts the list (SelectAll::Invert) or sets every entry to
// the window's switch (SelectAll::BySwitch); both kinds flip the switch first. The switch
// (TickSwitch) is one per window, shared by every list of the window, off when the window
// opens.
//
// Select-all and the search walk the list from its first row and stop at the first row
// without a name, so an entry whose name is empty ends them and the entries below it are
// neither changed nor found. A report reads the list down to the first row without a
// code, so it still reads that entry and those below it. The one exception,
// SelectAll::InvertEveryRow, inverts every row, the spare rows too: they take the cross,
// then at the next press the tick, while a report still ends at the first of them.
//
// Typical use in a window:
//     TickSwitch m_switch;
//     auto *units = new TickGrid({"FrProduct", "GrUnit", "Units", "CmSelectAllUnit", 18},
//                                m_switch, page);
//     units->load([] { return reports::unitTicks(mdlTarvelo::Conn(), userId); });
//     ... reports::inCondition("hr_employee.emp_unit_code", units->tickedCodes())
namespace reports::ui {

// The window-wide select-all switch.
class TickSwitch
{
public:
    // Flips the switch and returns its new value.
    bool flip()
    {
        m_on = !m_on;
        return m_on;
    }
    bool isOn() const { return m_on; }

private:
    bool m_on = false;
};

enum class SelectAll { BySwitch, Invert, InvertEveryRow };

// The rows of a list before its entries are counted, the heading's included: 24 entries,
// and 19 in a product list.
inline constexpr int kLeastTickRows = 25;
inline constexpr int kLeastProductRows = 20;

struct TickGridSetup
{
    QString frameName;   // the frame's object name
    QString gridName;    // the list's object name
    QString heading;     // row 0 of the list
    QString buttonName;  // the select-all button's object name
    int visibleRows = 15;
    SelectAll selectAll = SelectAll::BySwitch;
    platform::FlexGrid::TickToggle toggle = platform::FlexGrid::TickToggle::DoubleClick;
    QString searchName{}; // the search box's object name; empty: no search box
    int leastRows = kLeastTickRows;
    // A match of the search leaves the entry's name in HelpValue1 and its state in
    // HelpValue2; clearing the search box empties both.
    bool searchFillsHelpValues = false;
};

class TickGrid : public QFrame
{
public:
    static constexpr int kNameTwips = 2950;
    static constexpr int kLeastRows = kLeastTickRows;

    TickGrid(const TickGridSetup &setup, TickSwitch &tickSwitch, QWidget *parent = nullptr);

    platform::FlexGrid *grid() const { return m_grid; }
    QPushButton *selectAllButton() const { return m_selectAll; }
    QLineEdit *searchBox() const { return m_search; }

    // Fills the list from `loader`, every entry ticked. A loader that fails is reported
    // with the server's text and leaves the list empty; the answer is then false.
    bool load(const std::function<TickEntries()> &loader);
    void fill(const TickEntries &entries);

    // The codes of the ticked entries, in list order, down to the first row without a code.
    QStringList tickedCodes() const;
    // The codes of every entry, in list order, likewise.
    QStringList codes() const;
    // Every entry, code and name, in list order, likewise.
    TickEntries entries() const;

    // What the select-all button does.
    void pressSelectAll();
    // What a change of the search box's text does.
    void search(const QString &text);

private:
    // The first row from row 1 whose column `col` is empty, or the row count.
    int firstEmptyRow(int col) const;

    platform::FlexGrid *m_grid = nullptr;
    QPushButton *m_selectAll = nullptr;
    QLineEdit *m_search = nullptr;
    TickSwitch &m_switch;
    SelectAll m_kind;
    int m_leastRows;
    bool m_searchFillsHelpValues;
};

// The five lists every employee report narrows by, under the window's one select-all
// switch; the window makes them (on tabs with tickTabs, or on pages of its own).
struct EmployeeLists
{
    EmployeeLists() = default;
    // The lists hold on to the switch.
    EmployeeLists(const EmployeeLists &) = delete;
    EmployeeLists &operator=(const EmployeeLists &) = delete;

    // Fills the lists in the order below, each with every entry ticked: the units the user
    // may enter, every company, department, designation (by name) and employee type. A fill
    // that fails is reported and leaves its list empty.
    void load() const;
    // The ticks as a report reads them.
    TickChoices choices() const;

    TickSwitch tickSwitch;
    TickGrid *units = nullptr;
    TickGrid *companies = nullptr;
    TickGrid *departments = nullptr;
    TickGrid *designations = nullptr;
    TickGrid *types = nullptr;
};

// One list of a tab control of lists: where the list is kept, its tab and its setup.
struct TickTab
{
    TickGrid **list;
    QString caption;
    TickGridSetup setup;
};

// The tab control `SSTab1` of a report window, one page per list in the order given,
// every tab in view. The lists share the window's select-all switch.
QTabWidget *tickTabs(QWidget *parent, TickSwitch &tickSwitch, std::initializer_list<TickTab> tabs);

} // namespace reports::ui
