/*
 * Checks day finalizing for the pay entries at two levels. `dayToFinalize` and `finalizeDay` are
 * called directly against hr_finalize markers, which are keyed by entry type, unit and company.
 * The FinalizeWindow is then opened through the entry-window fixture and driven by clicks.
 * Markers, holidays and a trigger that refuses marker inserts are written straight into the
 * database to set up each case. Prompts are caught by the fixture's double, and the locale is
 * pinned day-first so the expected captions hold.
 */
#include "inputs/finalize.h"
#include "inputs/ui/finalizewindow.h"
#include "inputswindowtest.h"
#include "nighttest.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "shell/choice.h"
#include "support/pinnedlocale.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace it = inputstest;
namespace nt = nighttest;
using inputs::ui::FinalizeWindow;
using platform::Icon;

namespace {

// Read once at start-up, so the window cases assume the date does not change during the run.
const QDate kToday = QDate::currentDate();

// Counts markers of one entry type, by default those of unit TVM and company QM.
int markers(const QString &type, const QString &unit = QStringLiteral("TVM"),
            const QString &comp = QStringLiteral("QM"))
{
    return testdb::count(QStringLiteral("hr0910.hr_finalize"),
                         QStringLiteral("entry_type=? and unit_code=? and comp_code=?"),
                         {type, unit, comp});
}

void allowMarkers()
{
    // The `if exists` makes this harmless when no trigger is present, so TearDown can always call
    // it.
    platform::Db::shared().exec(
        QStringLiteral("drop trigger if exists hr0910.test_refuse_marker"));
}

// Makes every marker insert fail with a server error until dropped.
void refuseMarkers()
{
    // Dropped first, so a second call does not fail on a trigger that already exists.
    allowMarkers();
    // Trigger bodies cannot be prepared, so this one goes as plain text.
    platform::Db::shared().exec(
        QStringLiteral("create trigger hr0910.test_refuse_marker before insert on "
                       "hr0910.hr_finalize for each row signal sqlstate '45000' set "
                       "message_text = 'marker refused by the test'"));
}

// Only the latest "DED" marker of TVM and QM (none when `day` is invalid) counts; these
// later markers of another unit, company and type do not.
void addDeductionMarkers(const QDate &day)
{
    // Clears every marker first, so each case sees only the ones added here.
    platform::Db::shared().exec(QStringLiteral("delete from hr0910.hr_finalize"));
    if (day.isValid())
        nt::addMarker(QStringLiteral("DED"), QStringLiteral("TVM"), QStringLiteral("QM"), day);
    const QDate later = QDate::currentDate().addYears(1);
    nt::addMarker(QStringLiteral("DED"), QStringLiteral("CRP"), QStringLiteral("QM"), later);
    nt::addMarker(QStringLiteral("DED"), QStringLiteral("TVM"), QStringLiteral("QN"), later);
    nt::addMarker(QStringLiteral("NA"), QStringLiteral("TVM"), QStringLiteral("QM"), later);
}

// The caption LbDate shows for a day under the day-first locale the window tests pin.
QString shown(const QDate &day)
{
    // The weekday comes from the C locale, so it is English whatever the workstation's language;
    // 10 June 2026 gives "10/06/2026, Wednesday".
    return day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", ")
           + QLocale::c().dayName(day.dayOfWeek(), QLocale::LongFormat);
}

// --- finalizing a day
// -----------------------------------------------------------------

class FinalizeDayTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }

    // Unit TVM, company QM, type DED, no period, created by user 16 at 09:05:07 on 13 June 2026:
    // the values the row check below expects back.
    static shell::FinalizeMarker marker(const QDate &day)
    {
        return {QStringLiteral("TVM"), QStringLiteral("QM"),
                QStringLiteral("DED"), day,
                std::nullopt,          16,
                QDate(2026, 6, 13),    QTime(9, 5, 7)};
    }
};

// With today 10 June: no marker gives 11 June; a marker on 9 June gives 10 June; a marker on 10
// June gives 11 June; a marker on 5 June gives the holiday 6 June itself, not a later day.
TEST_F(FinalizeDayTest, TheDayOfferedFollowsTheUnitsLatestMarkerWithoutSkippingHolidays)
{
    const QDate today(2026, 6, 10);
    const struct {
        const char *what;
        QDate marker; // DED of TVM and QM
        QDate expected;
    } cases[] = {
        {"no marker", QDate(), today.addDays(1)},
        {"marker yesterday", today.addDays(-1), today},
        {"marker today", today, today.addDays(1)},
        {"holiday after the marker", QDate(2026, 6, 5), QDate(2026, 6, 6)},
    };
    // Added once, before the loop; only the last case's offered day falls on it.
    nt::addHoliday(QDate(2026, 6, 6));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        addDeductionMarkers(c.marker);
        EXPECT_EQ(inputs::dayToFinalize(db(), QStringLiteral("DED"), QStringLiteral("QM"),
                                        QStringLiteral("TVM"), today),
                  c.expected);
    }
}

