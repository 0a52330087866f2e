/*
 * Checks the lookup list window, frmListView, against a test database whose unit table each test
 * fills. Each test loads a LookupQuery, either through the modal ShowForm or through the fixture's
 * open(), which shows the list without a modal loop. The test then types into the search box or
 * works the grid and reads the outcome from the grid, from chosen() and from the session's
 * HelpValue slots. SetUp fills every HelpValue slot with a marker so a test can tell whether a
 * lookup wrote to them. A prompts double records any message the list shows.
 */
#include "platform/ui/flexgrid.h"
#include "platform/ui/units.h"
#include "shell/lookup.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "support/doubles.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using shell::LookupQuery;
using namespace shellbuilders;

namespace {

// Units U01.. named by `names` in that order of priority.
void addUnits(const QStringList &names)
{
    // Each name becomes a unit whose code is U plus its position padded to two digits, with the
    // position as its priority: the third name becomes U03 with priority 3. Tests later rely on a
    // code's last digit matching its priority.
    int n = 0;
    for (const QString &name : names) {
        ++n;
        addUnit(QStringLiteral("U%1").arg(n, 2, 10, QLatin1Char('0')), name, n);
    }
}

// Names run from "UNIT 01" to "UNIT nn". The two-digit padding keeps them in the same order as
// their priorities.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("UNIT %1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Code, name and priority of the units, for lookups with more columns.
LookupQuery threeColumns()
{
    // The lookup is 6000 twips wide with columns of 900, 3000 and 1500. The column-width test
    // checks these numbers, and the choosing tests rely on code, name and priority arriving in
    // that order.
    return LookupQuery(QStringLiteral("select unit_code,unit_name,unit_priority from "
                                      "tarvelo.unitmaster order by unit_priority"),
                       {}, QStringLiteral("Units"), 6000,
                       {{900, QStringLiteral("Code")},
                        {3000, QStringLiteral("Name")},
                        {1500, QStringLiteral("Priority")}});
}

} // namespace

class LookupTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Every test starts with an empty unit table and no windows left over from an earlier
        // test.
        DbTest::SetUp();
        closeAllWindows();
        db().exec(QStringLiteral("delete from tarvelo.unitmaster"));
        auto &help = mdlTarvelo::session().HelpValue;
        // Slot 0 is skipped here and in helpValuesUntouched. Slots 1 and up get "before 1",
        // "before 2" and so on, which a lookup that writes nothing leaves unchanged.
        for (size_t c = 1; c < help.size(); ++c)
            help[c] = QStringLiteral("before %1").arg(c);
    }
    void TearDown() override { closeAllWindows(); }

    // A lookup list loaded with the query, shown (not modal) for the test to drive.
    frmListView *open(const LookupQuery &query)
    {
        auto *list = new frmListView();
        // Closing or choosing must not delete the list, because tests still read chosen() and
        // isVisible() afterwards and then delete it themselves.
        list->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(list->load(query));
        list->show();
        QApplication::setActiveWindow(list);
        // Tests start typing at once, so the search box must hold focus just as it would on a real
        // opening.
        list->findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setFocus();
        return list;
    }
    static platform::FlexGrid *grid(frmListView *list)
    {
        return list->findChild<platform::FlexGrid *>(QStringLiteral("GrHelp"));
    }
    static QLineEdit *search(frmListView *list)
    {
        return list->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    }
    // True only if every slot from 1 up still holds the marker that SetUp or a test case wrote.
    static bool helpValuesUntouched()
    {
        const auto &help = mdlTarvelo::session().HelpValue;
        for (size_t c = 1; c < help.size(); ++c) {
            if (help[c] != QStringLiteral("before %1").arg(c))
                return false;
        }
        return true;
    }

    // Records each message the lookup shows, which lets tests count prompts without any dialog
    // blocking.
    testsupport::PromptsDouble prompts;
};

