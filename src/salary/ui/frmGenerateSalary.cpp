#include "frmGenerateSalary.h"

#include "platform/ui/datebox.h"
#include "salary/rulesets.h"
#include "salary/rundeletion.h"
#include "salary/runperiod.h"
#include "salary/runposting.h"
#include "salary/salaryrun.h"
#include "shell/markers.h"
#include "slips/bankstatement.h"

#include "shell/ui/employeecodebox.h"

#include "platform/format.h"
#include "platform/servertoday.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/programbusy.h"
#include "platform/ui/prompts.h"
#include "platform/ui/runguard.h"
#include "platform/ui/runprogress.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>


namespace {

const QString kCaption = QStringLiteral("Generate Salary");
const QString kGeneratingCaption = QStringLiteral("Generating Salary of ");
const QString kNotAllowed = QStringLiteral("You are not allowed to Perform this Task.   ");
const QString kPostCompleted = QStringLiteral("Completed.   ");

// The value panels are as wide as the names they show.
constexpr int kValueWidth = 200;

} // namespace

frmGenerateSalary::frmGenerateSalary(QWidget *parent)
    : QWidget(parent)
    , m_progress(this)
{
    setObjectName(QStringLiteral("frmGenerateSalary"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    const QString dateFormat = QStringLiteral("dd-MM-yyyy");
    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"), dateFormat);
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"), dateFormat);
    TxPeriod = new QLineEdit(this);
    TxPeriod->setObjectName(QStringLiteral("TxPeriod"));
    TxEmpCode = new QLineEdit(this);
    TxEmpCode->setObjectName(QStringLiteral("TxEmpCode"));
    LbName = platform::valueLabel(this, "LbName", kValueWidth);
    LbSerialNo = platform::valueLabel(this, "LbSerialNo", kValueWidth);
    LbDesig = platform::valueLabel(this, "LbDesig", kValueWidth);
    LbDept = platform::valueLabel(this, "LbDept", kValueWidth);
    LbUnit = platform::valueLabel(this, "LbUnit", kValueWidth);
    LbCompany = platform::valueLabel(this, "LbCompany", kValueWidth);
    ChSalarySlip = new QCheckBox(QStringLiteral("Salary Slip"), this);
    ChSalarySlip->setObjectName(QStringLiteral("ChSalarySlip"));
    // Ticked, so that Generate on a fresh window runs; unticked it runs nothing.
    ChSalarySlip->setChecked(true);
    CmGenerate = new QPushButton(QStringLiteral("Generate - F5"), this);
    CmGenerate->setObjectName(QStringLiteral("CmGenerate"));
    CmPost = new QPushButton(QStringLiteral("Post"), this);
    CmPost->setObjectName(QStringLiteral("CmPost"));
    CmDelete = new QPushButton(QStringLiteral("Delete"), this);
    CmDelete->setObjectName(QStringLiteral("CmDelete"));
    CmClose = new QPushButton(QStringLiteral("Close - F9"), this);
    CmClose->setObjectName(QStringLiteral("CmClose"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("From"), this), 0, 0);
    grid->addWidget(DtFrom, 0, 1);
    grid->addWidget(DtTo, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Period"), this), 1, 0);
    grid->addWidget(TxPeriod, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Employee"), this), 2, 0);
    grid->addWidget(TxEmpCode, 2, 1);
    grid->addWidget(LbSerialNo, 2, 2);
    grid->addWidget(LbName, 3, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Designation"), this), 4, 0);
    grid->addWidget(LbDesig, 4, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Department"), this), 5, 0);
    grid->addWidget(LbDept, 5, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Unit"), this), 6, 0);
    grid->addWidget(LbUnit, 6, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Company"), this), 7, 0);
    grid->addWidget(LbCompany, 7, 1, 1, 2);
    grid->addWidget(ChSalarySlip, 8, 1);
    auto *progress = new QHBoxLayout;
    progress->addWidget(m_progress.bar(), 1);
    progress->addWidget(m_progress.percentage());
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {CmGenerate, CmPost, CmDelete, CmClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(progress);
    layout->addLayout(buttons);

    connect(DtFrom, &platform::DateBox::dateChanged, this, &frmGenerateSalary::DtFrom_Change);
    connect(DtTo, &platform::DateBox::dateChanged, this, &frmGenerateSalary::showPeriodText);
    connect(CmGenerate, &QPushButton::clicked, this, &frmGenerateSalary::CmGenerate_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmGenerateSalary::CmClose_Click);
    connect(CmDelete, &QPushButton::clicked, this, &frmGenerateSalary::CmDelete_Click);
    connect(CmPost, &QPushButton::clicked, this, &frmGenerateSalary::CmPost_Click);
    platform::enterMovesAlong({DtFrom, DtTo, TxEmpCode});
    new shell::ui::EmployeeCodeBox(
        TxEmpCode, {LbName, LbDesig, LbDept, LbUnit, LbCompany, LbSerialNo},
        shell::listedEmployees(shell::Listed::Active, shell::ListedBy::Code));
    platform::selectAllOnFocusIn(this);

    proposePeriod();
}

// The period after the company's latest salary period, or from tomorrow. Tomorrow is the
// server's, as Generate judges the period by the server's today: a workstation's clock set
// wrong would propose a period that Generate refuses. When the server does not answer, the
// workstation's tomorrow stands in; Generate asks the server again.
void frmGenerateSalary::proposePeriod()
{
    QDate latest;
    QDate today = QDate::currentDate();
    platform::showingErrors([&] {
        latest = shell::latestMarker(mdlTarvelo::Conn(), QStringLiteral("SAL"),
                                     mdlTarvelo::session().CompCode);
        if (!latest.isValid())
            today = platform::serverToday(mdlTarvelo::Conn());
    });
    const QDate from = latest.isValid() ? latest.addDays(1) : today.addDays(1);
    if (DtFrom->date() == from)
        DtFrom_Change();
    else
        DtFrom->setDate(from);
}

// The proposal ends the month as date addition does (31 January to 27 February); the clerk
// may set To on to the whole month's end (28 February), which Generate takes.
void frmGenerateSalary::DtFrom_Change()
{
    DtTo->setDate(platform::clampedMonthEnd(DtFrom->date()));
    showPeriodText();
}

void frmGenerateSalary::showPeriodText()
{
    TxPeriod->setText(platform::periodText(DtFrom->date(), DtTo->date()));
}

void frmGenerateSalary::CmGenerate_Click()
{
    if (platform::Hourglass::showing())
        return; // a run is under way
    // The last run's progress says nothing of this one, which may yet be refused.
    m_progress.clear();
    if (!platform::periodInOrder(DtFrom, DtTo) || !periodMeant())
        return;
    if (!TxEmpCode->text().isEmpty() && LbName->text().isEmpty()) {
        platform::refuse(kSelectTheEmployee);
        TxEmpCode->setFocus();
        return;
    }
    const salary::RunRequest request = runRequest();
    std::optional<salary::RunOutcome> outcome;
    {
        // The pointer is the normal one again before anything the run ends with is shown.
        const platform::Hourglass hourglass;
        if (!ChSalarySlip->isChecked())
            return;
        if (const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(request.compCode))
            outcome = runGeneration(*rules, request);
    }
    if (!outcome)
        return;
    if (outcome->status != salary::RunOutcome::Status::Completed) {
        platform::inform(outcome->message);
        return;
    }
    if (!outcome->message.isEmpty())
        platform::inform(outcome->message);
    nameUnpaidEmployees(request);
}

// The run's markers are never taken back, so a period longer than a month or reaching past
// next month is refused before anything is written, the box to type again in focus.
bool frmGenerateSalary::periodMeant()
{
    QDate today;
    if (!platform::showingErrors([&] { today = platform::serverToday(mdlTarvelo::Conn()); }))
        return false;
    const std::optional<salary::PeriodRefusal> refusal =
        salary::runPeriodRefusal(DtFrom->date(), DtTo->date(), today);
    if (!refusal)
        return true;
    platform::refuse(refusal->message);
    platform::focusOn(refusal->retype == salary::PeriodBox::From ? DtFrom : DtTo);
    return false;
}

void frmGenerateSalary::CmClose_Click()
{
    platform::unloadWindow(this);
}

// The period is taken once: changing the pickers during the run changes nothing.
salary::RunRequest frmGenerateSalary::runRequest() const
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    salary::RunRequest request;
    request.compCode = s.CompCode;
    request.unitCode = s.UnitCode;
    request.userId = s.userIdNumber();
    request.period = {DtFrom->date(), DtTo->date(), TxPeriod->text()};
    if (!TxEmpCode->text().isEmpty())
        request.serial = LbSerialNo->text();
    request.today = QDate::currentDate();
    request.now = QTime::currentTime();
    return request;
}

salary::RunOutcome frmGenerateSalary::runGeneration(salary::RuleSet &rules,
                                                    const salary::RunRequest &request)
{
    salary::RunObserver observer;
    observer.started = [this](int total) { m_progress.start(total); };
    // Each employee shows at once, painted without letting events through, as his work may be
    // open on the connection; only between slices may another window's work go.
    observer.employeeStarting = [this](const salary::EmployeeRow &employee) {
        setWindowTitle(kGeneratingCaption + employee.code);
        paintNow();
    };
    observer.employeeDone = [this](int done, int total) {
        m_progress.show(done, total);
        paintNow();
    };
    observer.sliceDone = [](int, int) { QApplication::processEvents(); };

    const platform::RunGuard running(this, restingWhileRunning());
    const platform::ProgramBusy busy;
    return salary::SalaryRun(mdlTarvelo::Conn(), rules).run(request, observer);
}

void frmGenerateSalary::paintNow()
{
    (parentWidget() ? parentWidget() : this)->repaint();
}

// The bank statement leaves out whoever the run left with nothing to pay, or with a pay not
// above zero; the clerk hears of them now, not when the bank asks.
void frmGenerateSalary::nameUnpaidEmployees(const salary::RunRequest &run)
{
    slips::BankRequest request;
    request.compCode = run.compCode;
    request.from = run.period.from;
    request.to = run.period.to;
    request.employeeSerial = run.serial.value_or(QString()).trimmed();
    slips::LeftOut leftOut;
    if (!platform::showingErrors(
            [&] { leftOut = slips::leftOutEmployees(mdlTarvelo::Conn(), request); }))
        return;
    if (!leftOut.empty())
        platform::inform(
            salary::unpaidEmployeesMessage(leftOut.notAboveZero, leftOut.nothingToPay));
}

// Removes the period's salary lines of the whole company, whatever the employee box
// holds, and puts back the basic pay the run raised.
void frmGenerateSalary::CmDelete_Click()
{
    if (!shell::rights::allowed(shell::rights::Right::DeleteSalaryRun)) {
        platform::refuse(kNotAllowed);
        return;
    }
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    salary::DeletionRequest request;
    request.compCode = s.CompCode;
    request.unitCode = s.UnitCode;
    request.userId = s.userIdNumber();
    request.period = {DtFrom->date(), DtTo->date(), TxPeriod->text()};
    request.today = QDate::currentDate();

    salary::DeletionObserver observer;
    observer.started = [this](int total) { m_progress.start(total); };
    // The progress shows as the deletion goes; what the clerk types or clicks meanwhile is
    // dropped (ProgramBusy), so nothing joins the deletion's transaction.
    observer.employeeDone = [this](int done, int total) {
        m_progress.show(done, total);
        QApplication::processEvents();
    };

    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(request.compCode);
    salary::DeletionOutcome outcome;
    {
        const platform::RunGuard running(this, restingWhileRunning());
        const platform::ProgramBusy busy;
        outcome = salary::RunDeletion(mdlTarvelo::Conn(), rules.get()).run(request, observer);
    }
    if (!outcome.completed) {
        // Nothing was deleted: the bar says so, as after a refused Generate.
        m_progress.clear();
        platform::inform(outcome.message);
    }
}

// Gives every employee with lines of exactly the period a snapshot, when he has none.
void frmGenerateSalary::CmPost_Click()
{
    if (!shell::rights::allowed(shell::rights::Right::PostSalaryRun)) {
        platform::refuse(kNotAllowed);
        return;
    }
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    if (!platform::showingErrors([this] {
            salary::postSnapshots(mdlTarvelo::Conn(), {DtFrom->date(), DtTo->date(), QString()});
        }))
        return;
    platform::inform(kPostCompleted);
}

// The inputs and the other buttons rest while a run works through the employees.
QList<QWidget *> frmGenerateSalary::restingWhileRunning() const
{
    return {DtFrom, DtTo, TxPeriod, TxEmpCode, ChSalarySlip, CmGenerate, CmPost, CmDelete,
            CmClose};
}
