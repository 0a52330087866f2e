#include "app/allwindows.h"
#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/sheet.h"
#include "platform/ui/taborder.h"
#include "platform/ui/windows.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/testdb.h"
#include "support/workarea.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace clerk = testsupport::clerk;
namespace workarea = testsupport::workarea;

namespace {

// The name the clerk knows a stop by: a sheet's or a tab control's own, for the pane or the tabs
// that take the focus for it.
QString stopName(const QWidget *control)
{
    if (!control)
        return QStringLiteral("(none)");
    const QWidget *holder = control->parentWidget();
    if (qobject_cast<const platform::Sheet *>(holder) || qobject_cast<const QTabWidget *>(holder))
        return holder->objectName();
    return control->objectName();
}

// The controls the focus goes to, key after key, from the control that has it: round to it again
// (closed), or until it stays, comes to a control twice or leaves the window.
struct Walk
{
    std::vector<QWidget *> stops;
    bool closed = false;
};

Walk walk(QWidget *window, int key)
{
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    Walk w;
    w.stops.push_back(QApplication::focusWidget());
    for (int step = 0; step < 200; ++step) {
        clerk::key(window, key, modifiers);
        QWidget *now = QApplication::focusWidget();
        if (now == w.stops.front()) {
            w.closed = true;
            break;
        }
        const bool again = std::find(w.stops.begin(), w.stops.end(), now) != w.stops.end();
        w.stops.push_back(now);
        if (again || !now || !window->isAncestorOf(now))
            break;
    }
    return w;
}

QStringList names(const std::vector<QWidget *> &stops)
{
    QStringList n;
    for (const QWidget *w : stops)
        n << stopName(w);
    return n;
}

// The ring of `window` from the control that has the focus: Tab goes round it back to that
// control, Shift+Tab goes round it backwards, and it holds every control of the window that Tab
// can take the focus to. Its stops by name, from the first of `from` on (from the control
// that had the focus when `from` is empty).
QStringList ringOf(QWidget *window, const QString &from = QString())
{
    const Walk forward = walk(window, Qt::Key_Tab);
    EXPECT_TRUE(forward.closed) << "Tab does not go round: "
                                << names(forward.stops).join(QLatin1Char(' ')).toStdString();
    const Walk backward = walk(window, Qt::Key_Backtab);
    EXPECT_TRUE(backward.closed) << "Shift+Tab does not go round: "
                                 << names(backward.stops).join(QLatin1Char(' ')).toStdString();
    std::vector<QWidget *> reversed{forward.stops.front()};
    reversed.insert(reversed.end(), forward.stops.rbegin(), forward.stops.rend() - 1);
    EXPECT_EQ(names(backward.stops), names(reversed)) << "Shift+Tab does not go back the same way";

    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        const bool reached =
            std::find(forward.stops.begin(), forward.stops.end(), c) != forward.stops.end();
        if (platform::takesTabFocus(c) && platform::windowOf(c) == window) {
            EXPECT_TRUE(reached) << c->objectName().toStdString() << " is never reached";
        }
    }
    QStringList ring = names(forward.stops);
    const qsizetype first = from.isEmpty() ? 0 : std::max<qsizetype>(ring.indexOf(from), 0);
    return ring.mid(first) + ring.mid(0, first);
}

QStringList expected(const std::vector<const char *> &stops)
{
    QStringList n;
    for (const char *s : stops)
        n << QString::fromLatin1(s);
    return n;
}

class TabRingTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerAllWindows();
    }

    // The window by its name once the clerk opened it, active with the keyboard.
    static QWidget *opened(const char *name)
    {
        QWidget *window = platform::Windows::find(QString::fromLatin1(name));
        EXPECT_NE(window, nullptr) << name;
        if (window) {
            EXPECT_TRUE(clerk::activate(window)) << name;
        }
        return window;
    }

    static void addSampleEmployee()
    {
        employeebuilders::addMasters();
        employeebuilders::addBloodGroup(QStringLiteral("BLD0001"), QStringLiteral("O+VE"));
        employeebuilders::storeEmployee(employeebuilders::sampleEmployee());
    }

    // The employee list from the toolbar, its employees listed by F5.
    static QWidget *listEmployees()
    {
        workarea::clickToolbarButton(1);
        QWidget *list = opened("frmEmployeeList2");
        if (list)
            clerk::key(list, Qt::Key_F5);
        return list;
    }

    // The first employee listed opened from the list: his row clicked, then F3.
    static QWidget *openEmployee()
    {
        QWidget *list = listEmployees();
        if (!list)
            return nullptr;
        auto *sheet = list->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"));
        clickCell(sheet, 2, 2);
        clerk::key(list, Qt::Key_F3);
        return opened("frmEmployee");
    }

    static void clickCell(platform::Sheet *sheet, int row, int col)
    {
        const QRect cell = sheet->cellRect(row, col);
        QWidget *under = sheet->childAt(cell.center());
        ASSERT_NE(under, nullptr);
        clerk::click(under, under->mapFrom(sheet, cell.center()));
    }

    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
};

