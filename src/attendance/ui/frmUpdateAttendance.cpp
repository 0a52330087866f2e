/*
 * Runs the attendance fill-in over a period, for one employee or for the whole company. The
 * employee lookup fills the name, designation, department, unit, company and serial panels. At
 * load, the period is proposed from the database, and TxPeriod mirrors the two dates as read-only
 * text. FillAttendance refuses if a run is already going, the right is missing, the period is out
 * of order or the typed code was not resolved. Otherwise it builds a FillInRequest and runs
 * FillInRun with an observer that drives the progress bar and the caption. When the run ends, it
 * reports the outcome.
 */
#include "frmUpdateAttendance.h"

#include "attendance/fillinrun.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/runguard.h"
#include "platform/ui/runprogress.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/procedures_ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

const QString kCaption = QStringLiteral("Update Attendance");
const QString kProcessing = QStringLiteral("Processing Attendence of ");
const QString kChooseTheEmployee = QStringLiteral("Please Enter the Employee Code Correctly");

// The value panels are as wide as the names they show.
constexpr int kValueWidth = 220;

} // namespace

frmUpdateAttendance::frmUpdateAttendance(QWidget *parent)
    : QWidget(parent)
    , m_progress(this)
{
    setObjectName(QStringLiteral("frmUpdateAttendance"));
    setWindowTitle(kCaption);

    TxEmpCode = new QLineEdit(this);
    TxEmpCode->setObjectName(QStringLiteral("TxEmpCode"));
    LbName = platform::valueLabel(this, "LbName", kValueWidth);
    LbDesig = platform::valueLabel(this, "LbDesig", kValueWidth);
    LbDept = platform::valueLabel(this, "LbDept", kValueWidth);
    LbUnit = platform::valueLabel(this, "LbUnit", kValueWidth);
    LbCompany = platform::valueLabel(this, "LbCompany", kValueWidth);
    LbSerialNo = platform::valueLabel(this, "LbSerialNo", kValueWidth);
    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"));
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"));
    TxPeriod = new QLineEdit(this);
    TxPeriod->setObjectName(QStringLiteral("TxPeriod"));
    TxPeriod->setReadOnly(true);
    m_progress.percentage()->setMinimumWidth(50);
    CmUpdate = new QPushButton(QStringLiteral("Update Attendance - F5"), this);
    CmUpdate->setObjectName(QStringLiteral("CmUpdate"));
    CmClose = new QPushButton(QStringLiteral("Close - F9"), this);
    CmClose->setObjectName(QStringLiteral("CmClose"));

    auto *grid = new QGridLayout;
    // Puts the label in column 0 when the text is not empty. The control spans columns 1 to 3 on
    // its own, or only column 1 when a companion takes columns 2 and 3. For example, row 0 sets
    // TxEmpCode in column 1 and LbSerialNo across columns 2 and 3, and row 1 has no label while
    // LbName spans columns 1 to 3.
    const auto row = [&](int r, const QString &text, QWidget *control, QWidget *beside = nullptr) {
        if (!text.isEmpty())
            grid->addWidget(new QLabel(text, this), r, 0);
        grid->addWidget(control, r, 1, 1, beside ? 1 : 3);
        if (beside)
            grid->addWidget(beside, r, 2, 1, 2);
    };
    row(0, QStringLiteral("Employee"), TxEmpCode, LbSerialNo);
    row(1, QString(), LbName);
    row(2, QStringLiteral("Designation"), LbDesig);
    row(3, QStringLiteral("Department"), LbDept);
    row(4, QStringLiteral("Unit"), LbUnit);
    row(5, QStringLiteral("Company"), LbCompany);
    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("From"), this));
    period->addWidget(DtFrom);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DtTo);
    grid->addWidget(new QLabel(QStringLiteral("Period"), this), 6, 0);
    grid->addLayout(period, 6, 1, 1, 3);
    grid->addWidget(TxPeriod, 7, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Progress"), this), 8, 0);
    grid->addWidget(m_progress.bar(), 8, 1, 1, 2);
    grid->addWidget(m_progress.percentage(), 8, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(platform::buttonRow({CmUpdate, CmClose}));

    // The lookup offers only employees who are not disabled, listed by code.
    m_employee = new shell::ui::EmployeeCodeBox(
        TxEmpCode, {LbName, LbDesig, LbDept, LbUnit, LbCompany, LbSerialNo},
        shell::listedEmployees(shell::Listed::NotDisabled, shell::ListedBy::Code));
    platform::selectAllOnFocus(TxEmpCode);
    connect(DtFrom, &platform::DateBox::dateChanged, this, &frmUpdateAttendance::showPeriodText);
    connect(DtTo, &platform::DateBox::dateChanged, this, &frmUpdateAttendance::showPeriodText);
    connect(CmUpdate, &QPushButton::clicked, this, &frmUpdateAttendance::FillAttendance);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    platform::enterMovesAlong({TxEmpCode, DtFrom, DtTo, CmUpdate});

    mdlTarvelo::CenterForm(this);
    // Runs after the date signals are connected, so the proposed dates and the period text start
    // out in agreement.
    proposePeriod();
    LbCompany->setText(mdlTarvelo::session().CompName);
}

// The month after the company's latest salary period, or from today.
void frmUpdateAttendance::proposePeriod()
{
    // This is the fallback: the period runs from today with no end. If the query fails, the end
    // becomes the close of today's month.
    attendance::FillInPeriod period{QDate::currentDate(), {}};
    try {
        period = attendance::defaultFillInPeriod(mdlTarvelo::Conn(),
                                                 mdlTarvelo::session().CompCode);
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        period.to = platform::wholeMonthEnd(period.from);
    }
    // Only DtFrom is silenced, so the text is not drawn from the new start with the old end. The
    // explicit call below draws it once both dates are set.
    const QSignalBlocker quiet(DtFrom);
    DtFrom->setDate(period.from);
    DtTo->setDate(period.to);
    showPeriodText();
}

void frmUpdateAttendance::showPeriodText()
{
    TxPeriod->setText(platform::periodText(DtFrom->date(), DtTo->date()));
}

// A click on the window outside its controls shows the period again, as the pickers do.
void frmUpdateAttendance::mousePressEvent(QMouseEvent *event)
{
    showPeriodText();
    QWidget::mousePressEvent(event);
}

void frmUpdateAttendance::FillAttendance()
{
    // The observer pumps events during a run, so a second click or F5 can arrive mid-run; this
    // check turns it away.
    if (platform::Hourglass::showing())
        return; // a run is under way
    // The window may have been left open by a user who had the right.
    if (!shell::rights::allowed(shell::rights::Right::UpdateAttendance))
        return;
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // A code that is typed but left unresolved has an empty name panel and is refused. An empty
    // code means the whole company.
    if (!TxEmpCode->text().isEmpty() && LbName->text().isEmpty()) {
        platform::refuse(kChooseTheEmployee);
        TxEmpCode->setFocus();
        return;
    }
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    attendance::FillInRequest request;
    request.from = DtFrom->date();
    request.to = DtTo->date();
    request.unitCode = s.UnitCode;
    request.compCode = s.CompCode;
    if (!TxEmpCode->text().isEmpty())
        request.serial = m_employee->serial().trimmed();

    attendance::FillInObserver observer;
    observer.started = [this](int total) {
        m_progress.start(total);
        // Pumping events repaints the bar and the caption between employees. It is also what makes
        // the run guard and the re-entry check necessary.
        QApplication::processEvents();
    };
    observer.employeeDone = [this](const QString &code, int done, int total) {
        setWindowTitle(kProcessing + code);
        m_progress.show(done, total);
        QApplication::processEvents();
    };

    attendance::FillInOutcome outcome;
    {
        platform::Hourglass busy;
        // The inputs and the buttons rest while the run works through the employees. The
        // caption keeps naming the last employee done until the window closes.
        const platform::RunGuard running(this, {TxEmpCode, DtFrom, DtTo, CmUpdate, CmClose},
                                         platform::RunGuard::Caption::Kept);
        outcome = attendance::FillInRun(mdlTarvelo::Conn()).run(request, observer);
    }
    platform::inform(attendance::fillInMessage(request, outcome));
}