TEST_F(FinalizeDayTest, AFinalizeWritesOneMarkerWithoutAPeriod)
{
    ASSERT_EQ(inputs::finalizeDay(db(), marker(QDate(2026, 6, 12))),
              inputs::FinalizeResult::Finalized);
    // The expected row holds every column as text, with the missing period as "NULL".
    const auto rows = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,comp_code,entry_type,entry_date,entry_period,"
                       "created_by,created_date,created_time from hr0910.hr_finalize"));
    const std::vector<std::map<std::string, std::string>> expected = {
        {{"unit_code", "TVM"},
         {"comp_code", "QM"},
         {"entry_type", "DED"},
         {"entry_date", "2026-06-12"},
         {"entry_period", "NULL"},
         {"created_by", "16"},
         {"created_date", "2026-06-13"},
         {"created_time", "09:05:07"}}};
    EXPECT_EQ(rows, expected);
}

// Only the existing marker of TVM, QM and DED refuses the day. In every case, markers(DED) of TVM
// and QM ends at 1: either the refused pre-existing marker, or the newly written one.
TEST_F(FinalizeDayTest, ADayTheUnitFinalizedAlreadyIsRefusedAndAnotherUnitsDoesNotCount)
{
    const QDate day(2026, 6, 12);
    const struct {
        const char *what;
        QString unit;
        QString comp;
        QString type;
        inputs::FinalizeResult expected;
    } cases[] = {
        {"this unit", "TVM", "QM", "DED", inputs::FinalizeResult::AlreadyFinalized},
        {"another unit", "CRP", "QM", "DED", inputs::FinalizeResult::Finalized},
        {"another company", "TVM", "QN", "DED", inputs::FinalizeResult::Finalized},
        {"another type", "TVM", "QM", "ADD", inputs::FinalizeResult::Finalized},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        nt::addMarker(c.type, c.unit, c.comp, day);
        EXPECT_EQ(inputs::finalizeDay(db(), marker(day)), c.expected);
        EXPECT_EQ(markers(QStringLiteral("DED")), 1);
    }
}

// The trigger makes the insert fail, so the call must throw DbError, leave no transaction open and
// write no row.
TEST_F(FinalizeDayTest, AFailedInsertThrowsAndLeavesNoMarker)
{
    refuseMarkers();
    EXPECT_THROW(inputs::finalizeDay(db(), marker(QDate(2026, 6, 12))), platform::DbError);
    allowMarkers();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize")), 0);
}

// --- the windows
// ----------------------------------------------------------------------

class FinalizeWindowTest : public InputsWindowTest {
public:
    void TearDown() override
    {
        // Drops the trigger even when a case failed between refusing and allowing, so later tests
        // can write markers.
        allowMarkers();
        InputsWindowTest::TearDown();
    }

    // The window opened afresh, every other window closed.
    FinalizeWindow *openFinalize(const FinalizeWindow::Kind &kind = FinalizeWindow::kDeductions)
    {
        closeAll();
        // Closing first makes the window read the markers afresh as it opens.
        return static_cast<FinalizeWindow *>(open(kind.objectName));
    }
    FinalizeWindow *finalizeWindow() const { return static_cast<FinalizeWindow *>(m_window); }
    bool canFinalize() const { return control<QAbstractButton>("CmFinalize")->isEnabled(); }
    QString dateShown() const { return control<QLabel>("LbDate")->text(); }
    // Waits for the progress display to end with its message.
    bool progressEnded(size_t messages)
    {
        // Returns false if the count is not reached before qWaitFor's default timeout.
        return QTest::qWaitFor([&] { return prompts.shown.size() >= messages; });
    }

    // Keeps the day-first locale for the fixture's lifetime, which the `shown` captions rely on.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
};

