/*
 * Runs the day-by-day attendance report and opens the present mark for an absent day. Show checks
 * the period, the employee box and the unit, designation and department filters, then builds a
 * DayByDayFilter from them. It queries the report and writes it to the sheet. Writing the report
 * returns the absent days keyed by sheet row, and that map is what a double-click uses. The
 * double-click passes the employee serial through the session's PassCode to look the employee up,
 * then hands the name, serial and day to frmMissingUpdate. BuildReportHeader redraws the headings
 * and empties the map together, so the sheet and the map stay in step.
 */
#include "frmMissingList.h"

#include "attendance/daybyday.h"
#include "attendance/ui/frmMissingUpdate.h"
#include "platform/ui/gridform.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/lookupbox.h"
#include "shell/ui/procedures_ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Missing Entries List");
const QString kCompleted = QStringLiteral("Report Generation Completed!");
const QString kExportName = QStringLiteral("Employee List");

} // namespace

frmMissingList::frmMissingList(QWidget *parent)
    : QWidget(parent)
    , m_filters(this)
{
    setObjectName(QStringLiteral("frmMissingList"));
    setWindowTitle(kCaption);

    TxEmpCode = platform::makeNamed<QLineEdit>(this, "TxEmpCode");
    LbName = new QLabel(this);
    LbName->setObjectName(QStringLiteral("LbName"));
    LbName->setFrameShape(QFrame::StyledPanel);
    LbName->setMinimumWidth(200);
    LbSerialNo = new QLabel(this);
    LbSerialNo->setObjectName(QStringLiteral("LbSerialNo"));
    LbSerialNo->setFrameShape(QFrame::StyledPanel);
    LbSerialNo->setMinimumWidth(110);
    CmShow = platform::makeNamed<QPushButton>(this, "CmShow", QStringLiteral("Show"));
    CmExport = platform::makeNamed<QPushButton>(this, "CmExport", QStringLiteral("Export"));
    CmClose = platform::makeNamed<QPushButton>(this, "CmClose", QStringLiteral("Close"));
    FbEmployee = new platform::Sheet(this);
    FbEmployee->setObjectName(QStringLiteral("FbEmployee"));

    QGridLayout *filters = m_filters.grid;
    platform::addLabelled(filters, 2, 0, QStringLiteral("Employee"), TxEmpCode);
    filters->addWidget(LbName, 2, 3, 1, 2);
    filters->addWidget(LbSerialNo, 2, 5);
    auto *page = new QVBoxLayout(this);
    page->addLayout(filters);
    page->addWidget(FbEmployee, 1);
    page->addLayout(platform::buttonRow({CmShow, CmExport}, {CmClose}));
    resize(760, 600);

    // The employees of every company, active or not, by displayed code.
    m_employee = new shell::ui::EmployeeCodeBox(
        TxEmpCode, {.name = LbName, .serial = LbSerialNo}, attendance::dayByDayEmployees());
    platform::selectAllOnFocus(TxEmpCode);
    // Enter walks from the employee code through both dates to Show, so a report can be run from
    // the keyboard alone.
    platform::enterMovesAlong({TxEmpCode, m_filters.DtFrom, m_filters.DtTo, CmShow});
    connect(CmShow, &QPushButton::clicked, this, &frmMissingList::ShowAttendanceReport);
    connect(CmExport, &QPushButton::clicked, this, &frmMissingList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    // Only the row matters for a double-click; the column is ignored.
    connect(FbEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int) { openMark(row); });

    mdlTarvelo::CenterForm(this);
    // Draws the headings at construction, so the sheet is laid out before the first Show.
    BuildReportHeader();
}

void frmMissingList::BuildReportHeader()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    attendance::writeDayByDayHeadings(FbEmployee->worksheet(), s.CompName, s.UnitName,
                                      shell::organisationName());
    // Emptying the map here means no row can open a mark until a new report has been written.
    m_absentDays.clear();
}

void frmMissingList::ShowAttendanceReport()
{
    // The period is checked first, and the boxes are taken only when it is in order. Any refusal
    // returns before the sheet or the map is touched.
    if (!platform::periodInOrder(m_filters.DtFrom, m_filters.DtTo) || !m_employee->take()
        || !m_filters.take())
        return;
    // Redraws the headings and empties the map before the query. If the query then fails, no row
    // can open a mark.
    BuildReportHeader();
    const attendance::ui::RegisterFilters::Codes codes = m_filters.codes();
    attendance::DayByDayFilter filter;
    filter.from = m_filters.DtFrom->date();
    filter.to = m_filters.DtTo->date();
    // With the code box empty, no serial is set, so every employee who passes the other filters is
    // reported. The serial is read from the label that the lookup filled.
    if (!TxEmpCode->text().isEmpty())
        filter.employeeSerial = LbSerialNo->text().trimmed();
    filter.unitCode = codes.unit;
    filter.desigCode = codes.designation;
    filter.deptCode = codes.department;
    if (!platform::showingErrors([&] {
            const auto report = attendance::dayByDayReport(mdlTarvelo::Conn(), filter);
            // The map is assigned only when the report is written without error.
            m_absentDays = attendance::writeDayByDayReport(FbEmployee->worksheet(), report);
        }))
        return;
    // showingErrors has already shown any failure, so this message appears only after a report has
    // been written.
    platform::inform(kCompleted);
}

// Only an absent day opens the mark.
void frmMissingList::openMark(int row)
{
    const auto absent = m_absentDays.find(row);
    if (absent == m_absentDays.end())
        return;
    auto &s = mdlTarvelo::session();
    // The serial travels through PassCode for the lookup. Every path out below clears it: a query
    // error, no employee found, or the window opened.
    s.PassCode = absent->second.serial;
    std::optional<attendance::MarkEmployee> employee;
    try {
        employee = attendance::markEmployee(mdlTarvelo::Conn(), s.PassCode);
    } catch (const platform::DbError &e) {
        s.PassCode.clear();
        platform::inform(e.text());
        return;
    }
    // When no employee comes back, nothing opens.
    if (employee) {
        auto *mark = platform::Windows::show<frmMissingUpdate>();
        // The serial is passed as the code, and the employee row's own serial alongside it.
        mark->setDay(s.PassCode, employee->name, employee->serial, absent->second.day);
    }
    s.PassCode.clear();
}

void frmMissingList::CmExport_Click()
{
    // The serials beyond the fourth column stay out of the file.
    FbEmployee->worksheet().setMaxCols(4);
    platform::ExportSheet(*FbEmployee, kExportName, kExportName, false);
}
