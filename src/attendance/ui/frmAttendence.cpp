/*
 * Runs the attendance window at the entrance. A code typed into TxCode, or a number passed to
 * ShowEmployeeByNumber or RecordPunch, is looked up through an attendance::Station, and the
 * employee's particulars and photo are shown; Sign In and Sign Out then record a punch for that
 * employee. Timer1 shows the server clock every tenth of a second and copies it into the session,
 * while Timer2 blinks the status label and clears the station once it has counted twenty ticks.
 * m_shown holds the employee last found and is dropped as soon as the typed code differs from that
 * employee's code. Each change of the typed code also exports that code's fingerprint template and
 * relists the FP/Ps folder.
 */
#include "frmAttendence.h"

#include "employees/ui/employeewindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"
#include "shell/ui/tag.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using shell::ui::Tag;
using shell::ui::setTag;

namespace {

const QString kCaption = QStringLiteral("Attendance");
const QString kNotFound = QStringLiteral("This Employee Does Not Exists.   ");
constexpr int kTickMs = 100;
constexpr int kShownTicks = 20; // about two seconds

QLineEdit *shownBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMinimumWidth(260);
    return box;
}

QLabel *picture(QWidget *parent, const char *name, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(size);
    label->setFrameShape(QFrame::Box);
    return label;
}

} // namespace

frmAttendence::frmAttendence(QWidget *parent)
    : QWidget(parent)
    , m_station(mdlTarvelo::Conn(), mdlTarvelo::session().UnitCode,
                mdlTarvelo::session().CompCode)
{
    setObjectName(QStringLiteral("frmAttendence"));
    setWindowTitle(kCaption);

    TxCode = new QLineEdit(this);
    TxCode->setObjectName(QStringLiteral("TxCode"));
    TxName = shownBox(this, "TxName");
    TxDeptName = shownBox(this, "TxDeptName");
    TxDesigName = shownBox(this, "TxDesigName");
    TxUnitName = shownBox(this, "TxUnitName");
    TxCompCode = shownBox(this, "TxCompCode");
    LbTime = new QLabel(this);
    LbTime->setObjectName(QStringLiteral("LbTime"));
    QFont clock = LbTime->font();
    clock.setPointSize(clock.pointSize() * 2);
    clock.setBold(true);
    LbTime->setFont(clock);
    lbInfo = new QLabel(this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    LbStatus = new QLabel(this);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    Picture1 = picture(this, "Picture1", QSize(120, 150));
    Picture1->hide(); // holds the photo as loaded; Picture2 shows it
    Picture2 = picture(this, "Picture2", QSize(150, 180));
    Picture3 = picture(this, "Picture3", QSize(150, 180));
    Picture3->hide();
    FLPBox = new QListWidget(this);
    FLPBox->setObjectName(QStringLiteral("FLPBox"));
    FLPBox->setMaximumHeight(80);
    CmSignIn = new QPushButton(QStringLiteral("Sign In"), this);
    CmSignIn->setObjectName(QStringLiteral("CmSignIn"));
    CmSignout = new QPushButton(QStringLiteral("Sign Out"), this);
    CmSignout->setObjectName(QStringLiteral("CmSignout"));
    CmClose = new QPushButton(QStringLiteral("Close"), this);
    CmClose->setObjectName(QStringLiteral("CmClose"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kTickMs);

    auto *fields = new QGridLayout;
    const auto add = [&](int row, const QString &text, QWidget *control) {
        auto *label = new QLabel(text, this);
        label->setBuddy(control);
        fields->addWidget(label, row, 0);
        fields->addWidget(control, row, 1);
    };
    add(0, QStringLiteral("Employee Code"), TxCode);
    add(1, QStringLiteral("Employee Name"), TxName);
    add(2, QStringLiteral("Department"), TxDeptName);
    add(3, QStringLiteral("Designation"), TxDesigName);
    add(4, QStringLiteral("Unit"), TxUnitName);
    add(5, QStringLiteral("Company"), TxCompCode);
    fields->addWidget(lbInfo, 6, 0, 1, 2);
    fields->addWidget(LbStatus, 7, 0, 1, 2);
    auto *middle = new QHBoxLayout;
    middle->addLayout(fields, 1);
    middle->addWidget(Picture2, 0, Qt::AlignTop);
    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, QStringLiteral("Attendance Register")));
    page->addWidget(LbTime, 0, Qt::AlignHCenter);
    page->addLayout(middle);
    page->addWidget(FLPBox);
    page->addLayout(platform::buttonRow({CmSignIn, CmSignout}, {CmClose}));

    connect(Timer1, &QTimer::timeout, this, &frmAttendence::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmAttendence::Timer2_Timer);
    connect(TxCode, &QLineEdit::textChanged, this, &frmAttendence::codeChanged);
    platform::onEnter(TxCode, [this] { lookUpTyped(); });
    connect(CmSignIn, &QPushButton::clicked, this, &frmAttendence::signIn);
    connect(CmSignout, &QPushButton::clicked, this, &frmAttendence::signOut);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });

    mdlTarvelo::CenterForm(this);
    employees::ui::showDefaultPicture(Picture1, Picture2);
    CmSignIn->setEnabled(false);
    CmSignout->setEnabled(false);
    Timer1->start();
    Timer2->start();
}