TEST_F(FinalizeWindowTest, TheDayShowsInTheWorkstationsShortDateWithItsWeekday)
{
    // Indexed by eachLocale's round: the day-first caption, then a month-first short date with a
    // two-digit year. A marker on 9 June makes the offered day 10 June.
    const char *const captions[] = {"10/06/2026, Wednesday", "6/10/26, Wednesday"};
    addDeductionMarkers(QDate(2026, 6, 9));
    testsupport::eachLocale([&](size_t i) {
        openFinalize();
        EXPECT_EQ(finalizeWindow()->day(), QDate(2026, 6, 10));
        EXPECT_EQ(dateShown(), QString::fromLatin1(captions[i]));
    });
}

TEST_F(FinalizeWindowTest, TheWindowOffersTheDayAfterTheUnitsLatestMarker)
{
    // Finalize is enabled only in the case where the offered day is not after today.
    const struct {
        const char *what;
        QDate marker; // DED of TVM and QM
        QDate offered;
        bool enabled;
    } cases[] = {
        {"marker yesterday", kToday.addDays(-1), kToday, true},
        {"marker today", kToday, kToday.addDays(1), false},
        {"no marker of the unit", QDate(), kToday.addDays(1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        addDeductionMarkers(c.marker);
        openFinalize();
        EXPECT_EQ(finalizeWindow()->day(), c.offered);
        EXPECT_EQ(dateShown(), shown(c.offered));
        EXPECT_EQ(canFinalize(), c.enabled);
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Finalize Deductions"));
        EXPECT_EQ(control<QProgressBar>("PBar")->value(), 0);
    }
}

TEST_F(FinalizeWindowTest, AFinalizeAsksWritesTheMarkerAndMovesOnPastTheHolidays)
{
    // The day after the marker is a holiday, and so is the day after it.
    nt::addMarker(QStringLiteral("DED"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kToday.addDays(-3));
    nt::addHoliday(kToday.addDays(-2));
    nt::addHoliday(kToday.addDays(-1));
    openFinalize();
    const QDate day = kToday.addDays(-2);
    // The offered day is the holiday just after the marker; opening does not skip holidays.
    ASSERT_EQ(finalizeWindow()->day(), day);
    ASSERT_TRUE(canFinalize());

    click("CmFinalize");
    // Only the question is checked here; the closing message is awaited below with progressEnded.
    ASSERT_GE(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().text,
              QStringLiteral("Do you want to Finalize the Salary Deduction Entries  for ")
                  + shown(day) + QStringLiteral(" ?"));
    EXPECT_EQ(prompts.shown.front().icon, Icon::Question);
    EXPECT_EQ(prompts.shown.front().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(prompts.shown.front().title, shell::organisationName());
    // Right after the click, while the progress display still runs, the button is already off, the
    // hourglass is gone and the marker is written with user 1.
    EXPECT_FALSE(canFinalize());
    EXPECT_FALSE(platform::Hourglass::showing());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"),
                            QStringLiteral("entry_type='DED' and unit_code='TVM' and "
                                           "comp_code='QM' and entry_date=? and created_by=1"),
                            {day}),
              1);

    ASSERT_TRUE(progressEnded(2));
    EXPECT_EQ(prompts.shown.at(1).text, QStringLiteral("Receipts on ") + platform::longDate(day)
                                            + QStringLiteral(" finalized. "));
    EXPECT_EQ(prompts.shown.at(1).icon, Icon::Information);
    // After finalizing today-2, the window skips the holiday today-1 and offers today.
    EXPECT_EQ(finalizeWindow()->day(), kToday);
    EXPECT_EQ(dateShown(), shown(kToday));
    EXPECT_EQ(control<QProgressBar>("PBar")->value(), 0);
    // One finalize per opening: today stays closed until the window is opened
    // again.
    EXPECT_FALSE(canFinalize());
    // The short wait shows that no further message follows the second.
    QTest::qWait(50);
    EXPECT_EQ(prompts.shown.size(), 2u);

    openFinalize();
    // Reopened, the window computes the day from the latest marker (today-2) and offers the
    // holiday today-1, since opening does not skip holidays.
    EXPECT_EQ(finalizeWindow()->day(), kToday.addDays(-1));
    EXPECT_TRUE(canFinalize());
}

TEST_F(FinalizeWindowTest, NoToTheQuestionWritesNothing)
{
    nt::addMarker(QStringLiteral("DED"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kToday.addDays(-1));
    openFinalize();
    // Queues No as the answer to the question, so nothing is written and the day and button stay
    // as they were.
    prompts.answers = {platform::Answer::No};
    click("CmFinalize");
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(markers(QStringLiteral("DED")), 1);
    EXPECT_TRUE(canFinalize());
    EXPECT_FALSE(platform::Hourglass::showing());
    EXPECT_EQ(finalizeWindow()->day(), kToday);
}

TEST_F(FinalizeWindowTest, ADayFinalizedMeanwhileIsRefusedUnlessOnlyAnotherUnitDidIt)
{
    const struct {
        const char *what;
        // Held by reference to the window's kinds; an empty refusal means this case is expected to
        // finalize.
        const FinalizeWindow::Kind &kind;
        QString unit;    // of the marker written while the window is open
        QString refusal; // empty: finalized
    } cases[] = {
        {"deductions, this unit", FinalizeWindow::kDeductions, "TVM",
         QStringLiteral("Receipts for ")},
        {"additions, this unit", FinalizeWindow::kAdditions, "TVM",
         QStringLiteral("Receipts for ")},
        {"night allowance, this unit", FinalizeWindow::kNightAllowance, "TVM",
         QStringLiteral("Night Allowance Entries for ")},
        {"deductions, another unit", FinalizeWindow::kDeductions, "CRP", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        // A marker yesterday makes the window offer today.
        nt::addMarker(c.kind.entryType, QStringLiteral("TVM"), QStringLiteral("QM"),
                      kToday.addDays(-1));
        openFinalize(c.kind);
        EXPECT_EQ(m_window->windowTitle(), c.kind.caption);
        // Written after opening, as another clerk would: for TVM it takes today, while for CRP it
        // leaves TVM's day open.
        nt::addMarker(c.kind.entryType, c.unit, QStringLiteral("QM"), kToday);
        prompts.shown.clear();
        click("CmFinalize");
        ASSERT_TRUE(progressEnded(2));
        EXPECT_EQ(prompts.shown.front().text,
                  c.kind.question + shown(kToday) + QStringLiteral(" ?"));
        if (c.refusal.isEmpty()) {
            // markers() counts TVM and QM only: yesterday's marker plus the one just written, with
            // CRP's not counted.
            EXPECT_EQ(markers(c.kind.entryType), 2);
            EXPECT_TRUE(prompts.shown.at(1).text.startsWith(QStringLiteral("Receipts on ")));
            continue;
        }
        EXPECT_EQ(prompts.shown.size(), 2u);
        EXPECT_EQ(prompts.shown.at(1).text,
                  c.refusal + shown(kToday) + QStringLiteral(" already finalized."));
        EXPECT_EQ(prompts.shown.at(1).icon, Icon::Information);
        // Yesterday's marker plus the one written meanwhile; the refused finalize adds none.
        EXPECT_EQ(markers(c.kind.entryType), 2);
        EXPECT_TRUE(canFinalize());
        EXPECT_FALSE(platform::Hourglass::showing());
    }
}

TEST_F(FinalizeWindowTest, AFailedInsertShowsTheServersTextAndLeavesFinalizeEnabled)
{
    // The trigger is set only after opening, so the window opens normally and only the marker
    // insert fails.
    nt::addMarker(QStringLiteral("NA"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kToday.addDays(-1));
    openFinalize(FinalizeWindow::kNightAllowance);
    refuseMarkers();
    click("CmFinalize");
    allowMarkers();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(prompts.shown.at(1).text.contains(QStringLiteral("marker refused by the test")));
    // The server's error is shown with no icon and an Ok button, and the single NA marker is left
    // unchanged.
    EXPECT_EQ(prompts.shown.at(1).icon, Icon::None);
    EXPECT_EQ(prompts.shown.at(1).buttons, platform::Buttons::Ok);
    EXPECT_EQ(markers(QStringLiteral("NA")), 1);
    EXPECT_TRUE(canFinalize());
    EXPECT_FALSE(platform::Hourglass::showing());
    QTest::qWait(50);
    EXPECT_EQ(prompts.shown.size(), 2u);
}

TEST_F(FinalizeWindowTest, CloseDoesNothingWhileTheHourglassShows)
{
    nt::addMarker(QStringLiteral("DED"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kToday.addDays(-1));
    openFinalize();
    ASSERT_TRUE(canFinalize());
    {
        // While this object lives, Close and Finalize clicks do nothing: the window stays found
        // and no prompt is shown.
        platform::Hourglass busy;
        click("CmClose");
        EXPECT_NE(platform::Windows::find(FinalizeWindow::kDeductions.objectName), nullptr);
        click("CmFinalize");
        EXPECT_TRUE(prompts.shown.empty());
    }
    click("CmClose");
    // Cleared so the fixture no longer points at the window once it is deleted.
    m_window = nullptr;
    // Runs the deferred delete, so `find` no longer sees the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Windows::find(FinalizeWindow::kDeductions.objectName), nullptr);
}

} // namespace