// How the clerk opens a window: a button of the toolbar, or else a menu item.
struct Opening
{
    int toolbarButton; // 0: none
    const char *menuItem;

    void operator()() const
    {
        if (toolbarButton)
            workarea::clickToolbarButton(toolbarButton);
        else
            workarea::chooseMenuItem(QString::fromLatin1(menuItem));
    }
};

} // namespace

// Tab goes from the last control of a list to the first, and Shift+Tab from the first to the
// last, in the order the clerk reads the list: its boxes from the top left, the sheet under
// them, its buttons last. View and Delete of the day lists have no action and are off.
TEST_F(TabRingTest, TabGoesRoundTheListsInTheOrderTheyRead)
{
    const std::vector<const char *> dayList = {"DtFrom", "FbookClient", "CmNew", "CmExport",
                                               "CmClose"};
    const struct
    {
        const char *window;
        Opening open;
        std::vector<const char *> stops;
    } lists[] = {
        {"frmSalaryAdditionsList", {4, nullptr}, dayList},
        {"frmSalaryDeductionsList", {5, nullptr}, dayList},
        {"frmBonusFAList", {0, "mnuBonusFA"}, dayList},
        {"frmVoucherPaymentList", {0, "mnuVoucherPayment"}, dayList},
        {"frmEmployeeList2",
         {1, nullptr},
         {"TxUnitName", "TxDeptName", "TxDesigName", "TxEmpType", "TxBloodGroup", "CbItems",
          "CbOptions", "TxSearch", "ChActive", "ChInactive", "FbookEmployee", "CmNew", "CmExport",
          "CmClose"}},
        {"frmrptEmployeeSummaryList",
         {0, "mnuEmployeeSummary"},
         {"SSTab1", "FbookEmployee", "CmNew", "CmView", "CmExport", "CmClose"}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.window);
        workarea::closeAll();
        l.open();
        QWidget *window = opened(l.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ringOf(window, QString::fromLatin1(l.stops.front())), expected(l.stops));
    }
}

// The salary additions and the bonus entry windows, opened for a new entry from their day lists
// (New): Tab goes round them in the order the clerk reads them, the serial and the date first,
// then the employee, the addition type, the remarks and the amount, the buttons last.
TEST_F(TabRingTest, TheAdditionAndBonusEntriesTabInTheOrderTheyRead)
{
    const struct
    {
        const char *list;
        Opening open;
        const char *entry;
        std::vector<const char *> stops;
    } entries[] = {
        {"frmSalaryAdditionsList",
         {4, nullptr},
         "frmAdditions",
         {"LbSerialNo", "DtDate", "TxEmpCode", "TxSlNo", "TxName", "TxDept", "TxDesignation",
          "TxUnit", "TxCompany", "TxAdditionCode", "TxAddition", "TxRemarks", "TxAmount", "CmNew",
          "CmCancel"}},
        {"frmBonusFAList",
         {0, "mnuBonusFA"},
         "frmBonusFA",
         {"LbSerialNo", "DtDate", "TxEmpCode", "TxSlNo", "TxName", "TxDept", "TxDesignation",
          "TxUnit", "TxCompany", "TxAdditionCode", "TxAddition", "TxAmount", "CmNew",
          "CmCancel"}},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        workarea::closeAll();
        e.open();
        QWidget *list = opened(e.list);
        ASSERT_NE(list, nullptr);
        clerk::key(list, Qt::Key_F2);
        QWidget *entry = opened(e.entry);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(ringOf(entry, QString::fromLatin1(e.stops.front())), expected(e.stops));
    }
}