void frmAttendence::Timer1_Timer()
{
    QDateTime now;
    try {
        now = m_station.now();
    } catch (const platform::DbError &e) {
        // Said once: the clock stops rather than repeat the message ten times a second.
        Timer1->stop();
        platform::inform(e.text());
        return;
    }
    auto &s = mdlTarvelo::session();
    // Each tick refreshes the session's server date and time; the label shows the same 12-hour
    // text.
    s.ServerDate = now.date();
    s.ServerTime = attendance::departureTime(now.time());
    LbTime->setText(s.ServerTime);
}

void frmAttendence::Timer2_Timer()
{
    ++m_ticks;
    // Flipping visibility every 100 ms makes the status blink about five times a second.
    LbStatus->setVisible(!LbStatus->isVisible());
    // Twenty ticks at 100 ms come to about two seconds. The count restarts at zero, and
    // ClearStation then stops this timer.
    if (m_ticks >= kShownTicks) {
        m_ticks = 0;
        ClearStation();
    }
}

void frmAttendence::codeChanged()
{
    if (m_shown && TxCode->text() != m_shown->code)
        m_shown.reset();
    // Runs on every keystroke and on each setText. The serial of the typed code goes into TxCode's
    // Tag, so the export below works on the code as typed, even before Enter.
    setTag(TxCode, QString());
    for (QLineEdit *box : {TxName, TxDeptName, TxDesigName, TxUnitName})
        box->clear();
    Picture2->clear();
    if (TxCode->text().isEmpty())
        return;
    // A database error shown by showingErrors skips the export and the list refresh.
    if (!platform::showingErrors([&] { setTag(TxCode, m_station.serialOfCode(TxCode->text())); }))
        return;
    ExportEmployeeTemplate();
    refreshTemplateList();
}

void frmAttendence::lookUpTyped()
{
    TxCode->setText(TxCode->text().toUpper());
    ShowEmployee(TxCode->text());
}

void frmAttendence::ShowEmployee(const QString &key)
{
    showFound(key);
}

// Shows the employee of the key; false when nobody has it (the station is then cleared
// and says so).
bool frmAttendence::showFound(const QString &key)
{
    CmSignIn->setEnabled(true);
    CmSignout->setEnabled(true);
    std::optional<attendance::StationEmployee> found;
    if (!platform::showingErrors([&] { found = m_station.find(key); }))
        return false;
    if (!found) {
        // ClearStation empties lbInfo, so the not-found message is set after it.
        ClearStation();
        lbInfo->setText(kNotFound);
        return false;
    }
    lbInfo->clear();
    // Set before the other fields: setting the code fires codeChanged, which clears the name boxes
    // and the picture, so they are filled only afterwards.
    TxCode->setText(found->code);
    // Assigned after setText, because codeChanged, fired by that setText, resets m_shown when its
    // code differs from the box.
    m_shown = *found;
    // Overwrites the Tag that codeChanged derived from the code with the serial of the row found.
    setTag(TxCode, found->serial);
    TxName->setText(found->name);
    setTag(TxDeptName, found->deptCode);
    TxDeptName->setText(found->deptName);
    setTag(TxDesigName, found->desigCode);
    TxDesigName->setText(found->desigName);
    setTag(TxUnitName, found->unitCode);
    TxUnitName->setText(found->unitName);
    setTag(TxCompCode, found->compCode);
    TxCompCode->setText(found->compName);
    // The photo is decoded in memory; an employee without one shows an empty frame.
    employees::ui::showPhoto(Picture1, Picture2, found->photo);
    // Restarting Timer2 starts the status blink again, along with the count that clears the
    // station.
    Timer2->start();
    return true;
}

