/*
 * Builds the leave list window: period pickers, an employee code box whose EmployeeCodeBox fills
 * the name, department, designation, unit, company and serial labels, and a Sheet with the columns
 * of attendance::leaveListColumns. Search and the list-refresh key handler both call
 * FillLeaveList: a non-empty argument narrows the list to the code box's employee, while an empty
 * one lists every entry. A double-click reads the row's code and serial and hands them to
 * openLeaveEntry. New brings up frmLeaveMaster and starts an entry there unless one is already
 * being typed.
 */
#include "frmLeaveList.h"

#include "attendance/leavelist.h"
#include "attendance/ui/frmLeaveMaster.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/gridform.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/procedures_ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Leave List");

// A framed label with room for at least 120 pixels, showing a value the employee lookup fills in.
QLabel *shownValue(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(120);
    return label;
}

const std::vector<platform::ListColumn> &listColumns()
{
    // Built once on the first call, with C++ guaranteeing a single initialisation; every later
    // call returns the same vector, so setUpList and fillList always agree on the columns.
    static const std::vector<platform::ListColumn> columns = [] {
        std::vector<platform::ListColumn> all;
        for (const attendance::LeaveListColumn &c : attendance::leaveListColumns())
            all.push_back({c.heading, c.width});
        return all;
    }();
    return columns;
}

} // namespace

frmLeaveList::frmLeaveList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLeaveList"));
    setWindowTitle(kCaption);

    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"));
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"));
    TxEmpCode = new QLineEdit(this);
    TxEmpCode->setObjectName(QStringLiteral("TxEmpCode"));
    LbName = shownValue(this, "LbName");
    LbDept = shownValue(this, "LbDept");
    LbDesig = shownValue(this, "LbDesig");
    LbUnit = shownValue(this, "LbUnit");
    LbCompany = shownValue(this, "LbCompany");
    LbSerialNo = shownValue(this, "LbSerialNo");
    CmSearch = platform::makeNamed<QPushButton>(this, "CmSearch", QStringLiteral("Search"));
    CmNew = platform::makeNamed<QPushButton>(this, "CmNew", QStringLiteral("New - F2"));
    CmView = platform::makeNamed<QPushButton>(this, "CmView", QStringLiteral("View - F3"));
    Command2 = platform::makeNamed<QPushButton>(this, "Command2", QStringLiteral("Delete - F6"));
    CmExport = platform::makeNamed<QPushButton>(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = platform::makeNamed<QPushButton>(this, "CmClose", QStringLiteral("Close - F9"));
    FbLeave = new platform::Sheet(this);
    FbLeave->setObjectName(QStringLiteral("FbLeave"));

    auto *filters = new QGridLayout;
    platform::addLabelled(filters, 0, 0, QStringLiteral("From"), DtFrom);
    platform::addLabelled(filters, 0, 2, QStringLiteral("To"), DtTo);
    platform::addLabelled(filters, 0, 4, QStringLiteral("Code"), TxEmpCode);
    filters->addWidget(CmSearch, 0, 6);
    platform::addLabelled(filters, 1, 0, QStringLiteral("Name"), LbName);
    platform::addLabelled(filters, 1, 2, QStringLiteral("Department"), LbDept);
    platform::addLabelled(filters, 1, 4, QStringLiteral("Designation"), LbDesig);
    platform::addLabelled(filters, 2, 0, QStringLiteral("Unit"), LbUnit);
    platform::addLabelled(filters, 2, 2, QStringLiteral("Company"), LbCompany);
    platform::addLabelled(filters, 2, 4, QStringLiteral("Serial No"), LbSerialNo);
    // Only the odd columns stretch, so extra width goes to them while the even columns keep their
    // natural width.
    for (int col : {1, 3, 5})
        filters->setColumnStretch(col, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, kCaption));
    page->addLayout(filters);
    page->addWidget(FbLeave, 1);
    page->addLayout(platform::buttonRow({CmNew, CmView, Command2, CmExport}, {CmClose}));
    resize(1000, 560);

    // The employee labels belong to the code the lookup chose.
    new shell::ui::EmployeeCodeBox(
        TxEmpCode, {LbName, LbDesig, LbDept, LbUnit, LbCompany, LbSerialNo},
        shell::listedEmployees(shell::Listed::Active, shell::ListedBy::Code));
    // The text is passed only so that FillLeaveList can test it for emptiness; a blank code box
    // therefore lists every employee.
    connect(CmSearch, &QPushButton::clicked, this,
            [this] { FillLeaveList(TxEmpCode->text()); });
    connect(CmNew, &QPushButton::clicked, this, &frmLeaveList::CmNew_Click);
    connect(CmExport, &QPushButton::clicked, this, &frmLeaveList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    // The column is ignored: any cell of a row opens that row's entry.
    connect(FbLeave, &platform::Sheet::dblClicked, this, [this](int row, int) { openEntry(row); });
    // F5 lists every employee's entries, whatever the code box holds.
    platform::listKeys(
        this, [this] { CmNew_Click(); }, [this] { FillLeaveList(QString()); },
        [this] { platform::unloadWindow(this); });

    mdlTarvelo::CenterForm(this);
    // The columns are laid out now, and the list stays empty until Search or the refresh key.
    platform::setUpList(FbLeave, listColumns(), platform::Frozen::None);
}

void frmLeaveList::FillLeaveList(const QString &given)
{
    // A From after To is refused here, before any query, and the rows already listed stay.
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    std::vector<attendance::LeaveListRow> rows;
    if (!platform::showingErrors([&] {
            // Only the emptiness of `given` is used; the filter is the code box's current text,
            // and std::nullopt asks for every employee.
            rows = attendance::leaveList(
                mdlTarvelo::Conn(), DtFrom->date(), DtTo->date(),
                given.isEmpty() ? std::nullopt : std::optional<QString>(TxEmpCode->text()));
        }))
        return;
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    // Numbers start at 1 through the pre-increment: the first row is 1 and the third is 3.
    int number = 0;
    for (const attendance::LeaveListRow &row : rows)
        texts.push_back(attendance::leaveListTexts(row, ++number));
    platform::fillList(FbLeave, listColumns(), texts);
}

void frmLeaveList::openEntry(int row)
{
    // A listRow result of 0, or a row whose column 1 is blank, carries no entry, so the
    // double-click does nothing.
    const int entry = platform::listRow(FbLeave, row);
    if (entry == 0 || FbLeave->text(entry, 1).isEmpty())
        return;
    // openLeaveEntry reuses an open leave window or passes the code and serial to a new one.
    openLeaveEntry(FbLeave->text(entry, attendance::kListCodeColumn),
                   FbLeave->text(entry, attendance::kListSerialColumn));
}

void frmLeaveList::CmNew_Click()
{
    // show returns the leave window, so its state can be checked before New is pressed on it.
    auto *window = platform::Windows::show<frmLeaveMaster>();
    // An entry being typed is kept: New here must not save it.
    if (!window->entering())
        window->CmNew_Click();
}

void frmLeaveList::CmExport_Click()
{
    // The file name comes from the caption and the session's unit code.
    platform::exportQuietly(*FbLeave,
                            platform::captionFileName(kCaption, mdlTarvelo::session().UnitCode));
}