// The employee types open as the user groups do: both their boxes are off, and the focus is on
// New, so that Enter starts a new entry.
TEST_F(TabRingTest, TheEmployeeTypesAndTheUserGroupsOpenWithTheFocusOnNew)
{
    const struct
    {
        const char *window;
        const char *menuItem;
    } windows[] = {{"frmEmployeeType", "mnuEmployeeType"}, {"frmUserGroups", "mnuUserGroups"}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        workarea::closeAll();
        workarea::chooseMenuItem(QString::fromLatin1(w.menuItem));
        QWidget *window = opened(w.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(stopName(QApplication::focusWidget()), QStringLiteral("CmNew"));
    }
}

// Every page of the employee form and its older twin in edit mode (the one of an employee opened
// from the list, the other of a new one): Tab goes from the page's tabs through all of the page, in
// the order the clerk reads it, then the buttons that act in edit mode, and round; the deductions
// grid does not keep it, and the society's number, the weekly off (one stop, as a group of options
// is) and Save, Service Book and Cancel are reached.
TEST_F(TabRingTest, TabGoesRoundEveryPageOfTheEmployeeFormsInEditMode)
{
    const QStringList personal =
        expected({"TxAddress1", "TxAddress2",  "TxAddress3",     "TxPinCode",       "TxPhone",
                  "TxMobile",   "TxPAddress1", "TxPAddress2",    "TxPAddress3",     "TxPPinCode",
                  "TxPPhone",   "TxPMobile",   "TxEContactname", "TxERelationship", "TxEAddress",
                  "TxEPhone",   "TxEMobile",   "CmMStatus",      "TxFatherName",    "TxMotherName",
                  "TxSpouse",   "TxChild1",    "TxChild2",       "TxChild3"});
    const QStringList qualifications = expected({"GrQual"});
    const QStringList payAndGrids =
        expected({"TxPanNo", "TxBankAcNo", "ChPF", "TxPFLimit", "TxPFAcNo", "TXESINo", "ChPension",
                  "TxBasicPay", "TxDA", "TxInterimRelief", "TxPerformancAllowance", "GrAdditions",
                  "ChEmpEsiFlag", "ChAddPFFlag", "TxAdditionalPFRate", "ChEmplrEsiFlag",
                  "ChWelfare", "ChLWFund", "GrDeductions"});
    const QStringList editButtons = expected({"CmNew", "CmServiceBook", "CmCancel"});
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
        int editKey;
        std::vector<QStringList> pages;
    } forms[] = {
        {"frmEmployee",
         openEmployee,
         Qt::Key_F3,
         {expected(
              {"TxCode",        "TxEmpCodeChar", "TxEmpCode",   "TxName",           "TxDeptCode",
               "TxDeptName",    "TxDesigCode",   "TxDesigName", "TxUnitCode",       "TxUnitName",
               "TxCompCode",    "TxCompName",    "TxClass",     "TxEmpType",        "TxGroup",
               "CmGender",      "TxBloodGroup",  "Txemail",     "TxAlternateEMail", "TxSalaryScale",
               "TxWorkTime",    "DtDob",         "DtDoj",       "TxProductCode",    "CbCategory",
               "CmUploadImage", "CmEnrollFP",    "CmUpdate"}),
          personal, qualifications, payAndGrids + expected({"TxMembershipNo", "ChSun"})}},
        {"frmEmployee2",
         [] { return platform::Windows::showByName(QStringLiteral("frmEmployee2")); },
         Qt::Key_F2,
         {expected(
              {"TxCode",     "TxEmpCodeChar",    "TxEmpCode",     "TxName",        "TxDeptCode",
               "TxDeptName", "TxDesigCode",      "TxDesigName",   "TxUnitCode",    "TxUnitName",
               "TxCompCode", "TxCompName",       "TxEmpType",     "TxClass",       "TxGroup",
               "CbCategory", "CmGender",         "TxBloodGroup",  "TxSalaryScale", "DtScale",
               "TxWorkTime", "TxProductCode",    "DtDob",         "TxAge",         "DtDoj",
               "Txemail",    "TxAlternateEMail", "CmUploadImage", "CmEnrollFP",    "CmUpdate"}),
          personal, qualifications, payAndGrids + expected({"ChMon", "TxMembershipNo"})}},
    };
    addSampleEmployee();
    for (const auto &f : forms) {
        SCOPED_TRACE(f.name);
        workarea::closeAll();
        f.open();
        QWidget *form = opened(f.name);
        ASSERT_NE(form, nullptr);
        clerk::key(form, f.editKey);
        auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        ASSERT_EQ(tabs->count(), int(f.pages.size()));
        for (int page = 0; page < tabs->count(); ++page) {
            SCOPED_TRACE(page);
            clerk::click(tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
            ASSERT_EQ(tabs->currentIndex(), page);
            // Into the page's first control; a grid at its heading, where a click places no
            // editor.
            const QStringList &stops = f.pages[size_t(page)];
            auto *first = form->findChild<QWidget *>(stops.front());
            auto *grid = qobject_cast<platform::FlexGrid *>(first);
            clerk::click(grid ? grid->horizontalHeader() : first);
            ASSERT_TRUE(first->hasFocus());
            EXPECT_EQ(ringOf(form, QStringLiteral("SSTab1")),
                      QStringList{QStringLiteral("SSTab1")} + stops + editButtons);
        }
    }
}

// A click on the heading row of a sheet or a grid puts the clerk in it as Tab does: the arrow keys
// move between its cells, and one Tab leaves it for the window's next control.
TEST_F(TabRingTest, AClickOnAHeadingLeavesTheArrowsMovingAndOneTabLeaves)
{
    struct Heading
    {
        const char *control;
        const char *next;
        std::function<QWidget *()> open;
        std::function<void(QWidget *)> click;
        std::function<std::pair<int, int>(QWidget *)> cell;
    };
    const Heading headings[] = {
        {"FbookEmployee", "CmNew", listEmployees,
         [](QWidget *c) { clickCell(static_cast<platform::Sheet *>(c), 1, 3); },
         [](QWidget *c) {
             const auto *sheet = static_cast<platform::Sheet *>(c);
             return std::pair{sheet->currentRow(), sheet->currentCol()};
         }},
        {"GrQual", "CmNew",
         [] {
             QWidget *form = openEmployee();
             auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
             clerk::click(tabs->tabBar(), tabs->tabBar()->tabRect(2).center());
             return form;
         },
         [](QWidget *c) { clerk::click(static_cast<platform::FlexGrid *>(c)->horizontalHeader()); },
         [](QWidget *c) {
             const auto *grid = static_cast<platform::FlexGrid *>(c);
             return std::pair{grid->row(), grid->col()};
         }},
    };
    addSampleEmployee();
    for (const Heading &h : headings) {
        SCOPED_TRACE(h.control);
        workarea::closeAll();
        QWidget *window = h.open();
        ASSERT_NE(window, nullptr);
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(h.control));
        h.click(control);
        EXPECT_EQ(stopName(QApplication::focusWidget()), QString::fromLatin1(h.control));
        const auto [row, col] = h.cell(control);
        clerk::key(window, Qt::Key_Down);
        const auto [below, at] = h.cell(control);
        EXPECT_GT(below, row);
        clerk::key(window, Qt::Key_Right);
        EXPECT_EQ(h.cell(control).first, below);
        EXPECT_GT(h.cell(control).second, at);
        clerk::key(window, Qt::Key_Tab);
        EXPECT_EQ(stopName(QApplication::focusWidget()), QString::fromLatin1(h.next));
    }
}

