/*
 * Builds the main MDI window from two tables: kMenus, walked in order into the menu bar, and
 * kButtons, made into the toolbar. Each item's object name keys its QAction (m_items), its path of
 * names from the bar down (m_paths) and an optional handler (m_handlers). buildMenus fills the
 * handlers for items that name a window, and connectHandlers must run after it so that its entries
 * replace those of the same name. Menu clicks, toolbar buttons and refusing shortcuts all go
 * through runMenuItem, which drops created-hidden items, tests the path's rights for the session
 * user and then runs the handler. applyMenuRights runs at construction and on every activation.
 */
#include "frmMain.h"

#include "frmChangeCompany.h"
#include "frmSwitch.h"
#include "imgicon32.h"
#include "pictures.h"
#include "programend.h"

#include "platform/ui/areafocus.h"
#include "platform/ui/desktop.h"
#include "platform/ui/imagelist.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

using namespace platform;
using shell::rights::Right;

namespace {

// Messages passed exactly as written to refuse and inform, trailing spaces included.
const QString kNotAllowed = QStringLiteral("You are not allowed to perform this task.    ");
const QString kCloseAllForms = QStringLiteral("Close All forms and try again!!!!");

// A Menu becomes a bar menu or a submenu, a Separator becomes a line, and an Item becomes an
// action that runs through runMenuItem.
enum class Kind { Menu, Item, Separator };

// The menu bar in display order. Level 0 is a menu of the bar, level 1 its items and
// level 2 the items of a submenu. Hidden entries are created invisible and nothing
// shows them. `window` is the name of the window the item opens (registered by the
// subsystem that builds it).
struct MenuEntry
{
    // The object name: the key of m_items, m_paths and m_handlers, and the step used in every
    // path.
    const char *name;
    const char *caption;
    // An entry goes into the last Menu seen one level up. A Menu must therefore precede its
    // entries, and only Menu entries may be at level 0.
    int level;
    Kind kind;
    const char *window = nullptr;
    bool hidden = false;
    const char *shortcut = nullptr;
};

// Items with no window here (Update Software, Change Company, Change Unit and the Window items)
// get their handlers from connectHandlers. The items of the hidden Window and Bio Metric menus
// count as created hidden through their path.
const MenuEntry kMenus[] = {
    {"mnuMasterS", "Master", 0, Kind::Menu},
    {"mnuMasterSettings", "Master Settings", 1, Kind::Item, "frmMaster"},
    {"mnuMasterSettingsDash", "-", 1, Kind::Separator},
    {"mnuEmpMaster", "Employee Master", 1, Kind::Item, "frmEmployeeList2"},
    {"mnuDepartment", "Department", 1, Kind::Item, "frmDepartmentMaster"},
    {"mnuDesignation", "Designation", 1, Kind::Item, "frmDesignation"},
    {"mnuEmployeeType", "Employee Type", 1, Kind::Item, "frmEmployeeType"},
    {"mnuEmployeeGroup", "Employee  Group", 1, Kind::Item, "frmEmployeeGroup"},
    {"mnuBloodGroup", "Blood Group", 1, Kind::Item, "frmBloodGroup"},
    {"mnuClass", "Class", 1, Kind::Item, "frmClass"},
    {"mnuMasterSettingsDash1", "-", 1, Kind::Separator},
    {"mnuShiftSettings", "Shift Settings", 1, Kind::Item, "frmShiftSettings"},
    {"mnuLeaveTypes", "Leave Types", 1, Kind::Item, "frmLeaveTypeMaster"},
    {"mnuHolidayMaster", "Holiday Master", 1, Kind::Item, "frmHoliday"},
    {"mnuSalaryScale", "Salary Scale", 1, Kind::Item, "frmSalaryScale"},
    {"mnuOtherAllowance", "Other Allowance Master", 1, Kind::Item, "frmOtherAllowance"},

    {"mnuTrans", "Transaction", 0, Kind::Menu},
    {"mnuAttendence", "Attendence", 1, Kind::Item, "frmAttendence", true},
    {"mnuTRDash", "-", 1, Kind::Separator, nullptr, true},
    {"mnuLeave", "Leave", 1, Kind::Item, "frmLeaveList"},
    {"mnuTRDash1", "-", 1, Kind::Separator},
    {"mnuSalaryAdditions", "Salary Additions", 1, Kind::Item, "frmSalaryAdditionsList"},
    {"mnuSalaryDeductions", "Salary Deductions", 1, Kind::Item, "frmSalaryDeductionsList"},
    {"mnuBonusFA", "Bonus & Festival Allowance", 1, Kind::Item, "frmBonusFAList"},
    {"mnuVoucherPayment", "Voucher Payment", 1, Kind::Item, "frmVoucherPaymentList"},
    {"mnuTRDas2", "-", 1, Kind::Separator},
    {"mnuOvertimeList", "Overtime List", 1, Kind::Item, "frmOvertimeList", true},
    {"mnuNightAllowance", "Night Allowance", 1, Kind::Item, "frmNightAllowanceList"},
    {"mnuFinalize", "Finalize", 1, Kind::Menu},
    {"mnuFinalizeAdditions", "Finalize Additions", 2, Kind::Item, "frmFinalizeAdditions"},
    {"mnuFinalizeDeductions", "Finalize Deductions", 2, Kind::Item, "frmFinalizeDeductions"},
    {"mnuFinNA", "Finalize Night Allowance", 2, Kind::Item, "frmFinalizeNA"},

    {"mnuReports", "Reports", 0, Kind::Menu},
    {"mnuAttendenceSheet", "Attendence Sheet", 1, Kind::Item, "frmAttendenceList", true},
    {"mnuMissingList", "Missing List", 1, Kind::Item, "frmMissingList", true},
    {"mnuRptDash1", "-", 1, Kind::Separator, nullptr, true},
    {"mnuEmployeeList", "Employee List", 1, Kind::Item, "frmrptEmployeeList"},
    {"mnuEmpVoucherList", "Employee Voucher Payment List", 1, Kind::Item,
     "frmrptEmpVoucherPaymentList"},
    {"mnuRptDash2", "-", 1, Kind::Separator},
    {"mnuSalaryReports", "Salary Reports", 1, Kind::Menu},
    {"mnuAdditionsList", "Additions List", 2, Kind::Item, "frmrptSalaryAdditions"},
    {"mnuDeductionList", "Deduction List", 2, Kind::Item, "frmrptSalaryDeductions"},
    {"mnuRptNightAllowance", "Night Allowance", 2, Kind::Item, "frmrptNightAllowance"},
    {"mnuSalarySplitDash", "-", 2, Kind::Separator},
    {"mnuSalarySplitup", "Pay  Split UP", 2, Kind::Item, "frmrptPaySplitup"},
    {"paySplitUpEmp", "Pay Split Up - Employee", 2, Kind::Item, "frmrptPaySplitupEmp"},
    {"mnuSalaryStatement", "Pay Statement", 2, Kind::Item, "frmrptSalarySplitupII"},
    {"mnuBankStatement", "Bank Statement", 2, Kind::Item, "frmrptBankStatement"},
    {"mnuProTaxStatement", "Professional Tax Statement", 2, Kind::Item, "frmrptPTaxStatement"},
    {"mnuPFContrStatement", "PF Contribution Statement", 2, Kind::Item, "frmrptPFContribution"},
    {"mnuSalarySlip", "Pay Slip", 2, Kind::Item, "frmSalarySlip"},
    {"mnuRemunerationSlip", "Remuneration Slip", 2, Kind::Item, "frmAllowanceSlip"},
    {"mnuControl", "Control", 2, Kind::Item, "frmrptControl"},

    {"mnuMis", "MIS Reports", 0, Kind::Menu},
    {"mnuEmployeeSummary", "Employee Summary", 1, Kind::Item, "frmrptEmployeeSummaryList"},

    {"mnuTools", "Tools", 0, Kind::Menu},
    {"mnuUpdateAttendance", "Update Attendance", 1, Kind::Item, "frmUpdateAttendance"},
    {"mnuUpdateLeave", "Update Leave", 1, Kind::Item, "frmUpdateLeave"},
    {"mnuUpdateSoftware", "Update Software", 1, Kind::Item},
    {"mnuToolsDash1", "-", 1, Kind::Separator},
    {"mnuChangeCompany", "Change Company", 1, Kind::Item, nullptr, false, "Ctrl+A"},
    {"mnuToolsDash2", "-", 1, Kind::Separator},
    {"mnuChangeUnit", "Change Unit", 1, Kind::Item, nullptr, false, "Ctrl+N"},

    {"mnuAdmin", "Administration", 0, Kind::Menu},
    {"mnuGenerateSalary", "Generate Salary", 1, Kind::Item, "frmGenerateSalary"},
    {"mnuAdminSep1", "-", 1, Kind::Separator},
    {"mnuCreateUser", "Create User", 1, Kind::Item, "frmUserDetails"},
    {"mnuUserGroups", "User Groups", 1, Kind::Item, "frmUserGroups"},
    {"mnuAdminDash", "-", 1, Kind::Separator},
    {"mnuCUGNos", "CUG Numbers", 1, Kind::Item, "frmCUGBSNL"},

    {"mnuWindow", "Window", 0, Kind::Menu, nullptr, true},
    {"mnuCascade", "Cascade", 1, Kind::Item},
    {"mnuWinDash1", "-", 1, Kind::Separator},
    {"mnuTileHorizontal", "Tile Horizontal", 1, Kind::Item},
    {"mnuWinDash2", "-", 1, Kind::Separator},
    {"mnuTileVertical", "Tile Vertical", 1, Kind::Item},

    {"mnuBioMetric", "Bio Metric", 0, Kind::Menu, nullptr, true},
    {"mnuRestoretoDevice", "Restore to Device", 1, Kind::Item, "frmRestoreESSL"},
};

// The toolbar: button index, text, image, or a separator (no text).
struct ToolButton
{
    // The indexes run 1 to 16 in table order, so a button's index is its position in m_buttons
    // plus one. applyMenuRights relies on this.
    int index;
    const char *text;
    // The number passed to shell::ui::icon.
    int image;
};

// An entry with a null text is a separator, and its image is unused.
const ToolButton kButtons[] = {
    {1, "Employee Master", 1}, {2, nullptr, 0},
    {3, "Leave", 2},           {4, "Salary Addition", 3},
    {5, "Salary Deduction", 4}, {6, nullptr, 0},
    {7, "Overtime", 5},        {8, "Night Allowance", 6},
    {9, nullptr, 0},           {10, "Employee List", 7},
    {11, nullptr, 0},          {12, "Change Company", 8},
    {13, "Update Software", 9}, {14, "Change Unit", 10},
    {15, nullptr, 0},          {16, "Exit", 11},
};

// The toolbar buttons beyond Employee Master and Update Software act as the menu item
// of the same purpose, with its rights; Exit closes the main window.
const QHash<int, QString> &buttonItems()
{
    // Built once. Buttons 1, 13 and 16 are handled directly in tblMain_ButtonClick, and the
    // separators 2, 6, 9, 11 and 15 have no entry.
    static const QHash<int, QString> items = {
        {3, QStringLiteral("mnuLeave")},
        {4, QStringLiteral("mnuSalaryAdditions")},
        {5, QStringLiteral("mnuSalaryDeductions")},
        {7, QStringLiteral("mnuOvertimeList")},
        {8, QStringLiteral("mnuNightAllowance")},
        {10, QStringLiteral("mnuEmployeeList")},
        {12, QStringLiteral("mnuChangeCompany")},
        {14, QStringLiteral("mnuChangeUnit")},
    };
    return items;
}

// The MDI client area with the program's background.
class MainArea : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The whole viewport is painted with the program's background instead of the area's
        // default fill.
        QPainter p(viewport());
        shell::ui::paintMainBackground(p, viewport()->rect());
    }
};

