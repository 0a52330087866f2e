#include "support/testdb.h"
#include "support/typedsave.h"
#include "windowfixture.h"

#include <functional>
#include <string>

namespace {

using TypedSaveTest = MastersWindowTest;

// The rows of the table a masters window's Save writes.
std::function<QStringList()> rowsOf(const char *table)
{
    return [table] {
        return QStringList{QString::number(testdb::count(QString::fromLatin1(table)))};
    };
}

} // namespace

// A Save pressed from a button that takes no focus while a date or time box shows a text it
// refused: the box refuses it, keeps the focus and nothing is written; a date the box takes
// is then saved.
TEST_F(TypedSaveTest, ASaveWhileABoxShowsARefusedTextWritesNothing)
{
    struct Case
    {
        const char *window;
        const char *nameBox; // what the entry needs besides the date or time
        const char *box;
        const char *refused;
        const char *table;
    };
    const Case cases[] = {
        {"frmHoliday", "TxRemarks", "DtHoliday", "31022026", "hr0910.hr_holiday_master"},
        {"frmHoliday", "TxRemarks", "DtHoliday", "29022027", "hr0910.hr_holiday_master"},
        {"frmShiftSettings", "TxShiftName", "DtStartTime", "2400", "hr0910.hr_shift"},
        {"frmShiftSettings", "TxShiftName", "DtEndTime", "1260", "hr0910.hr_shift"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " " + c.refused);
        QWidget *window = open(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        click("CmNew");
        type(c.nameBox, QStringLiteral("Onam"));
        testsupport::expectTypedTextRefused(window, c.box, QString::fromLatin1(c.refused),
                                            "CmNew", prompts, rowsOf(c.table));
    }

    QWidget *window = open(QStringLiteral("frmHoliday"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    click("CmNew");
    type("TxRemarks", QStringLiteral("Onam"));
    const auto saved = [] {
        return testdb::count(QStringLiteral("hr0910.hr_holiday_master"),
                             QStringLiteral("holiday_date=? and holiday_desc='ONAM'"),
                             {QDate(2026, 2, 28)});
    };
    ASSERT_EQ(saved(), 0);
    auto *picker = control<platform::DateBox>("DtHoliday");
    testsupport::typeOver(picker, QStringLiteral("28022026"));
    prompts.shown.clear();
    testsupport::clickWithoutFocus(button("CmNew"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(saved(), 1);
}
