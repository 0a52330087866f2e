/*
 * Drives the shift settings window through MastersWindowTest, checking how New and Save store and
 * list shifts, how the end time is proposed from the start time and work hours, how arrow keys
 * step the start time, how refusals are prompted, which function keys press which buttons, and how
 * far the list grows. Each stored row is found by the code the window shows in TxSerialNo after
 * New and is read back one hr_shift column at a time through the masters builders.
 */
#include "masters/shiftstore.h"
#include "masters/ui/frmShiftSettings.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/timebox.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

#include <QLabel>

namespace mb = mastersbuilders;

namespace {

class ShiftWindowTest : public MastersWindowTest
{
protected:
    platform::FlexGrid *grid() const { return control<platform::FlexGrid>("GrShift"); }
    platform::TimeBox *picker(const char *name) const
    {
        return control<platform::TimeBox>(name);
    }
    // Reads one column of the hr_shift row whose shift_code is code; times come back as text such
    // as "06:00:00 AM".
    QString column(const QString &code, const char *column)
    {
        return mb::columnOf(QStringLiteral("hr_shift"), QStringLiteral("shift_code"), code,
                            QString::fromLatin1(column));
    }
};

TEST_F(ShiftWindowTest, NewShiftProposesItsEndTimeAndIsStoredAndListed)
{
    struct Case
    {
        const char *name;
        const char *hours;
        QTime start;
        QTime end;
        const char *endText;
    };
    // The end is start plus hours: 22:00 plus 8 wraps past midnight to 06:00, 9:00 plus 7.5 gives
    // 16:30 so fractional hours become minutes, and empty hours give 00:00.
    const Case cases[] = {
        {"night", "8", {22, 0}, {6, 0}, "06:00:00 AM"},
        {"general", "7.5", {9, 0}, {16, 30}, "04:30:00 PM"},
        {"open", "", {9, 0}, {0, 0}, "12:00:00 AM"},
    };
    open(QStringLiteral("frmShiftSettings"));
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click("CmNew");
        // The code is read before saving because it is the key used to find the stored row.
        const QString code = control<QLabel>("TxSerialNo")->text();
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        type("TxShiftName", QString::fromLatin1(c.name));
        type("TxWorkHours", QString::fromLatin1(c.hours));
        picker("DtStartTime")->setTime(c.start);
        EXPECT_EQ(picker("DtEndTime")->time(), c.end);
        click("CmNew");
        ++row;
        // Names are stored and listed in upper case.
        EXPECT_EQ(column(code, "shift_name"), QString::fromLatin1(c.name).toUpper());
        EXPECT_EQ(column(code, "shift_end_time"), QString::fromLatin1(c.endText));
        // Each save adds the next list row with its serial number in column 0 and the end time in
        // column 4.
        EXPECT_EQ(grid()->textMatrix(row, 0), QString::number(row));
        EXPECT_EQ(grid()->textMatrix(row, 1), QString::fromLatin1(c.name).toUpper());
        EXPECT_EQ(grid()->textMatrix(row, 4), QString::fromLatin1(c.endText));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    }
    // Three saves leave the shift counter at SFT0004, and none of them raised a prompt.
    EXPECT_EQ(mb::counter(QStringLiteral("SHIFT_TVM")), QStringLiteral("SFT0004"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ShiftWindowTest, AnEndTimeSetByHandStaysUntilTheStartOrHoursChange)
{
    open(QStringLiteral("frmShiftSettings"));
    click("CmNew");
    type("TxWorkHours", QStringLiteral("8"));
    picker("DtStartTime")->setTime({6, 0});
    // The end time is set by hand after hours and start have proposed 14:00.
    picker("DtEndTime")->setTime({15, 0});
    EXPECT_EQ(picker("DtEndTime")->time(), QTime(15, 0));
    // A start of 7:00 with 8 hours gives 15:00 either way, so the hand-set value is what is seen
    // here.
    picker("DtStartTime")->setTime({7, 0});
    EXPECT_EQ(picker("DtEndTime")->time(), QTime(15, 0));
    // Zero hours leave the end at 15:00 rather than resetting it to the start.
    type("TxWorkHours", QStringLiteral("0"));
    EXPECT_EQ(picker("DtEndTime")->time(), QTime(15, 0));
}

// Tab into the start time, then Up: the hour moves, not the half of the day, the end time
// follows, and the save stores what the box shows.
TEST_F(ShiftWindowTest, UpRightAfterTabIntoTheStartMovesItByAnHour)
{
    open(QStringLiteral("frmShiftSettings"));
    click("CmNew");
    const QString code = control<QLabel>("TxSerialNo")->text();
    type("TxShiftName", QStringLiteral("general"));
    type("TxWorkHours", QStringLiteral("8"));
    // With 8 hours each start below has a matching end 8 hours later, such as 10:15 giving 18:15.
    picker("DtStartTime")->setTime({9, 15});
    box("TxWorkHours")->setFocus();
    key(Qt::Key_Tab);
    ASSERT_TRUE(picker("DtStartTime")->hasFocus());
    key(Qt::Key_Up);
    EXPECT_EQ(picker("DtStartTime")->text(), QStringLiteral("10:15:00 AM"));
    EXPECT_EQ(picker("DtEndTime")->time(), QTime(18, 15));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    // Two Downs from 10:15 land on 08:15, and F5 stores that value with the end time 04:15 PM.
    EXPECT_EQ(picker("DtStartTime")->text(), QStringLiteral("08:15:00 AM"));
    key(Qt::Key_F5);
    EXPECT_EQ(column(code, "shift_start_time"), QStringLiteral("08:15:00 AM"));
    EXPECT_EQ(column(code, "shift_end_time"), QStringLiteral("04:15:00 PM"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ShiftWindowTest, RefusalsAndAnEmptyName)
{
    struct Case
    {
        const char *user;
        const char *name;
        QString message;
        platform::Icon icon;
    };
    // User 16 is refused at New with a Critical prompt; user 1 gets past New, and a name of only
    // spaces is refused with kEmptyName, so the name is checked after trimming.
    const Case cases[] = {
        {"16", "", QStringLiteral("You are Not Allowed to do this task.   "),
         platform::Icon::Critical},
        {"1", "  ", frmShiftSettings::kEmptyName, platform::Icon::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        open(QStringLiteral("frmShiftSettings"));
        prompts.shown.clear();
        click("CmNew");
        // Only a window that reached Save mode gets a name typed and a second click; the refused
        // user never gets there.
        if (button("CmNew")->text() == QStringLiteral("Save - F5")) {
            type("TxShiftName", QString::fromLatin1(c.name));
            click("CmNew");
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, c.icon);
    }
    // Neither case stored a shift.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_shift")), 0);
}

TEST_F(ShiftWindowTest, TheFunctionKeysPressTheButtonsTheirCaptionsName)
{
    open(QStringLiteral("frmShiftSettings"));
    // The window opens with the name box disabled but Cancel enabled; after F8 cancels an entry,
    // Cancel is disabled.
    EXPECT_FALSE(box("TxShiftName")->isEnabled());
    EXPECT_TRUE(button("CmCancel")->isEnabled());
    key(Qt::Key_F2);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    EXPECT_TRUE(box("TxShiftName")->isEnabled());
    key(Qt::Key_F8);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(box("TxShiftName")->isEnabled());
    EXPECT_FALSE(button("CmCancel")->isEnabled());
    // F5 with no name typed raises the empty-name prompt, and the entry is then cancelled before
    // F9 closes the window.
    key(Qt::Key_F2);
    key(Qt::Key_F5);
    EXPECT_EQ(prompts.lastText(), frmShiftSettings::kEmptyName);
    key(Qt::Key_F8);
    key(Qt::Key_F9);
    EXPECT_FALSE(loaded());
}

TEST_F(ShiftWindowTest, TheListGrowsPastItsNineteenDesignedRows)
{
    // Shifts are inserted through the store directly, each with 8 hours from 9:00 to 17:00.
    masters::ShiftStore store(db(), mdlTarvelo::session());
    for (int i = 1; i <= 25; ++i)
        ASSERT_TRUE(
            store.insert({QStringLiteral("S%1").arg(i), QStringLiteral("8"), {9, 0}, {17, 0}})
                .saved());
    open(QStringLiteral("frmShiftSettings"));
    // 26 rows are the header plus all 25 shifts, listed in insertion order.
    EXPECT_EQ(grid()->rows(), 26);
    EXPECT_EQ(grid()->textMatrix(25, 0), QStringLiteral("25"));
    EXPECT_EQ(grid()->textMatrix(25, 1), QStringLiteral("S25"));
}

} // namespace
