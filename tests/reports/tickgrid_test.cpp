/*
 * Tests TickGrid, a framed list of code/name entries with a tick picture per row and a hidden
 * state column where "0" means ticked and "1" unticked. It also tests the EmployeeLists holder,
 * which loads five such lists from the database. The fixture builds its lists on one window
 * sharing one TickSwitch, so presses on different lists' select-all buttons affect each other as
 * they do on a report window. Each test fills or loads a list, drives it by mouse, keys, the
 * search box or pressSelectAll, and then reads back the state column, the pictures, codes() and
 * tickedCodes().
 */
#include "reports/ui/tickgrid.h"

#include "platform/ui/imagelist.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::FlexGrid;
using reports::ui::EmployeeLists;
using reports::ui::SelectAll;
using reports::ui::TickGrid;
using reports::ui::TickGridSetup;
using reports::ui::TickSwitch;

namespace {

// State column values: k0 marks a ticked row and k1 an unticked one.
const QString k0 = QStringLiteral("0");
const QString k1 = QStringLiteral("1");

// Builds entries C1/NAME 1 up to C<count>/NAME <count>; a count of 0 gives an empty list.
reports::TickEntries entries(int count)
{
    reports::TickEntries out;
    for (int i = 1; i <= count; ++i)
        out.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("NAME %1").arg(i)});
    return out;
}

// A window's worth of lists sharing one switch, as the report windows hold them.
class TickGridTest : public ::testing::Test
{
protected:
    // Every list is a child of the fixture window, so it dies with the fixture unless a test
    // deletes it first, as the loops that build several lists do.
    TickGrid *make(const TickGridSetup &setup, const reports::TickEntries &rows)
    {
        auto *list = new TickGrid(setup, tickSwitch, &window);
        list->fill(rows);
        return list;
    }

    // No SelectAll mode is given here, and the tests below show this list's button following the
    // shared switch.
    TickGrid *unitList(const reports::TickEntries &rows = entries(3))
    {
        return make({QStringLiteral("FrProduct"), QStringLiteral("GrUnit"), QStringLiteral("Units"),
                     QStringLiteral("CmSelectAllUnit"), 18},
                    rows);
    }

    // The company list inverts each row on select-all and leaves the shared switch on.
    TickGrid *companyList(const reports::TickEntries &rows = entries(4))
    {
        return make({QStringLiteral("Frame2"), QStringLiteral("GrCompany"),
                     QStringLiteral("Company"), QStringLiteral("CmSelectAllCompany"), 14,
                     SelectAll::Invert},
                    rows);
    }

    // The designation list toggles on a single click or on Enter, and it is the only list here
    // with a search box.
    TickGrid *designationList(const reports::TickEntries &rows)
    {
        return make({QStringLiteral("Frame4"), QStringLiteral("GrDesignation"),
                     QStringLiteral("Designation"), QStringLiteral("CmSelectAllDesig"), 15,
                     SelectAll::BySwitch, FlexGrid::TickToggle::ClickOrEnter,
                     QStringLiteral("TxDesignationSearch")},
                    rows);
    }

    void showWindow()
    {
        window.resize(400, 700);
        window.show();
        // The mouse tests need the window exposed, because their clicks go to cell positions taken
        // from the laid-out view.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static QStringList states(const TickGrid *list)
    {
        QStringList out;
        // Reads the state column from row 1 down and stops at the first spare row, so the result
        // has one value per filled entry.
        for (int r = 1; r < list->grid()->rows() && !list->grid()->isSpareRow(r); ++r)
            out << list->grid()->textMatrix(r, 2);
        return out;
    }

    static QImage picture(const TickGrid *list, int row)
    {
        // Grid rows count the heading as row 0 while table items start at the first entry, hence
        // row - 1. A missing item yields a null image.
        const QTableWidgetItem *it = list->grid()->item(row - 1, 1);
        return it ? it->icon().pixmap(16, 16).toImage() : QImage();
    }

    static QPoint cellCenter(const TickGrid *list, int row)
    {
        // Uses the same row - 1 shift. Column 1 is the visible name column, since columns 0 and 2
        // are hidden.
        return list->grid()->visualRect(list->grid()->model()->index(row - 1, 1)).center();
    }

    // Shared by every list the fixture makes. Tests that run several cases reset it by assigning a
    // fresh TickSwitch.
    TickSwitch tickSwitch;
    QWidget window;
};

} // namespace

