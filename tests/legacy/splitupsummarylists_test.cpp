/*
 * Drives the salary split-up summary window on a seeded database. A small subclass exposes the
 * window's `selection()` so the tests can read what it would report on. The tests check the
 * window's six tabs, the product list on the options page and the absence of any group list. They
 * also check that the select-all buttons write the tick column ("0" for ticked, "1" for not),
 * including the spare rows.
 */
#include "legacy/ui/frmrptSalarySplitupSummary.h"

#include "legacy/reportsheets.h"
#include "platform/ui/flexgrid.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The summary window, with its choice in view.
class SummaryLists : public frmrptSalarySplitupSummary
{
public:
    // Exposes the selection the window builds from its tick lists, so tests can check its contents
    // without running a report.
    reports::salary::SplitupSelection chosen() const { return selection(); }
};

} // namespace

class SplitupSummaryListsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        using namespace employeebuilders;
        // The masters, the extra designation and product, and user 25's right to TVM are all set
        // up before the window is made. The tests expect its lists to show them.
        addMasters();
        addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("ACCOUNTANT"));
        addProduct(QStringLiteral("WKL"), QStringLiteral("THE WEEKLY"));
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        window = new SummaryLists;
        window->show();
    }

    void TearDown() override
    {
        // `QPointer` reads null once the window is already gone, and deleting null does nothing.
        delete window.data();
        DbTest::TearDown();
    }

    testsupport::PromptsDouble prompts;
    QPointer<SummaryLists> window;
};

TEST_F(SplitupSummaryListsTest, SixTabsWithTheProductsOnTheOptionsPageAndNoGroups)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Unit", "Comp", "Dept", "Desig", "Type", "Options"}));
    EXPECT_EQ(window->groupList(), nullptr);
    EXPECT_EQ(window->findChild<platform::FlexGrid *>(QStringLiteral("GrGroup")), nullptr);
    ASSERT_NE(window->productList(), nullptr);
    // The window starts with every product ticked.
    EXPECT_EQ(window->productList()->codes(), (QStringList{"DLY", "WKL"}));
    EXPECT_EQ(window->productList()->tickedCodes(), window->productList()->codes());
    // The options page is the sixth tab, at index 5.
    EXPECT_EQ(window->optionsPage(), tabs->widget(5));
    EXPECT_NE(window->findChild<QPushButton *>(QStringLiteral("CmProducts")), nullptr);
    // Designations by code, so the search finds the first name in code order.
    EXPECT_EQ(window->designationList()->codes(), (QStringList{"DESQMTVM0001", "DESQMTVM0002"}));
}

TEST_F(SplitupSummaryListsTest, TheProductsShareTheSwitchAndNarrowNothing)
{
    struct Press
    {
        reports::ui::TickGrid *list;
        QString expected;
    };
    // Builds the expected state column: one "0" or "1" per code, joined with commas.
    const auto all = [](const reports::ui::TickGrid *list, const char *state) {
        return QStringList(list->codes().size(), QString::fromLatin1(state)).join(QLatin1Char(','));
    };
    // Units and types start out unticked, so one press ticks all of them (all "0"). Products start
    // ticked, so one press unticks all of them (all "1").
    const Press presses[] = {
        {window->unitList(), all(window->unitList(), "0")},
        {window->productList(), all(window->productList(), "1")},
        {window->typeList(), all(window->typeList(), "0")},
    };
    int n = 0;
    for (const Press &p : presses) {
        SCOPED_TRACE(++n);
        QTest::mouseClick(p.list->selectAllButton(), Qt::LeftButton);
        EXPECT_EQ(legacytest::states(p.list).join(QLatin1Char(',')), p.expected);
    }
    // Even with every product unticked and every unit ticked, the selection holds only TVM, the
    // one unit user 25 may enter, and no groups.
    const reports::salary::SplitupSelection s = window->chosen();
    EXPECT_TRUE(s.groups.isEmpty());
    EXPECT_EQ(s.units, (QStringList{"TVM"}));
}

TEST_F(SplitupSummaryListsTest, NineteenProductRowsAndTheDepartmentButtonMarksTheSpareRows)
{
    // Twenty grid rows are 19 product rows plus the header row.
    EXPECT_EQ(window->productList()->grid()->rows(), 20);
    const platform::FlexGrid *departments = window->departmentList()->grid();
    // The spare row is the first row after the last code. With one department, that is row 2.
    const int spare = int(window->departmentList()->codes().size()) + 1;
    ASSERT_TRUE(departments->textMatrix(spare, 2).isEmpty());
    QTest::mouseClick(window->departmentList()->selectAllButton(), Qt::LeftButton);
    // The department starts ticked, so the press writes "1" (not ticked) into every row, the spare
    // row included. That leaves no ticked code.
    EXPECT_EQ(departments->textMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(departments->textMatrix(spare, 2), QStringLiteral("1"));
    EXPECT_TRUE(window->departmentList()->tickedCodes().isEmpty());
    EXPECT_EQ(window->departmentList()->codes(), QStringList{QStringLiteral("DPTQMTVM0001")});
}