// A QPointer is cleared when the window is destroyed. After that, existing returns nullptr and
// instance builds a new window.
QPointer<frmMain> g_main;

} // namespace

frmMain *frmMain::instance()
{
    // The window is created without a parent and left hidden; showFirstTime shows it.
    if (!g_main)
        g_main = new frmMain();
    return g_main;
}

frmMain *frmMain::existing()
{
    return g_main;
}

frmMain::frmMain(QWidget *parent)
    : MainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(shell::ui::icon(1));
    // The report windows' tick lists take their pictures from this image list.
    platform::ImageList::install(&shell::ui::icon);

    m_area = new MainArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    new platform::AreaFocus(m_area);
    // buildToolbar must run before applyMenuRights, which indexes m_buttons.
    buildMenus();
    buildToolbar();
    buildStatus();

    connectHandlers();

    // The destructor clears this registration only while it is still this window's area.
    Windows::setArea(m_area);
    resize(1100, 720);
    // This reads the session's user, so the session must be set before the first instance is made.
    applyMenuRights();
}

frmMain::~frmMain()
{
    if (Windows::area() == m_area)
        Windows::setArea(nullptr);
}

void frmMain::buildMenus()
{
    // The latest menu opened at each level. A Menu may therefore be at level 0 to 2, and other
    // entries at level 1 to 3.
    QMenu *menus[3] = {nullptr, nullptr, nullptr};
    QStringList path;
    for (const MenuEntry &e : kMenus) {
        const QString name = QString::fromLatin1(e.name);
        // The captions carry no access keys: an ampersand is shown as it is.
        const QString caption = QString::fromUtf8(e.caption).replace(
            QLatin1Char('&'), QStringLiteral("&&"));
        // The path is cut to the entry's level and the entry is then appended. Example: after
        // mnuTrans (0) and mnuFinalize (1), mnuFinalizeAdditions at level 2 keeps [mnuTrans,
        // mnuFinalize] and becomes [mnuTrans, mnuFinalize, mnuFinalizeAdditions].
        path = path.mid(0, e.level);
        QAction *action = nullptr;
        if (e.kind == Kind::Menu) {
            QMenu *menu = e.level == 0 ? menuBar()->addMenu(caption)
                                       : menus[e.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            // A separator shows where the menu puts it, also at the end of a cut-down menu.
            menu->setSeparatorsCollapsible(false);
            menus[e.level] = menu;
            action = menu->menuAction();
        } else if (e.kind == Kind::Separator) {
            action = menus[e.level - 1]->addSeparator();
        } else {
            action = menus[e.level - 1]->addAction(caption);
            if (e.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            if (e.window) {
                const QString window = QString::fromLatin1(e.window);
                // The window name is captured by value. connectHandlers may replace this handler
                // with one that tests a right first.
                m_handlers.insert(name, [this, window] { showWindow(window); });
            }
            // Every item is connected, including those without a handler. Those only go through
            // the hidden and rights tests.
            connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
        }
        action->setObjectName(name);
        if (e.hidden) {
            action->setVisible(false);
            // The property keeps the item hidden for good. applyMenuRights skips it, and
            // createdHidden reads it for every step of a path.
            action->setProperty("createdHidden", true);
        }
        // Separators and menus are registered too, so they get paths and can be hidden by the
        // user's list.
        m_items.insert(name, action);
        path.append(name);
        m_paths.insert(name, path);
    }
}

void frmMain::buildToolbar()
{
    // The toolbar cannot be moved, floated or switched off from its context menu.
    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("tblMain"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(shell::ui::kImageSize, shell::ui::kImageSize));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->toggleViewAction()->setEnabled(false);
    for (const ToolButton &b : kButtons) {
        QAction *action = nullptr;
        if (!b.text) {
            action = m_toolbar->addSeparator();
        } else {
            action = m_toolbar->addAction(shell::ui::icon(b.image), QString::fromUtf8(b.text));
            const int index = b.index;
            connect(action, &QAction::triggered, this,
                    [this, index] { tblMain_ButtonClick(index); });
        }
        action->setObjectName(QStringLiteral("tblMainButton%1").arg(b.index));
        // Separators are appended too, so the position in the list stays the button's index minus
        // one.
        m_buttons.append(action);
    }
}

void frmMain::buildStatus()
{
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LbStatus"));
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(true);
}

void frmMain::connectHandlers()
{
    // These checks come after runMenuItem's path test. Update Leave refuses aloud, while the
    // others do nothing when the right is missing.
    m_handlers.insert(QStringLiteral("mnuUpdateAttendance"), [this] {
        if (shell::rights::allowed(Right::UpdateAttendance))
            showWindow(QStringLiteral("frmUpdateAttendance"));
    });
    m_handlers.insert(QStringLiteral("mnuUpdateLeave"), [this] {
        if (!shell::rights::allowed(Right::UpdateLeave)) {
            refuse(kNotAllowed);
            return;
        }
        showWindow(QStringLiteral("frmUpdateLeave"));
    });
    m_handlers.insert(QStringLiteral("mnuCreateUser"), [this] {
        if (shell::rights::allowed(Right::CreateUser))
            showWindow(QStringLiteral("frmUserDetails"));
    });
    m_handlers.insert(QStringLiteral("mnuRestoretoDevice"), [this] {
        if (shell::rights::allowed(Right::RestoreToDevice))
            showWindow(QStringLiteral("frmRestoreESSL"));
    });
    m_handlers.insert(QStringLiteral("mnuUpdateSoftware"), [this] { updateSoftware(); });
    m_handlers.insert(QStringLiteral("mnuChangeCompany"), [this] { changeCompany(); });
    m_handlers.insert(QStringLiteral("mnuChangeUnit"), [this] { changeUnit(); });
    // The Arrange codes are 0 cascade, 1 one above the other, and 2 side by side.
    m_handlers.insert(QStringLiteral("mnuCascade"), [this] { Arrange(0); });
    m_handlers.insert(QStringLiteral("mnuTileHorizontal"), [this] { Arrange(1); });
    m_handlers.insert(QStringLiteral("mnuTileVertical"), [this] { Arrange(2); });
}

QAction *frmMain::menuItem(const QString &name) const
{
    return m_items.value(name);
}

bool frmMain::createdHidden(const QString &name) const
{
    const QStringList path = m_paths.value(name);
    // An unknown name has an empty path and counts as not hidden. Example: mnuCascade's path is
    // [mnuWindow, mnuCascade], and mnuWindow is created hidden, so the result is true.
    return std::any_of(path.begin(), path.end(), [this](const QString &step) {
        return m_items.value(step)->property("createdHidden").toBool();
    });
}

void frmMain::runMenuItem(const QString &name)
{
    // An item that the menus never offer cannot be chosen by a shortcut either.
    if (createdHidden(name))
        return;
    // The rights are tested on the whole path, so the same refusal shows whether the item came
    // from the menu, a toolbar button or a shortcut.
    if (!shell::rights::menuItemAllowed(m_paths.value(name),
                                        mdlTarvelo::session().userIdNumber())) {
        refuse(kNotAllowed);
        return;
    }
    const auto handler = m_handlers.constFind(name);
    // An item without a handler does nothing once it has passed the tests.
    if (handler != m_handlers.constEnd())
        (*handler)();
}

void frmMain::tblMain_ButtonClick(int index)
{
    switch (index) {
    case 1:
        showWindow(QStringLiteral("frmEmployeeList2"));
        return;
    case 13:
        updateSoftware();
        return;
    case 16:
        close();
        return;
    default:
        break;
    }
    // A separator's index, or one outside 1 to 16, maps to no item and does nothing.
    const QString item = buttonItems().value(index);
    if (!item.isEmpty())
        runMenuItem(item);
}

void frmMain::applyMenuRights()
{
    const int user = mdlTarvelo::session().userIdNumber();
    const QStringList hidden = shell::rights::hiddenMenuItems(user);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        // Created-hidden items are never touched, so a user's rights can hide entries but never
        // show those.
        if (!it.value()->property("createdHidden").toBool())
            it.value()->setVisible(!hidden.contains(it.key()));
    }
    // A button that acts as a menu item the menus do not offer, hidden from everyone or from
    // this user, would do nothing or refuse: it shows that it does not act.
    for (auto it = buttonItems().cbegin(); it != buttonItems().cend(); ++it) {
        const QString &item = it.value();
        // Example: button 7 maps to mnuOvertimeList, which is created hidden, so it is disabled
        // for every user.
        m_buttons.at(it.key() - 1)->setEnabled(
            !createdHidden(item) && shell::rights::menuItemAllowed(m_paths.value(item), user));
    }
    // A hidden menu takes its items' shortcuts with it. The keys of the items the user
    // may not use are refused aloud, not ignored.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QString &name = it.key();
        const QKeySequence keys = it.value()->shortcut();
        // Items with no keys, or whose keys already have a refusing shortcut, or that the user may
        // use are skipped. Each item therefore gets at most one extra QShortcut over all
        // activations.
        if (keys.isEmpty() || m_refusedShortcuts.contains(name)
            || shell::rights::menuItemAllowed(m_paths.value(name), user)) {
            continue;
        }
        auto *shortcut = new QShortcut(keys, this);
        // The shortcut runs runMenuItem, whose rights test shows the refusal.
        connect(shortcut, &QShortcut::activated, this, [this, name] { runMenuItem(name); });
        m_refusedShortcuts.insert(name);
    }
}