TEST_F(TickGridTest, AFillTicksEveryEntryWithItsPictureAndLeavesSpareRowsBare)
{
    TickGrid *list = unitList();
    FlexGrid *grid = list->grid();
    EXPECT_EQ(list->objectName(), QStringLiteral("FrProduct"));
    EXPECT_EQ(grid->objectName(), QStringLiteral("GrUnit"));
    EXPECT_EQ(list->selectAllButton()->objectName(), QStringLiteral("CmSelectAllUnit"));
    EXPECT_TRUE(list->selectAllButton()->text().isEmpty());
    EXPECT_EQ(list->searchBox(), nullptr);
    EXPECT_EQ(grid->textMatrix(0, 1), QStringLiteral("Units"));
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(2));
    // Three entries still give kLeastRows rows. The rows past the third are spare and carry no
    // picture.
    EXPECT_EQ(grid->rows(), TickGrid::kLeastRows);
    EXPECT_EQ(states(list), (QStringList{k0, k0, k0}));
    const QImage ticked =
        platform::ImageList::image(platform::ImageList::kChosen).pixmap(16, 16).toImage();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(picture(list, r), ticked) << r;
    EXPECT_TRUE(picture(list, 4).isNull());
    EXPECT_EQ(list->tickedCodes(),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")}));

    // A list grows past its least rows with its entries, and a refill starts afresh.
    list->fill(entries(30));
    // 30 entries need 31 rows: the heading plus one per entry.
    EXPECT_EQ(grid->rows(), 31);
    EXPECT_EQ(list->tickedCodes().size(), 30);
    list->fill(entries(2));
    // Refilling with two entries shrinks the grid back to kLeastRows and drops the old codes.
    EXPECT_EQ(grid->rows(), TickGrid::kLeastRows);
    EXPECT_EQ(list->codes(), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
}

TEST_F(TickGridTest, ADoubleClickTogglesAndASpareRowStaysBare)
{
    TickGrid *list = unitList();
    showWindow();
    QWidget *view = list->grid()->viewport();
    struct Step
    {
        const char *name;
        int row;
        bool doubleClick;
        QStringList states;
    };
    // A single click only moves the current row. Each double-click on row 2 flips its state, and a
    // double-click on spare row 5 leaves it without a state.
    const Step steps[] = {
        {"single click only moves", 2, false, {"0", "0", "0"}},
        {"double-click unticks", 2, true, {"0", "1", "0"}},
        {"double-click again ticks", 2, true, {"0", "0", "0"}},
        {"spare row", 5, true, {"0", "0", "0"}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        if (s.doubleClick)
            QTest::mouseDClick(view, Qt::LeftButton, {}, cellCenter(list, s.row));
        else
            QTest::mouseClick(view, Qt::LeftButton, {}, cellCenter(list, s.row));
        EXPECT_EQ(states(list), s.states);
        EXPECT_TRUE(list->grid()->textMatrix(5, 2).isEmpty());
    }
}

TEST_F(TickGridTest, TheDesignationListTogglesOnAClickAndOnEnter)
{
    TickGrid *list = designationList(entries(3));
    showWindow();
    FlexGrid *grid = list->grid();
    // Here a single click unticks row 2 and Return ticks it again. The letter key that follows
    // changes nothing, so all three entries stay ticked.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(list, 2));
    EXPECT_EQ(states(list), (QStringList{k0, k1, k0}));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(states(list), (QStringList{k0, k0, k0}));
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_EQ(list->tickedCodes().size(), 3);
}

TEST_F(TickGridTest, CompanySelectAllInvertsTheList)
{
    TickGrid *list = companyList();
    // With rows 2 and 4 unticked, inverting gives 1,0,1,0, and the shared switch is left on.
    list->grid()->toggleTick(2);
    list->grid()->toggleTick(4);
    QTest::mouseClick(list->selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(states(list), (QStringList{k1, k0, k1, k0}));
    EXPECT_TRUE(tickSwitch.isOn());
}

TEST_F(TickGridTest, TheOtherSelectAllButtonsFollowOneWindowWideSwitch)
{
    struct Case
    {
        const char *name;
        int companyPressesFirst;
        std::vector<bool> allTickedAfterEachPress;
    };
    // A fresh switch starts off, so the unit list's first press ticks all and the next ticks none.
    // A company press first turns the switch on, so the unit list's first press then ticks none.
    const Case cases[] = {
        {"fresh window: all, none, all", 0, {true, false, true}},
        {"after a company press: none first", 1, {false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the switch so that each case starts from a fresh window.
        tickSwitch = TickSwitch();
        TickGrid *units = unitList();
        TickGrid *companies = companyList();
        for (int i = 0; i < c.companyPressesFirst; ++i)
            companies->pressSelectAll();
        for (bool all : c.allTickedAfterEachPress) {
            QTest::mouseClick(units->selectAllButton(), Qt::LeftButton);
            EXPECT_EQ(units->tickedCodes().size(), all ? 3 : 0);
        }
        // Deleted so that the next case's lists are the only ones using the switch.
        delete units;
        delete companies;
    }
}

TEST_F(TickGridTest, TheDesignationSearchMovesToTheFirstNameBeginningWithTheText)
{
    reports::TickEntries rows;
    // Codes are the first three letters of each name. The single-letter names push the list past
    // one screen, so scrolling can be checked.
    for (const char *name : {"ACCOUNTANT", "CLERK", "EDITOR", "EDP OPERATOR", "MANAGER", "PEON",
                             "REPORTER", "SUB EDITOR", "TYPIST", "WATCHMAN", "A", "B", "C", "D",
                             "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q"})
        rows.push_back({QString::fromLatin1(name).left(3), QString::fromLatin1(name)});
    TickGrid *list = designationList(rows);
    showWindow();
    QLineEdit *search = list->searchBox();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->objectName(), QStringLiteral("TxDesignationSearch"));
    struct Case
    {
        const char *text;
        int current;
    };
    // Matching ignores case and looks at the start of names. "ED" stops at EDITOR on row 3, not
    // SUB EDITOR. "XYZ" matches nothing and leaves the row where "wAtC" put it, row 10. An empty
    // text returns to row 1, and "q" reaches row 27.
    const Case cases[] = {{"ED", 3}, {"edp", 4}, {"wAtC", 10}, {"XYZ", 10}, {"", 1}, {"q", 27}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        search->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(list->grid()->row(), c.current);
        // A found row is scrolled to the top of the view, but rows near the end cannot be, so
        // topRow is checked only for rows 2 to 19.
        if (c.current > 1 && c.current < 20) {
            EXPECT_EQ(list->grid()->topRow(), c.current);
        }
    }
    // Searching moves the current row without changing any tick.
    EXPECT_EQ(list->tickedCodes().size(), int(rows.size()));

    // Down moves into the list, where Enter toggles the current designation.
    search->setFocus();
    // Down hands focus from the box to the grid, where Return unticks whichever row is current.
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_TRUE(list->grid()->hasFocus());
    QTest::keyClick(list->grid(), Qt::Key_Return);
    EXPECT_FALSE(list->grid()->isTicked(list->grid()->row()));
}

TEST_F(TickGridTest, AFailedLoaderIsReportedAndLeavesTheListEmpty)
{
    TickGrid *list = unitList();
    testsupport::PromptsDouble prompts;
    // The loader throws a DbError. load catches it, shows its text through the prompts double and
    // returns false.
    const bool loaded = list->load([]() -> reports::TickEntries {
        throw platform::DbError(QStringLiteral("Table 'tarvelo.unitaccess' doesn't exist"));
    });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Table 'tarvelo.unitaccess' doesn't exist")});
    // The list keeps no entries, while the grid stays at its least rows.
    EXPECT_TRUE(list->codes().isEmpty());
    EXPECT_EQ(list->grid()->rows(), TickGrid::kLeastRows);
}

TEST_F(TickGridTest, AnEntryWithoutANameEndsSelectAllAndTheSearchButNotTheReport)
{
    // The second entry has a code but no name: the walks stop there.
    const reports::TickEntries rows = {{"C1", "ACCOUNTANT"}, {"C2", ""}, {"C3", "CLERK"}};
    struct Case
    {
        const char *name;
        std::function<TickGrid *()> make;
        int presses;
        QStringList afterPresses;
    };
    // The nameless C2 stops the walk. In the switch case the first press ticks C1, which is
    // already ticked, and the second unticks C1 only. The single invert press also unticks C1
    // only, so C2 and C3 keep their ticks either way.
    const Case cases[] = {
        {"set all by the switch: on at the first press, off at the second",
         [this, &rows] { return unitList(rows); }, 2, {k1, k0, k0}},
        {"invert", [this, &rows] { return companyList(rows); }, 1, {k1, k0, k0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tickSwitch = TickSwitch();
        TickGrid *list = c.make();
        for (int i = 0; i < c.presses; ++i)
            list->pressSelectAll();
        EXPECT_EQ(states(list), c.afterPresses);
        // The report still reads every entry, the nameless one and those below it.
        EXPECT_EQ(list->codes(), (QStringList{"C1", "C2", "C3"}));
        delete list;
    }

    TickGrid *designations = designationList(rows);
    showWindow();
    QLineEdit *search = designations->searchBox();
    search->setText(QStringLiteral("acc"));
    EXPECT_EQ(designations->grid()->row(), 1);
    search->setText(QStringLiteral("CL"));
    // "CL" would match CLERK on row 3, but the search stops at the nameless row 2 and the current
    // row stays where "acc" left it.
    EXPECT_EQ(designations->grid()->row(), 1) << "CLERK lies beyond the nameless entry";
    // The searches changed no tick, and tickedCodes still includes the entries below the nameless
    // one.
    EXPECT_EQ(designations->tickedCodes(), (QStringList{"C1", "C2", "C3"}));
}

TEST_F(TickGridTest, InvertingEveryRowMarksTheSpareRowsAndTheReportStillEndsAtThem)
{
    TickGrid *list = make({QStringLiteral("FrDepartment"), QStringLiteral("GrDepartment"),
                           QStringLiteral("Department"), QStringLiteral("CmSelectAllDept"), 15,
                           SelectAll::InvertEveryRow},
                          entries(5));
    FlexGrid *grid = list->grid();
    // Unticking C2 first makes the inversion visible. The first press gives 1,0,1,1,1 and flips
    // every spare row to 1 with the cross picture; the second press flips everything back.
    list->grid()->toggleTick(2);
    const QImage cross =
        platform::ImageList::image(platform::ImageList::kNotChosen).pixmap(16, 16).toImage();
    const QImage tick =
        platform::ImageList::image(platform::ImageList::kChosen).pixmap(16, 16).toImage();
    struct Press
    {
        const char *name;
        QStringList entries;
        QString spare; // every row below the five entries
        QStringList ticked;
    };
    const Press presses[] = {
        {"first press: the spare rows show the cross", {k1, k0, k1, k1, k1}, k1, {"C2"}},
        {"second press: the spare rows show the tick", {k0, k1, k0, k0, k0}, k0,
         {"C1", "C3", "C4", "C5"}},
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.name);
        list->pressSelectAll();
        QStringList got;
        for (int r = 1; r <= 5; ++r)
            got << grid->textMatrix(r, 2);
        EXPECT_EQ(got, p.entries);
        for (int r = 6; r < grid->rows(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(grid->textMatrix(r, 2), p.spare);
            EXPECT_EQ(picture(list, r), p.spare == k0 ? tick : cross);
        }
        // tickedCodes, codes() and entries() cover only the five filled rows, however the spare
        // rows are marked.
        EXPECT_EQ(list->tickedCodes(), p.ticked);
        EXPECT_EQ(list->codes().size(), 5);
        EXPECT_EQ(list->entries().size(), 5u);
    }
}

TEST_F(TickGridTest, AListOpensWithItsLeastRowsAndGrowsPastThem)
{
    // Setup fields left out of the designated initialiser take their default member values.
    const TickGridSetup products{.frameName = QStringLiteral("FrProducts"),
                                 .gridName = QStringLiteral("GrProducts"),
                                 .heading = QStringLiteral("Products"),
                                 .buttonName = QStringLiteral("CmProducts"),
                                 .visibleRows = 7,
                                 .leastRows = reports::ui::kLeastProductRows};
    struct Case
    {
        int products;
        int rows;
    };
    // This list keeps at least 20 rows, heading included, while 21 products need 22. With 0
    // products the list has no codes, but the rows remain.
    const Case cases[] = {{0, 20}, {3, 20}, {19, 20}, {21, 22}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.products);
        TickGrid *list = make(products, entries(c.products));
        EXPECT_EQ(list->grid()->rows(), c.rows);
        EXPECT_EQ(list->codes().size(), c.products);
        delete list;
    }
}

TEST_F(TickGridTest, ASearchThatAsksForItLeavesItsMatchInTheHelpValues)
{
    // HelpValue belongs to the session, not to any list, so the test clears the two slots it
    // writes before it ends.
    auto &help = mdlTarvelo::session().HelpValue;
    struct Case
    {
        const char *name;
        bool fills;
        const char *text;
        QString name1;
        QString state2;
    };
    const Case cases[] = {
        {"a match", true, "cl", QStringLiteral("CLERK"), k1},
        {"no match keeps them", true, "xyz", QStringLiteral("before 1"),
         QStringLiteral("before 2")},
        {"a cleared box empties them", true, "", QString(), QString()},
        {"a list that does not ask", false, "cl", QStringLiteral("before 1"),
         QStringLiteral("before 2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TickGrid *list = make({.frameName = QStringLiteral("FrDesignation"),
                               .gridName = QStringLiteral("GrDesignation"),
                               .heading = QStringLiteral("Designation"),
                               .buttonName = QStringLiteral("CmSelectAllDesig"),
                               .searchName = QStringLiteral("TxDesignationSearch"),
                               .searchFillsHelpValues = c.fills},
                              {{"C1", "ACCOUNTANT"}, {"C2", "CLERK"}});
        // Row 2, CLERK, is unticked, so a match on it puts its name in slot 1 and its state "1" in
        // slot 2.
        list->grid()->toggleTick(2);
        // Setting "a" first means that the later empty text is a real change of the box's text.
        list->searchBox()->setText(QStringLiteral("a"));
        // The preset slots show whether the search that follows touched them.
        help[1] = QStringLiteral("before 1");
        help[2] = QStringLiteral("before 2");
        list->searchBox()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(help[1], c.name1);
        EXPECT_EQ(help[2], c.state2);
        delete list;
    }
    help[1].clear();
    help[2].clear();
}

// The five lists of an employee report, on a window of their own.
class EmployeeListsTest : public DbTest
{
protected:
    // Adds one unit that user 1 may enter and two companies, with QM first by priority.
    // Departments and designations are inserted out of name order, so the loaders' sorting shows.
    void SetUp() override
    {
        DbTest::SetUp();
        shellbuilders::addUnit(QStringLiteral("KLM"), QStringLiteral("KOLLAM"), 3);
        shellbuilders::allowUnit(1, QStringLiteral("KLM"));
        shellbuilders::addCompany(QStringLiteral("QN"), QStringLiteral("QN PUBLICATIONS"), 2);
        shellbuilders::addCompany(QStringLiteral("QM"), QStringLiteral("QM PRESS"), 1);
        db().exec(QStringLiteral("insert into hr0910.hr_department (dept_code,dept_name) values "
                                 "('D2','ACCOUNTS'),('D1','PRESS')"));
        db().exec(QStringLiteral("insert into hr0910.hr_designation (desig_code,desig_name) "
                                 "values ('G1','REPORTER'),('G2','EDITOR')"));
        // Each list gets only its grid name, and is built on the fixture window with the holder's
        // own switch.
        for (auto [list, grid] : {std::pair{&lists.units, "GrUnit"},
                                  {&lists.companies, "GrCompany"},
                                  {&lists.departments, "GrDepartment"},
                                  {&lists.designations, "GrDesignation"},
                                  {&lists.types, "GrType"}}) {
            *list = new TickGrid({QString(), QString::fromLatin1(grid), QString(), QString()},
                                 lists.tickSwitch, &window);
        }
    }

    QWidget window;
    EmployeeLists lists;
};

TEST_F(EmployeeListsTest, LoadFillsEachListFromItsMasterEveryEntryTicked)
{
    lists.load();
    const QString user = mdlTarvelo::session().UserId;
    const struct
    {
        const char *name;
        const TickGrid *list;
        reports::TickEntries master;
    } cases[] = {
        {"the units the user may enter", lists.units, reports::unitTicks(db(), user)},
        {"the companies", lists.companies, reports::companyTicks(db())},
        {"the departments", lists.departments, reports::departmentTicks(db())},
        {"the designations by name", lists.designations, reports::designationTicks(db())},
        {"the employee types", lists.types, reports::employeeTypeTicks(db())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A master with no rows would let the equality checks below pass without testing anything.
        ASSERT_FALSE(c.master.empty());
        QStringList codes;
        for (const shell::CodeName &entry : c.master)
            codes << entry.code;
        EXPECT_EQ(c.list->codes(), codes);
        EXPECT_EQ(c.list->tickedCodes(), codes);
    }
}

TEST_F(EmployeeListsTest, TheChoicesAreEachListsTicksAndTheUnitsOnOffer)
{
    lists.load();
    // Unticks the first row of every list.
    for (TickGrid *list :
         {lists.units, lists.companies, lists.departments, lists.designations, lists.types})
        list->grid()->toggleTick(1);
    const reports::TickChoices choices = lists.choices();
    EXPECT_EQ(choices.units, lists.units->tickedCodes());
    // permittedUnits holds every unit the list offers, ticked or not.
    EXPECT_EQ(choices.permittedUnits, lists.units->codes());
    EXPECT_EQ(choices.companies, lists.companies->tickedCodes());
    EXPECT_EQ(choices.departments, lists.departments->tickedCodes());
    EXPECT_EQ(choices.designations, lists.designations->tickedCodes());
    EXPECT_EQ(choices.types, lists.types->tickedCodes());
    // The first rows are QM by priority, ACCOUNTS by name and EDITOR by name, so the companies,
    // departments and designations left ticked are QN, D1 and G1.
    EXPECT_EQ(choices.companies, QStringList{QStringLiteral("QN")});
    EXPECT_EQ(choices.departments, QStringList{QStringLiteral("D1")});
    EXPECT_EQ(choices.designations, QStringList{QStringLiteral("G1")});
}