// Every window of the program, opened in the work area: Tab goes round it and Shift+Tab back,
// every control that takes the focus is on the ring, and the ring follows the window's reading
// order, but where a window keeps an order of its own.
TEST_F(TabRingTest, EveryWindowsTabGoesRoundInReadingOrder)
{
    const QStringList windows = platform::Windows::registeredNames();
    for (const QString &name : windows) {
        SCOPED_TRACE(name.toStdString());
        workarea::closeAll();
        workarea::mainWindow();
        QWidget *window = platform::Windows::showByName(name);
        if (window && !qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            // A window of its own outside the work area, whose ring the window system keeps.
            platform::unloadWindow(window);
            continue;
        }
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(clerk::activate(window));
        // The clerk comes into a window that opens without a control holding the focus by Tab.
        if (!window->isAncestorOf(QApplication::focusWidget()))
            clerk::key(window, Qt::Key_Tab);
        ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        const QStringList ring = ringOf(window);
        if (window->property(platform::kOwnTabOrder).toBool())
            continue;
        QStringList reading;
        for (const QWidget *c : platform::readingOrder(window)) {
            if (platform::takesTabFocus(c))
                reading << stopName(c);
        }
        const qsizetype first = reading.indexOf(ring.front());
        EXPECT_EQ(ring, reading.mid(first) + reading.mid(0, first));
    }
}