int frmMain::loadedWindowCount() const
{
    // The sub-windows and the visible top-level windows are counted once each. Example: two MDI
    // windows and one dialog give 1 + 3 = 4.
    QSet<const QWidget *> loaded;
    for (const QMdiSubWindow *sub : m_area->subWindowList())
        loaded.insert(sub);
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        // The main window itself, hidden windows, menus, popups, tool tips and the desktop are not
        // counted.
        if (w == this || !w->isVisible() || qobject_cast<const QMenu *>(w))
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        loaded.insert(w);
    }
    return 1 + int(loaded.size());
}

void frmMain::showWindow(const QString &name)
{
    Windows::showByName(name);
}

void frmMain::changeCompany()
{
    // Any other loaded window blocks the change, so the company is changed with only the main
    // window open.
    if (loadedWindowCount() > 1) {
        inform(kCloseAllForms);
        return;
    }
    frmChangeCompany::showChoice(*this);
}

void frmMain::changeUnit()
{
    if (loadedWindowCount() > 1) {
        inform(kCloseAllForms);
        return;
    }
    Windows::show<frmSwitch>();
}

void frmMain::updateSoftware()
{
    // The update page is opened for the session's server, and then the program ends.
    Desktop::instance().openUrl(shell::updatePageFor(mdlTarvelo::session().ServerIP));
    shell::ui::End();
}

