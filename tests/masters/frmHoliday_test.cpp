/*
 * Drives the holiday master window through its fixture and checks what lands in hr_holiday_master,
 * what the holiday list shows and what the session's holiday check answers. Each test opens the
 * window, starts a record with F2 (or edits with F3), fills the date picker and the remarks box,
 * and saves with a key. It then reads the stored row back by holiday code. The prompts the window
 * raised are collected in the fixture's prompt list, which the tests check for emptiness or for a
 * given message.
 */
#include "masters/ui/frmHoliday.h"
#include "masters/ui/recordbuttons.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "support/typedsave.h"
#include "windowfixture.h"

#include "platform/ui/datebox.h"

namespace mb = mastersbuilders;
using platform::Icon;

namespace {

class HolidayWindowTest : public MastersWindowTest
{
protected:
    // The holiday list: row 1 is the heading, so the first holiday is row 2, with its date in
    // column 1 and its description in column 2.
    platform::Sheet *list() const { return control<platform::Sheet>("FbHoliday"); }
    platform::DateBox *picker() const { return control<platform::DateBox>("DtHoliday"); }
    // Reads one column of the hr_holiday_master row whose holiday_code is the given code, as text.
    QString stored(const QString &code, const char *column)
    {
        return mb::columnOf(QStringLiteral("hr_holiday_master"), QStringLiteral("holiday_code"),
                            code, QString::fromLatin1(column));
    }
    // The date every case works on; the tests derive the other dates from it with addDays.
    const QDate onam{2026, 8, 26};
};

TEST_F(HolidayWindowTest, AHolidaySavedHereIsAHolidayForEveryone)
{
    open(QStringLiteral("frmHoliday"));
    // User 18 is not the user the other tests run as; the save must still go through and record 18
    // as created_by.
    mdlTarvelo::session().UserId = QStringLiteral("18"); // every user may add holidays
    EXPECT_FALSE(mdlTarvelo::IsHoliday(onam, QStringLiteral("CRP")));
    key(Qt::Key_F2);
    // With no holidays stored, F2 fills in the first holiday code.
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("HOL00001"));
    EXPECT_TRUE(picker()->isEnabled());
    picker()->setDate(onam);
    // The padded lower-case text shows that the save trims and upper-cases the description.
    type("TxRemarks", QStringLiteral(" thiruvonam "));
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(stored(QStringLiteral("HOL00001"), "holiday_desc"), QStringLiteral("THIRUVONAM"));
    EXPECT_EQ(stored(QStringLiteral("HOL00001"), "created_by"), QStringLiteral("18"));
    // The check gives true for CRP once the row is saved. The row is saved under the session's
    // company, so a unit code other than the one saving still sees it.
    EXPECT_TRUE(mdlTarvelo::IsHoliday(onam, QStringLiteral("CRP")));
    // The day after, asked for another unit, is still no holiday, so the check matches the exact
    // date only.
    EXPECT_FALSE(mdlTarvelo::IsHoliday(onam.addDays(1), QStringLiteral("TVM")));
    // The list shows the date as dd-MM-yyyy, while the stored column reads back as yyyy-MM-dd.
    EXPECT_EQ(list()->text(2, 1), QStringLiteral("26-08-2026"));
    EXPECT_EQ(list()->text(2, 2), QStringLiteral("THIRUVONAM"));
}

// A day and a month typed as one digit each are those numbers alone, whatever the box showed.
TEST_F(HolidayWindowTest, ADateTypedWithOneDigitDayAndMonthIsStoredAsTyped)
{
    open(QStringLiteral("frmHoliday"));
    key(Qt::Key_F2);
    // A two-digit day and month, so any digits left over from the old text would change the stored
    // date.
    picker()->setDate(QDate(2026, 12, 14));
    // The typed text replaces the box's whole text, and Tab then leaves the box so that it reads
    // what was typed.
    testsupport::typeOver(picker(), QStringLiteral("1-1-2026"));
    QTest::keyClick(picker(), Qt::Key_Tab);
    type("TxRemarks", QStringLiteral("NEW YEAR"));
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(stored(QStringLiteral("HOL00001"), "holiday_date"), QStringLiteral("2026-01-01"));
}