void frmAttendence::ShowEmployeeByNumber(qint64 number)
{
    ShowEmployee(QString::number(number));
}

void frmAttendence::RecordPunch(qint64 number)
{
    // A sign-in is recorded only when the number finds an employee; record then uses the m_shown
    // that showFound has just set.
    if (showFound(QString::number(number)))
        record(&attendance::Station::signIn);
}

const attendance::StationEmployee *frmAttendence::employeeToRecord()
{
    if (TxCode->text().trimmed().isEmpty())
        return nullptr;
    // A key typed without Enter has not been looked up: it is looked up now, as Enter
    // would, so that only an employee found is recorded, with that employee's own company.
    if (!m_shown)
        lookUpTyped();
    // nullptr when the lookup found nobody, in which case showFound has already cleared the
    // station.
    return m_shown ? &*m_shown : nullptr;
}

// punch is a pointer to Station::signIn or Station::signOut. Its Punch result is not used here,
// and errors are shown rather than passed on.
void frmAttendence::record(Punching punch)
{
    if (const attendance::StationEmployee *employee = employeeToRecord()) {
        platform::showingErrors(
            [&] { (m_station.*punch)(employee->serial, employee->code, employee->compCode); });
    }
}

void frmAttendence::signIn()
{
    record(&attendance::Station::signIn);
    CmSignIn->setEnabled(false);
}

void frmAttendence::signOut()
{
    record(&attendance::Station::signOut);
    CmSignIn->setEnabled(false);
}

void frmAttendence::ClearStation()
{
    // Clearing TxCode fires codeChanged with empty text, which drops m_shown and empties the Tag
    // before returning early.
    for (QLineEdit *box : {TxCode, TxName, TxDeptName, TxDesigName, TxUnitName, TxCompCode})
        box->clear();
    LbStatus->clear();
    lbInfo->clear();
    for (QLabel *p : {Picture1, Picture2, Picture3})
        p->clear();
    Timer2->stop();
}

void frmAttendence::ExportEmployeeTemplate()
{
    // Uses the serial codeChanged stored in TxCode's Tag; an empty Tag makes
    // exportEmployeeTemplate return without a query.
    platform::showingErrors([this] {
        reportTemplates(
            m_station.exportEmployeeTemplate(Tag(TxCode), attendance::templateBaseFolder()));
    });
}

void frmAttendence::ExportUnitTemplates()
{
    platform::showingErrors([this] {
        reportTemplates(m_station.exportUnitTemplates(attendance::templateBaseFolder()));
    });
}

void frmAttendence::reportTemplates(const attendance::TemplateExport &done)
{
    // Only the first failure in the window's life is shown; later failures and every success pass
    // silently.
    if (done.failure.isEmpty() || m_templateFailureSaid)
        return;
    m_templateFailureSaid = true;
    platform::inform(done.failure);
}

void frmAttendence::refreshTemplateList()
{
    FLPBox->clear();
    const QDir folder(QDir(attendance::templateBaseFolder()).filePath(QStringLiteral("FP/Ps")));
    // Lists, sorted by name, the .fpt files under FP/Ps in the current base folder, where
    // exportEmployeeTemplate writes the typed employee's template.
    FLPBox->addItems(folder.entryList({QStringLiteral("*.fpt")}, QDir::Files, QDir::Name));
}
