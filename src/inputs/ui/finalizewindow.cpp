/*
 * Shows the one day of the current unit and company that may be finalized for an entry type,
 * finalizes it on request and animates a progress bar before reporting success. Three `Kind`
 * constants set the names, marker type and messages, so one class serves additions, deductions and
 * night allowance. On opening, `FormLoad` asks for the day after the latest marker and enables
 * Finalize only if that day is not after today. A click asks for confirmation and stores the
 * marker through `finalizeDay`; the timer then fills the bar, reports the finalized day and moves
 * the label to the next open day. Finalize stays disabled until the window is opened again.
 */
#include "finalizewindow.h"

#include "inputs/finalize.h"
#include "masters/ui/recordbuttons.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/markers.h"
#include "shell/session.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace inputs::ui {

namespace {

// The bar runs 0 to 100 in steps of 10, so a full run takes 10 ticks, about 100 ms.
constexpr int kTickMs = 10;
constexpr int kStep = 10;

// Builds the label text as the short date, a comma and the weekday name. `QLocale::c()` keeps the
// name in English (for example "Monday") whatever the system locale.
QString dayCaption(const QDate &day)
{
    return platform::shortDate(day) + QStringLiteral(", ")
           + QLocale::c().dayName(day.dayOfWeek(), QLocale::LongFormat);
}

} // namespace

// `entryType` is the marker type passed to `dayToFinalize` and `finalizeDay`. `question` and
// `refusal` are prefixes that are followed by the label text.
const FinalizeWindow::Kind FinalizeWindow::kAdditions{
    QStringLiteral("frmFinalizeAdditions"),
    QStringLiteral("ADD"),
    QStringLiteral("Finalize Additions"),
    QStringLiteral("Finalize Additions"),
    QStringLiteral("Do you want to Finalize the Salary Addition Entries  for "),
    QStringLiteral("Receipts for ")};
const FinalizeWindow::Kind FinalizeWindow::kDeductions{
    QStringLiteral("frmFinalizeDeductions"),
    QStringLiteral("DED"),
    QStringLiteral("Finalize Deductions"),
    QStringLiteral("Finalize Deductions"),
    QStringLiteral("Do you want to Finalize the Salary Deduction Entries  for "),
    QStringLiteral("Receipts for ")};
const FinalizeWindow::Kind FinalizeWindow::kNightAllowance{
    QStringLiteral("frmFinalizeNA"),
    QStringLiteral("NA"),
    QStringLiteral("Finalize Night Allowance"),
    QStringLiteral("Finalize Night Allowane"),
    QStringLiteral("Do you want to Finalize the Night Allowance Entries  for "),
    QStringLiteral("Night Allowance Entries for ")};

// `m_kind` is held by reference, so the `Kind` passed in must outlive the window; the three static
// kinds do.
FinalizeWindow::FinalizeWindow(const Kind &kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    QWidget *heading = masters::ui::titleLabel(frame, kind.heading);
    LbDate = new QLabel(frame);
    LbDate->setObjectName(QStringLiteral("LbDate"));
    LbDate->setAlignment(Qt::AlignCenter);
    QFont dateFont = LbDate->font();
    dateFont.setBold(true);
    LbDate->setFont(dateFont);
    PBar = new QProgressBar(frame);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    CmFinalize = new QPushButton(QStringLiteral("Finalize"), frame);
    CmFinalize->setObjectName(QStringLiteral("CmFinalize"));
    CmFinalize->setAutoDefault(false);
    CmClose = new QPushButton(QStringLiteral("Close"), frame);
    CmClose->setObjectName(QStringLiteral("CmClose"));
    CmClose->setAutoDefault(false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);

    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(heading);
    inside->addWidget(LbDate);
    inside->addWidget(PBar);
    inside->addLayout(platform::buttonRow({CmFinalize, CmClose}));
    auto *page = new QVBoxLayout(this);
    page->addWidget(frame);
    resize(420, 200);

    connect(CmFinalize, &QPushButton::clicked, this, &FinalizeWindow::CmFinalize_Click);
    connect(CmClose, &QPushButton::clicked, this, &FinalizeWindow::CmClose_Click);
    connect(Timer1, &QTimer::timeout, this, &FinalizeWindow::Timer1_Timer);

    // Runs last because it writes `LbDate` and enables `CmFinalize`, so the widgets must already
    // exist.
    FormLoad();
}