void frmMain::Arrange(int how)
{
    // Any code other than 0 or 1 tiles the windows side by side.
    if (how == 0) {
        m_area->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : m_area->subWindowList()) {
        // Minimised and hidden windows keep their place and are left out of the share.
        if (!w->isMinimized() && w->isVisible())
            windows.append(w);
    }
    if (windows.isEmpty())
        return;
    const QRect area = m_area->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        if (how == 1) {
            // Horizontal: one above the other, each the full width.
            const int h = area.height() / n;
            windows[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            windows[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void frmMain::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    refreshStatus();
}

void frmMain::refreshStatus()
{
    const auto &s = mdlTarvelo::session();
    // For example: "  Company   |   Unit   |   User", with the user name's spaces trimmed.
    m_status->setText(QStringLiteral("  %1   |   %2   |   %3")
                          .arg(s.CompName, s.UnitName, s.UserName.trimmed()));
}

void frmMain::showFirstTime()
{
    // Only the first showing sets the geometry and maximises. Later calls just raise and activate.
    if (!isVisible()) {
        // Maximised; the geometry too, for a desktop whose window manager ignores the state.
        if (const QScreen *s = screen())
            setGeometry(s->availableGeometry());
        showMaximized();
    }
    raise();
    activateWindow();
}

// Static pass-throughs, so that other windows reach the images, the save dialog and the export
// folder through frmMain.
QIcon frmMain::ImgIcon32(int index)
{
    return shell::ui::icon(index);
}

QIcon frmMain::tickIcon(int value)
{
    return shell::ui::tickIcon(value);
}

std::optional<QString> frmMain::CDMain(const SaveRequest &request)
{
    return Prompts::instance().saveFile(request);
}

QString frmMain::ExcelFilesFolder()
{
    return platform::excelFilesFolder();
}

bool frmMain::event(QEvent *event)
{
    // The rights are applied again each time the window becomes active, so they follow the current
    // session user.
    if (event->type() == QEvent::WindowActivate)
        applyMenuRights();
    return MainWindow::event(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Each child window closes in its own way; one that stays open keeps the program.
    m_area->closeAllSubWindows();
    // A sub-window that refused to close stays in the list, and the main window then stays open.
    if (!m_area->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}