// Come into by Shift+Tab from the description, the date box is read whole when it is left:
// the day, month and year typed, never a year made of the day and the month.
TEST_F(HolidayWindowTest, ADateTypedAfterShiftTabIsStoredAsTyped)
{
    open(QStringLiteral("frmHoliday"));
    key(Qt::Key_F2);
    picker()->setDate(QDate(2026, 12, 14));
    box("TxRemarks")->setFocus();
    type("TxRemarks", QStringLiteral("WORLD ENVIRONMENT DAY"));
    // Shift+Tab moves back into the picker, so focus arrives there from the box after it rather
    // than by Tab.
    QTest::keyClick(box("TxRemarks"), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(picker()->hasFocus());
    // Typed at the picker as it takes focus, with no typeOver; the stored date shows the order is
    // day, month, year.
    QTest::keyClicks(picker(), QStringLiteral("5-6-2026"));
    QTest::keyClick(picker(), Qt::Key_Tab);
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(stored(QStringLiteral("HOL00001"), "holiday_date"), QStringLiteral("2026-06-05"));
}

TEST_F(HolidayWindowTest, ADateIsTakenOncePerCompanyAndListedForEach)
{
    // Holiday of company QN on the test date, listed in row 2 of the list for every company.
    mb::addHoliday(QStringLiteral("QN"), QStringLiteral("H1"), onam, QStringLiteral("ONAM"));
    struct Case
    {
        const char *company;
        Icon icon;
        bool saved;
    };
    // Both cases run as company QM. The first save succeeds because only QN holds the date. The
    // second is refused because the first case has just stored it for QM.
    const Case cases[] = {{"QM", Icon::None, true}, {"QM", Icon::Information, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved);
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        open(QStringLiteral("frmHoliday"));
        prompts.shown.clear();
        // Clicking the QN row fills the picker, and F2 then keeps that date for the new record.
        clickCell(list(), 2, 1); // the QN holiday's date goes into the picker
        key(Qt::Key_F2);
        EXPECT_EQ(picker()->date(), onam);
        type("TxRemarks", QStringLiteral("Onam"));
        key(Qt::Key_F5);
        if (c.saved) {
            EXPECT_TRUE(prompts.shown.empty());
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(), frmHoliday::kDateTaken);
            EXPECT_EQ(button("CmNew")->text(), masters::ui::kSaveCaption);
        }
        // One heading and two holidays (QN's and QM's) after the first case. The refused save in
        // the second case adds none.
        EXPECT_EQ(list()->worksheet().maxRows(), 3);
    }
}

TEST_F(HolidayWindowTest, AnEditChangesTheDescriptionOnlyAndNotAnotherCompanysHoliday)
{
    mb::addHoliday(QStringLiteral("QM"), QStringLiteral("H1"), onam, QStringLiteral("ONAM"));
    mb::addHoliday(QStringLiteral("QN"), QStringLiteral("H2"), onam.addDays(1),
                   QStringLiteral("ONAM 2"));
    open(QStringLiteral("frmHoliday"));
    clickCell(list(), 2, 1);
    // F3 edits the row clicked; the code box holds H1 at this point.
    key(Qt::Key_F3);
    // The date names the holiday under edit, so it stays as it is.
    EXPECT_FALSE(picker()->isEnabled());
    type("TxRemarks", QStringLiteral("first onam"));
    // In edit mode F2 saves; the stored description changes to the upper-cased text.
    key(Qt::Key_F2);
    EXPECT_EQ(stored(QStringLiteral("H1"), "holiday_desc"), QStringLiteral("FIRST ONAM"));

    // F8 leaves the edit so that another row can be chosen.
    key(Qt::Key_F8);
    clickCell(list(), 3, 1);
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("H2"));
    key(Qt::Key_F3);
    type("TxRemarks", QStringLiteral("mine"));
    key(Qt::Key_F2);
    // H2 belongs to company QN, so the save is refused with one prompt and its description stays
    // as added.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), masters::ui::kRowOfAnotherUnit);
    EXPECT_EQ(stored(QStringLiteral("H2"), "holiday_desc"), QStringLiteral("ONAM 2"));
}

TEST_F(HolidayWindowTest, ABlankDescriptionIsRefusedOnSaveAndOnEnter)
{
    open(QStringLiteral("frmHoliday"));
    key(Qt::Key_F2);
    type("TxRemarks", QStringLiteral("  "));
    // Enter on the blank box raises the first refusal and F5 the second. Blank-only text counts as
    // empty.
    QTest::keyClick(box("TxRemarks"), Qt::Key_Return);
    key(Qt::Key_F5);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, frmHoliday::kEmptyDescription);
    EXPECT_EQ(prompts.shown[1].text, frmHoliday::kEmptyDescription);
    // Neither refusal wrote a row.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_holiday_master")), 0);
}

} // namespace