void FinalizeWindow::FormLoad()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    const QDate today = QDate::currentDate();
    QDate day = today.addDays(1);
    // On a server error the window still opens on tomorrow, which cannot be finalized.
    platform::showingErrors([&] {
        day = dayToFinalize(platform::Db::shared(), m_kind.entryType, s.CompCode, s.UnitCode,
                            today);
    });
    showDay(day);
    // Finalize is enabled only when the day is today or earlier; the tomorrow fallback always
    // leaves it disabled.
    CmFinalize->setEnabled(day <= today);
}

void FinalizeWindow::showDay(const QDate &day)
{
    // `m_day` is the day a click finalizes, so it must always match what the label shows.
    m_day = day;
    LbDate->setText(dayCaption(day));
}

void FinalizeWindow::CmFinalize_Click()
{
    // Ignores the click while an hourglass is already up, so a second click cannot start another
    // finalize.
    if (platform::Hourglass::showing())
        return;
    // The hourglass is held in an optional so that each exit can drop it before a message box
    // appears.
    std::optional<platform::Hourglass> busy(std::in_place);
    // The label text is captured once and reused in the question and the refusal, so both name the
    // same day.
    const QString shown = LbDate->text();
    if (platform::msgBox(m_kind.question + shown + QStringLiteral(" ?"), platform::Icon::Question,
                         platform::Buttons::YesNo, shell::organisationName())
        != platform::Answer::Yes)
        return;

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    const QDateTime now = QDateTime::currentDateTime();
    FinalizeResult result = FinalizeResult::AlreadyFinalized;
    try {
        result = finalizeDay(platform::Db::shared(),
                             {s.UnitCode, s.CompCode, m_kind.entryType, m_day, std::nullopt,
                              s.userIdNumber(), now.date(), now.time()});
    } catch (const platform::DbError &e) {
        // The hourglass is dropped before the error box; the marker was not stored and the button
        // stays enabled.
        busy.reset();
        platform::msgBox(e.text(), platform::Icon::None);
        return;
    }
    if (result == FinalizeResult::AlreadyFinalized) {
        busy.reset();
        platform::inform(m_kind.refusal + shown + kRefusedAfter);
        return;
    }
    // The finalized day is kept apart from `m_day`, because the timer moves `m_day` on to the next
    // day before it reports.
    m_finalized = m_day;
    Timer1->start();
    busy.reset();
    // One day per opening of the window.
    CmFinalize->setEnabled(false);
}

void FinalizeWindow::Timer1_Timer()
{
    // `std::min` clamps the step at the maximum, so each step of 10 lands exactly on 100.
    PBar->setValue(std::min(PBar->value() + kStep, PBar->maximum()));
    if (PBar->value() < PBar->maximum())
        return;
    // Stopped before the message, whose own event loop would go on ticking.
    Timer1->stop();
    platform::inform(kFinalizedBefore + platform::longDate(m_finalized) + kFinalizedAfter);
    // The next day defaults to the day after the finalized one; it is kept if the open-day lookup
    // fails.
    QDate next = m_finalized.addDays(1);
    platform::showingErrors([&] { next = shell::firstOpenDayAfter(m_finalized); });
    showDay(next);
    // The bar is emptied for the next run; Finalize stays disabled from the click.
    PBar->setValue(0);
}

void FinalizeWindow::CmClose_Click()
{
    // Closing is refused while an hourglass shows, so the window cannot unload during a finalize.
    if (platform::Hourglass::showing())
        return;
    platform::unloadWindow(this);
}

} // namespace inputs::ui