TEST_F(LookupTest, NothingToChooseLeavesTheCallersValuesAlone)
{
    struct Case
    {
        const char *title;
        QString sql;
        bool message;
    };
    // An empty table gives no rows and no message. A query on a missing table fails and must show
    // exactly one message. In neither case may the lookup return a choice or touch HelpValue.
    const Case cases[] = {
        {"no rows", shell::unitLookup().sql, false},
        {"a failing query", QStringLiteral("select nothing from tarvelo.no_such_table"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        prompts.shown.clear();
        LookupQuery q = shell::unitLookup();
        q.sql = c.sql;
        EXPECT_EQ(frmListView::ShowForm(q), std::nullopt);
        EXPECT_TRUE(helpValuesUntouched());
        EXPECT_EQ(prompts.shown.size(), c.message ? 1u : 0u);
        // ShowForm must return with no modal window left open, whether the lookup had nothing to
        // show or its query failed.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(LookupTest, LaysOutTheColumnsAsTheCallerAsks)
{
    addUnits({QStringLiteral("HEAD OFFICE")});
    addUnit(QStringLiteral("ZZ"), QStringLiteral("NO NAME"), 9);
    LookupQuery q = threeColumns();
    // Wrapping the name in nullif makes the ZZ row return a null name, so the grid's handling of a
    // null field gets tested.
    q.sql.replace(QStringLiteral("unit_name"), QStringLiteral("nullif(unit_name,'NO NAME')"));
    frmListView *list = open(q);
    platform::FlexGrid *g = grid(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Units"));
    // The grid has 11 columns. Column 0 is hidden, columns 1 to 3 take the three query fields, and
    // column 4 onward stays hidden.
    EXPECT_EQ(g->cols(), 11);
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_EQ(g->colWidthTwips(1), 900);
    // The name column loses 450 twips: asked for 3000, it gets 2550.
    EXPECT_EQ(g->colWidthTwips(2), 3000 - 450) << "the name column leaves room for the scroll bar";
    EXPECT_EQ(g->colWidthTwips(3), 1500);
    EXPECT_TRUE(g->isColumnHidden(4));
    EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(g->textMatrix(0, 2), QStringLiteral("Name"));
    // One header row plus the two units gives 3 rows.
    EXPECT_EQ(g->rows(), 3) << "sized to the rows";
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(g->textMatrix(2, 1), QStringLiteral("ZZ"));
    EXPECT_EQ(g->textMatrix(2, 2), QString()) << "a null field shows empty";
    EXPECT_EQ(g->textMatrix(2, 3), QStringLiteral("9"));
    // A 6000-twip lookup gives a grid of 5920 twips converted to pixels, and the search box is
    // made just as wide.
    EXPECT_EQ(g->width(), platform::twipsToPixels(6000 - 80));
    EXPECT_EQ(search(list)->width(), g->width());
    EXPECT_EQ(QApplication::focusWidget(), search(list));

    // The unit lookup hides the code and shows the names.
    frmListView *units = open(shell::unitLookup());
    EXPECT_EQ(units->windowTitle(), QStringLiteral("Unit Help"));
    // The standard unit lookup keeps the code in column 1 but hides it, leaving only the name
    // column visible under its "Unit Name" header.
    EXPECT_TRUE(grid(units)->isColumnHidden(1));
    EXPECT_EQ(grid(units)->textMatrix(0, 2), QStringLiteral("Unit Name"));
    // Both lists were opened with deleting on close turned off, so the test deletes them itself.
    delete units;
    delete list;
}

TEST_F(LookupTest, LongListsOpenScrolledToTheirEndWithTheFirstRowCurrent)
{
    struct Case
    {
        int records;
        int topRow;
    };
    // The expected top rows fit a view of sixteen rows. 5 and 16 records need no scrolling, while
    // 40 scroll to the end so rows 25 to 40 show. In every case the current row stays at 1.
    const Case cases[] = {{5, 1}, {16, 1}, {40, 25}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        // Each case empties the table again, so the record count is exactly that case's number.
        db().exec(QStringLiteral("delete from tarvelo.unitmaster"));
        addUnits(numberedNames(c.records));
        frmListView *list = open(shell::unitLookup());
        EXPECT_EQ(list->records(), c.records);
        EXPECT_EQ(grid(list)->topRow(), c.topRow);
        EXPECT_EQ(grid(list)->row(), 1);
        delete list;
    }
}

TEST_F(LookupTest, SearchFindsTheFirstNameThatStartsWithTheText)
{
    // The rows in priority order are 1 Bravo, 2 abacus, 3 ABCD, 4 abc two, 5 Charlie.
    addUnits({QStringLiteral("Bravo"), QStringLiteral("abacus"), QStringLiteral("ABCD"),
              QStringLiteral("abc two"), QStringLiteral("Charlie")});
    frmListView *list = open(shell::unitLookup());
    struct Step
    {
        const char *typed; // appended to the search box
        int row;           // current row afterwards
    };
    // keyClicks appends, so the search text grows from "ab" to "abc" to "abcx". "abc" skips abacus
    // and lands on ABCD, and "abcx" matches nothing, leaving the row where it was.
    const Step steps[] = {
        {"ab", 2},  // "abacus"
        {"c", 3},   // "ABCD": letter case does not count
        {"x", 3},   // "abcx": no row starts so, nothing moves
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        QTest::keyClicks(search(list), QString::fromLatin1(s.typed));
        EXPECT_EQ(grid(list)->row(), s.row);
        // Searching moves only the current row. The view stays at the top because all five rows
        // fit.
        EXPECT_EQ(grid(list)->topRow(), 1);
    }
    // An empty search text sends the current row back to the first row.
    search(list)->clear();
    EXPECT_EQ(grid(list)->row(), 1);
    EXPECT_TRUE(helpValuesUntouched()) << "nothing is chosen while searching";
    delete list;
}

TEST_F(LookupTest, SearchStopsAtARowWithoutACode)
{
    // The second row has an empty code, and the zero-width first column keeps the codes out of
    // view.
    const LookupQuery query(QStringLiteral("select 'A1','ANNA' union all select '','BOB' "
                                           "union all select 'C3','BOBBY'"),
                            {}, QStringLiteral("Names"), 4000,
                            {{0, QStringLiteral("Code")}, {4000, QStringLiteral("Name")}});
    frmListView *list = open(query);
    struct Step
    {
        const char *typed; // the whole search text
        int row;           // current row afterwards
    };
    // The search stops at row 2, the row with no code. "bob" would match rows 2 and 3, but neither
    // is reached, so row 1 stays current.
    const Step steps[] = {
        {"an", 1},  // found before the row without a code
        {"bob", 1}, // "BOB" and "BOBBY" lie at or past it: nothing moves
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        // Each step clears the box first, so the text typed is the whole search.
        search(list)->clear();
        QTest::keyClicks(search(list), QString::fromLatin1(s.typed));
        EXPECT_EQ(grid(list)->row(), s.row);
    }
    delete list;
}

TEST_F(LookupTest, EveryValueComesFromTheHighlightedRow)
{
    // ALPHA to DELTA become U01 to U04, with priorities 1 to 4.
    addUnits({QStringLiteral("ALPHA"), QStringLiteral("BETA"), QStringLiteral("GAMMA"),
              QStringLiteral("DELTA")});
    struct Case
    {
        const char *title;
        std::function<void(frmListView *)> act;
        QString code; // empty: nothing chosen
    };
    // The expected codes show that a Down in the search box leaves the current row alone and that
    // each Down in the grid moves it one row. "be" finds row 2 and one grid Down reaches U03. From
    // row 1, three grid Downs reach U04. A failed "zz" search leaves row 2 as it was, so Enter
    // gives U02.
    const Case cases[] = {
        {"Enter in the search box after a search",
         [](frmListView *l) {
             QTest::keyClicks(search(l), QStringLiteral("ga"));
             QTest::keyClick(search(l), Qt::Key_Return);
         },
         QStringLiteral("U03")},
        {"moved in the grid after the search, Enter in the search box",
         [](frmListView *l) {
             QTest::keyClicks(search(l), QStringLiteral("be"));
             QTest::keyClick(search(l), Qt::Key_Down);
             QTest::keyClick(grid(l), Qt::Key_Down);
             search(l)->setFocus();
             QTest::keyClick(search(l), Qt::Key_Return);
         },
         QStringLiteral("U03")},
        {"a search that found nothing, Enter",
         [](frmListView *l) {
             QTest::keyClick(search(l), Qt::Key_Down);
             QTest::keyClick(grid(l), Qt::Key_Down);
             search(l)->setFocus();
             QTest::keyClicks(search(l), QStringLiteral("zz"));
             QTest::keyClick(search(l), Qt::Key_Return);
         },
         QStringLiteral("U02")},
        {"Enter in the grid",
         [](frmListView *l) {
             QTest::keyClick(search(l), Qt::Key_Down);
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(grid(l), Qt::Key_Down);
             QTest::keyClick(grid(l), Qt::Key_Return);
         },
         QStringLiteral("U04")},
        {"double-click",
         [](frmListView *l) {
             platform::FlexGrid *g = grid(l);
             // The click and double-click land on the name cell of model row 1, and the expected
             // code for that row is U02.
             const QRect cell = g->visualRect(g->model()->index(1, 2));
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
         },
         QStringLiteral("U02")},
        {"Esc after a search chooses nothing",
         [](frmListView *l) {
             QTest::keyClicks(search(l), QStringLiteral("de"));
             QTest::keyClick(search(l), Qt::Key_Escape);
         },
         QString()},
        {"closing the window chooses nothing", [](frmListView *l) { l->close(); }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        auto &help = mdlTarvelo::session().HelpValue;
        // The case before may have written into the slots, so each case resets the markers before
        // it runs.
        for (size_t i = 1; i < help.size(); ++i)
            help[i] = QStringLiteral("before %1").arg(i);
        frmListView *list = open(threeColumns());
        c.act(list);
        if (c.code.isEmpty()) {
            EXPECT_EQ(list->chosen(), std::nullopt);
            EXPECT_TRUE(helpValuesUntouched());
        } else {
            ASSERT_TRUE(list->chosen().has_value());
            EXPECT_EQ(list->chosen()->code(), c.code);
            // The code's last digit is the unit's priority: U03 gives 3. This lets the test check
            // that slot 3 came from the same row as the code.
            const int n = c.code.right(1).toInt();
            EXPECT_EQ(help[1], c.code);
            EXPECT_EQ(help[2], list->chosen()->name());
            EXPECT_EQ(help[3], QString::number(n)) << "the priority of the same row";
            // Slot 1 holds the code, slot 2 the name and slot 3 the priority. Slots past the three
            // query columns are set to empty strings, not left holding their markers.
            EXPECT_EQ(help[4], QString()) << "columns beyond the query come back empty";
            EXPECT_EQ(help[10], QString());
            // Choosing a value hides the list.
            EXPECT_FALSE(list->isVisible());
        }
        delete list;
    }
}

TEST_F(LookupTest, OneFieldToShowIsNeverFoundBySearch)
{
    addUnits({QStringLiteral("ALPHA"), QStringLiteral("BETA")});
    // With a single field, that field is both what the list shows and what chosen() returns as the
    // code.
    LookupQuery q(QStringLiteral("select unit_name from tarvelo.unitmaster order by unit_priority"),
                  {}, QStringLiteral("Names"), 4000, {{4000, QStringLiteral("Name")}});
    frmListView *list = open(q);
    QTest::keyClick(search(list), Qt::Key_Down);
    QTest::keyClick(grid(list), Qt::Key_Down);
    search(list)->setFocus();
    QTest::keyClicks(search(list), QStringLiteral("al"));
    // The grid Down moved the list to row 2, and "al" does not move it back to ALPHA on row 1. So
    // a one-field list is never searched.
    EXPECT_EQ(grid(list)->row(), 2);
    QTest::keyClick(search(list), Qt::Key_Return);
    ASSERT_TRUE(list->chosen().has_value());
    EXPECT_EQ(list->chosen()->code(), QStringLiteral("BETA"));
    delete list;
}

TEST_F(LookupTest, BoundSearchTextAndTheModalCall)
{
    addUnits({QStringLiteral("O'NEIL PRESS"), QStringLiteral("NORTH"), QStringLiteral("NEILSON")});
    LookupQuery q = shell::unitLookup();
    q.sql = QStringLiteral("Select unit_code,unit_name from tarvelo.unitmaster where unit_name "
                           "like ? order by unit_priority");
    // likeContains wraps the text in % wildcards, and the apostrophe travels as a bound value, not
    // inside the SQL text. Only "O'NEIL PRESS" contains "'NEIL": NEILSON has no apostrophe.
    q.params = {shell::likeContains(QStringLiteral("'NEIL"))};

    // The list is modal: drive it once it shows.
    int rows = -1;
    // A zero-delay timer fires only once ShowForm's modal loop is running. The list then exists as
    // the active modal widget, so the timer can count its rows and press Enter.
    QTimer::singleShot(0, [&rows] {
        auto *list = qobject_cast<frmListView *>(QApplication::activeModalWidget());
        if (!list)
            return;
        rows = list->records();
        QTest::keyClick(search(list), Qt::Key_Return);
    });
    const auto chosen = frmListView::ShowForm(q);
    // The timer saw exactly one record, which shows the bound filter kept one row out of three.
    EXPECT_EQ(rows, 1);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->code(), QStringLiteral("U01"));
    EXPECT_EQ(mdlTarvelo::session().HelpValue[2], QStringLiteral("O'NEIL PRESS"));
}

TEST_F(LookupTest, LikeSearchesFindWildcardsAndBackslashesAsTyped)
{
    addUnits({QStringLiteral("100% PURE"), QStringLiteral("1000 PURE"), QStringLiteral("A_B"),
              QStringLiteral("AXB"), QStringLiteral("C\\D")});
    const QString sql = QStringLiteral(
        "select unit_name from tarvelo.unitmaster where unit_name like ? order by unit_priority");
    struct Case
    {
        QString typed;
        QString pattern;
        QStringList found;
    };
    const Case cases[] = {
        {QStringLiteral("%"), QStringLiteral("%\\%%"), {QStringLiteral("100% PURE")}},
        {QStringLiteral("0%"), QStringLiteral("%0\\%%"), {QStringLiteral("100% PURE")}},
        {QStringLiteral("_"), QStringLiteral("%\\_%"), {QStringLiteral("A_B")}},
        {QStringLiteral("A_B"), QStringLiteral("%A\\_B%"), {QStringLiteral("A_B")}},
        {QStringLiteral("\\"), QStringLiteral("%\\\\%"), {QStringLiteral("C\\D")}},
        {QStringLiteral("PURE"), QStringLiteral("%PURE%"),
         {QStringLiteral("100% PURE"), QStringLiteral("1000 PURE")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString pattern = shell::likeContains(c.typed);
        EXPECT_EQ(pattern, c.pattern);
        QStringList found;
        // The results are read in priority order, so the found list must keep the order in which
        // the units were added.
        for (platform::Reader r = db().query(sql, {pattern}); !r.eof(); r.next())
            found << r.text(0);
        EXPECT_EQ(found, c.found);
    }
}
