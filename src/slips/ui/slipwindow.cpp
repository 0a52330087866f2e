/*
 * Implements the one window behind the pay slip and the remuneration slip; the SlipWindowKind
 * passed in sets the differences. The constructor makes the boxes and the sheet, lays them out,
 * ties the employee, period and unit lookups to them, and lays out the sheet for the kind. Show
 * checks the dates, the lookup boxes and the period text, then gathers them into a SlipChoice for
 * slips::writeSlips, which fills the sheet. Print and Export both work from whatever the sheet
 * holds at that moment.
 */
#include "slips/ui/slipwindow.h"

#include "slips/slipprint.h"
#include "slips/slipsheet.h"

#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/spooler.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::sampleBox;
using reports::ui::valueLabel;

namespace slips::ui {

namespace {

const QString kHeading = QStringLiteral("Pay Slip For The Month of  ");
const QString kMonthCaption = QStringLiteral("Pay Slip For The Month of ");
const QString kSelectSalaryPeriod = QStringLiteral("Please Select a Salary Period.   ");
const QString kGenerated = QStringLiteral("Pay Slip Generated.   ");
const QString kNothingFound = QStringLiteral("No Salary Details Found for This Selection.   ");
const QString kLabelSample = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
// A company's slips can run past the rows a sheet of an .xls file holds; a unit's fit.
const QString kSlipsTooLong =
    QStringLiteral("Show the slips of one unit at a time to export them.");

// The month a period text ends in, as the slips name it ("April-2026"); empty when the
// text does not end in a date.
QString slipMonth(const QString &periodText)
{
    // The last 11 characters carry the end date. For example, the sample text "30-Sep-2026 To
    // 30-Sep-2026" ends in "30-Sep-2026".
    const QDate last = platform::parseLongDate(periodText.right(11));
    // QLocale::c() keeps the month name in English whatever the system locale is, so 30-Sep-2026
    // gives "September-2026".
    return last.isValid() ? QLocale::c().toString(last, QStringLiteral("MMMM-yyyy")) : QString();
}

} // namespace

SlipWindow::SlipWindow(const SlipWindowKind &kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind.kind)
{
    setObjectName(QString::fromLatin1(kind.objectName));
    setWindowTitle(kind.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    LbName = valueLabel(this, "LbName", kLabelSample);
    LbDesig = valueLabel(this, "LbDesig", kLabelSample);
    LbDept = valueLabel(this, "LbDept", kLabelSample);
    LbUnit = valueLabel(this, "LbUnit", kLabelSample);
    LbCompany = valueLabel(this, "LbCompany", kLabelSample);
    LbSerialNo = valueLabel(this, "LbSerialNo", kLabelSample);
    TxPeriod = sampleBox(this, "TxPeriod", QStringLiteral("30-Sep-2026 To 30-Sep-2026"));
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxUnitCode = sampleBox(this, "TxUnitCode", QStringLiteral("THIRUVANANTHAPURAM"));
    // The unit box takes typing only for a kind with unitTyped set; for any other kind it is
    // read-only.
    TxUnitCode->setReadOnly(!kind.unitTyped);
    FbSalary = new platform::Sheet(this);
    FbSalary->setObjectName(QStringLiteral("FbSalary"));
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmPrint = button(this, "CmPrint", QStringLiteral("Print - F6"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F7"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));

    auto *boxes = new QGridLayout;
    // Each label is parented to the window, so the window owns it.
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    boxes->addWidget(label(QStringLiteral("Emp Code")), 0, 0);
    boxes->addWidget(TxEmpCode, 0, 1);
    boxes->addWidget(label(QStringLiteral("Serial No")), 0, 2);
    boxes->addWidget(LbSerialNo, 0, 3);
    boxes->addWidget(label(QStringLiteral("Company")), 0, 4);
    boxes->addWidget(LbCompany, 0, 5);
    boxes->addWidget(label(QStringLiteral("Name")), 1, 0);
    boxes->addWidget(LbName, 1, 1, 1, 3);
    boxes->addWidget(label(QStringLiteral("Designation")), 1, 4);
    boxes->addWidget(LbDesig, 1, 5);
    boxes->addWidget(label(QStringLiteral("Department")), 2, 0);
    boxes->addWidget(LbDept, 2, 1, 1, 3);
    boxes->addWidget(label(QStringLiteral("Unit")), 2, 4);
    boxes->addWidget(LbUnit, 2, 5);
    // The caption of the period row comes from the kind.
    boxes->addWidget(label(kind.periodLabel), 3, 0);
    boxes->addWidget(TxPeriod, 3, 1, 1, 3);
    boxes->addWidget(label(QStringLiteral("Unit")), 3, 4);
    boxes->addWidget(TxUnitCode, 3, 5);
    auto *pickers = new QHBoxLayout;
    pickers->addWidget(label(QStringLiteral("From")));
    pickers->addWidget(DtFrom);
    pickers->addWidget(label(QStringLiteral("To")));
    pickers->addWidget(DtTo);
    pickers->addStretch(1);
    // The From and To pickers sit under the period box and span the same three columns.
    boxes->addLayout(pickers, 4, 1, 1, 3);
    // The empty column 6 takes all the spare width, so the six used columns keep their sizes.
    boxes->setColumnStretch(6, 1);
    auto *layout = new QVBoxLayout(this);
    if (!kind.title.isEmpty()) {
        QLabel *title = label(kind.title);
        QFont font = title->font();
        font.setBold(true);
        // The title is drawn bold at 1.4 times the label's own size, so a 9 pt font becomes 12.6
        // pt.
        font.setPointSizeF(font.pointSizeF() * 1.4);
        title->setFont(font);
        layout->addWidget(title);
    }
    layout->addLayout(boxes);
    // A stretch of 1 gives the sheet all the spare height between the boxes and the buttons.
    layout->addWidget(FbSalary, 1);
    layout->addLayout(platform::buttonRow({CmShow, CmPrint, CmExport, CmClose}));
    resize(1000, 650);

    connect(CmShow, &QPushButton::clicked, this, &SlipWindow::buildSlips);
    connect(CmPrint, &QPushButton::clicked, this, &SlipWindow::PrintSlips);
    connect(CmExport, &QPushButton::clicked, this, &SlipWindow::ExportGridToExcel);
    connect(CmClose, &QPushButton::clicked, this, &SlipWindow::CmClose_Click);
    // Enter moves from the code box to the period box, then to the unit box.
    platform::enterMovesAlong({TxEmpCode, TxPeriod, TxUnitCode});
    // A past period's slip is asked for employees who have left since, too.
    m_employee = new shell::ui::EmployeeCodeBox(
        TxEmpCode, {LbName, LbDesig, LbDept, LbUnit, LbCompany, LbSerialNo},
        shell::listedEmployees(shell::Listed::Everyone, shell::ListedBy::Code));
    platform::selectAllOnFocus(TxEmpCode);
    // The period box is tied to the From and To pickers, and buildSlips reads those pickers as the
    // dates of the period.
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    // Unlike the unit box of the statement windows, this one looks up by unit code and is also
    // given the Show button.
    m_unit = new reports::ui::UnitBox(TxUnitCode, reports::UnitBoxKind::UnitCode, CmShow);

    // The pay slip has its column heads in row 3, the remuneration slip in the sheet's heading
    // row, which the print does not read.
    if (m_kind == SlipKind::Remuneration)
        FbSalary->setColumnHeadings(slips::slipColumnHeads());
    else
        FbSalary->setHeadersVisible(false);
    // SetupSlipGrid takes its titles by reference. Passing empty titles here lays out the sheet
    // with the company's name and an empty second title.
    QString title1;
    QString title2;
    SetupSlipGrid(title1, title2);
}

void SlipWindow::SetupSlipGrid(QString &title1, QString &title2)
{
    // An empty title1 is replaced by the signed-in company's name; title2 is passed on unchanged.
    slips::layOutSlipSheet(FbSalary->worksheet(),
                           title1.isEmpty() ? mdlTarvelo::session().CompName : title1, title2,
                           m_kind);
}

// The build reads the boxes, lays out every block as one table and writes it at once. It lets
// no events through meanwhile, so a click on Show, Print, Export or Close waits until the
// sheet is complete.
void SlipWindow::buildSlips()
{
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // If either lookup box refuses its text, the build stops before the sheet is touched.
    if (!shell::ui::LookupBox::takeAll({m_employee, m_unit}))
        return;
    platform::Worksheet &sheet = FbSalary->worksheet();
    // The old slips are cleared before the period text is checked, so a refused period leaves only
    // the layout rows.
    slips::clearSlipBody(sheet);
    const QString period = TxPeriod->text();
    const QString month = slipMonth(period);
    // The heading and the caption are written before the check below, so a bad period leaves both
    // without a month.
    sheet.setText(slips::kHeadingRow, 1, kHeading + QStringLiteral("  ") + month);
    setWindowTitle(kMonthCaption + QStringLiteral(" ") + month);
    // A typed text that does not end in a date is no period either.
    if (period.isEmpty() || month.isEmpty()) {
        platform::refuse(kSelectSalaryPeriod);
        TxPeriod->setFocus();
        return;
    }

    const mdlTarvelo::SessionState &session = mdlTarvelo::session();
    slips::SlipChoice choice;
    choice.from = DtFrom->date();
    choice.to = DtTo->date();
    choice.compCode = session.CompCode;
    choice.employeeText = TxEmpCode->text();
    // The serial is whatever the employee lookup put into LbSerialNo, with the surrounding spaces
    // trimmed.
    choice.serial = LbSerialNo->text().trimmed();
    // The unit goes into the choice twice: as the code the unit box took, and as the text the box
    // shows.
    choice.unitCode = m_unit->code();
    choice.unitName = TxUnitCode->text();
    int blocks = 0;
    // If showingErrors reports that the write did not finish, the window returns without scrolling
    // and without a message of its own.
    if (!platform::showingErrors(
            [&] { blocks = slips::writeSlips(mdlTarvelo::Conn(), sheet, choice, m_kind); }))
        return;
    // Scrolls to the first row of the slip table.
    FbSalary->setTopRow(slips::SlipTable::kFirstRow);
    // Zero blocks written means no slips matched the choice.
    platform::inform(blocks == 0 ? kNothingFound : kGenerated);
}

// Prints whatever the sheet holds: before any Show that is one slip of the heading alone.
void SlipWindow::PrintSlips()
{
    const platform::Worksheet &sheet = FbSalary->worksheet();
    // The sheet is read inside the callback that printAndSpool hands the open print file to.
    platform::printAndSpool(slips::kSlipPrintFile,
                            [&](platform::PrintFile &file) { slips::PrintSlips(file, sheet); });
}

void SlipWindow::ExportGridToExcel()
{
    // The window title, which Show sets to the slips' month, is passed both as the file's name and
    // as the sheet's caption.
    platform::ExportSheet(*FbSalary, windowTitle(), windowTitle(), false, kSlipsTooLong);
}

void SlipWindow::CmClose_Click()
{
    platform::unloadWindow(this);
}

} // namespace slips::ui
