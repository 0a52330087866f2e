#pragma once

#include "employeewindow.h"

#include "employees/problem.h"
#include "platform/format.h"
#include "platform/ui/flexgrid.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace employeebuilders;
using platform::Answer;
using platform::FlexGrid;

inline QStringList column(const FlexGrid *grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid->rows(); ++r)
        texts << grid->textMatrix(r, col);
    return texts;
}

inline QStringList numbers(int last)
{
    QStringList n;
    for (int r = 1; r <= last; ++r)
        n << QString::number(r);
    return n;
}

// The list's first entries, padded with empty rows to the grid's length.
inline QStringList padded(QStringList entries, int rows)
{
    while (entries.size() < rows - 1)
        entries << QString();
    return entries;
}

// The detail grids of an employee window (the employee form unless named), typed into
// through their editors.
class EmployeeGridTest : public EmployeeWindowTest
{
protected:
    explicit EmployeeGridTest(QString window = QStringLiteral("frmEmployee"))
        : EmployeeWindowTest(std::move(window))
    {
    }

    FlexGrid *grid(const char *name) const { return control<FlexGrid>(name); }

    // `e` stored, shown and edited (F3) on the page of tabs `tab`.
    void editStored(const employees::EmployeeRecord &e, int tab)
    {
        open(storeEmployee(e));
        press(Qt::Key_F3);
        control<QTabWidget>("SSTab1")->setCurrentIndex(tab);
    }

    void clickCell(FlexGrid *g, int row, int col)
    {
        g->settle();
        const QRect r = g->cellRect(row, col);
        ASSERT_FALSE(r.isEmpty());
        const QPoint at = g->viewport()->mapFrom(g, r.center());
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::click(g->viewport(), at);
        else
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }

    // Amounts corrected on a stored employee's deductions, one dated and one not, with
    // each answer to the end-date question: the picker opens on the item's own date (a
    // year ahead for an item without), No keeps the cell as it was, Yes writes the
    // picker's date; the save stores what the grid shows.
    void checkEndDates()
    {
        employees::EmployeeRecord e = sampleEmployee();
        e.deductions[1].endDate = QDate(2015, 3, 31);
        editStored(e, 3);
        FlexGrid *g = grid("GrDeductions");
        const QDate dated(2015, 3, 31);
        const QDate inAYear = QDate::currentDate().addMonths(12);
        struct Case
        {
            const char *name;
            int row;
            QString amount;
            std::optional<Answer> answer; // none: no question is asked
            QDate picked; // invalid: the picker as it opened
            QDate picker; // the date the picker opens on
            QString cell;
            bool emptied = false; // the picker's text emptied
        };
        const Case cases[] = {
            {"a dated item, No", 2, "60", Answer::No, QDate(), dated, "31-03-2015"},
            {"a dated item, Yes", 2, "65", Answer::Yes, QDate(), dated, "31-03-2015"},
            {"a dated item, its date emptied", 2, "70", std::nullopt, QDate(), dated, QString(),
             true},
            {"an item without a date, No", 1, "30", Answer::No, QDate(), inAYear, QString()},
            {"a date picked, Yes", 1, "35", Answer::Yes, QDate(2027, 6, 30), inAYear,
             "30-06-2027"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            clickCell(g, c.row, 2);
            ASSERT_EQ(focused(), QStringLiteral("TxDedMove"));
            enter(c.amount);
            ASSERT_EQ(focused(), QStringLiteral("DtMove"));
            EXPECT_EQ(control<platform::DateBox>("DtMove")->date(), c.picker);
            if (c.picked.isValid())
                control<platform::DateBox>("DtMove")->setDate(c.picked);
            if (c.emptied) {
                control<platform::DateBox>("DtMove")->selectAll();
                press(Qt::Key_Delete);
            }
            prompts.shown.clear();
            prompts.answers.clear();
            if (c.answer)
                prompts.answers = {*c.answer};
            enter();
            EXPECT_EQ(prompts.shown.size(), c.answer ? 1u : 0u) << prompts.lastText().toStdString();
            EXPECT_EQ(g->textMatrix(c.row, 2), c.amount + QStringLiteral(".00"));
            EXPECT_EQ(g->textMatrix(c.row, 3), c.cell);
        }
        prompts.shown.clear();
        press(Qt::Key_F5);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        using Row = std::map<std::string, std::string>;
        EXPECT_EQ(rowsOf(QStringLiteral("select emp_ded_amt,emp_end_date from "
                                        "hr_emp_otherdeductions order by emp_ded_slno")),
                  (std::vector<Row>{{{"emp_ded_amt", "35"}, {"emp_end_date", "2027-06-30"}},
                                    {{"emp_ded_amt", "70"}, {"emp_end_date", "NULL"}}}));
    }

    // A stored employee edited, one cell of a grid typed over and the save pressed before
    // Enter, by F5 and by a click on Save: the save writes the editor back first, with the
    // check Enter makes, and stores what the cell shows. A text the check refuses keeps the
    // editor open with the focus and saves nothing.
    void checkEditorsWrittenBackBySave()
    {
        struct Case
        {
            const char *name;
            int tab;
            const char *grid;
            int row;
            int col;
            const char *editor; // the editor that opens on the cell
            const char *typed;  // over the editor's whole text, without Enter; none: nothing
            std::deque<Answer> answers; // to the end-date question
            const char *sql;    // the stored column, or what a refusal leaves as it was
            std::vector<std::string> stored;
            const char *refusal; // the one message, where the save is refused
        };
        const char *const additions =
            "select emp_add_amt as a,emp_end_date as d from hr_emp_otheradditions";
        const char *const deductions = "select emp_ded_amt as a,emp_end_date as d from "
                                       "hr_emp_otherdeductions order by emp_ded_slno";
        const char *const qualifications =
            "select emp_qual as a,emp_year as d from hr_emp_qual order by qual_slno";
        const Case cases[] = {
            {"an addition's end date", 3, "GrAdditions", 1, 3, "DTAddMove", "31-01-2028",
             {Answer::Yes}, additions, {"250", "2028-01-31"}, ""},
            {"an addition's amount", 3, "GrAdditions", 1, 2, "TxAddMove", "75", {}, additions,
             {"75", "2024-03-31"}, ""},
            {"a deduction's end date", 3, "GrDeductions", 1, 3, "DtMove", "5-6-2027",
             {Answer::Yes}, deductions, {"120.75", "2027-06-05", "50", "2025-01-12"}, ""},
            {"a deduction's amount", 3, "GrDeductions", 2, 2, "TxDedMove", "45", {}, deductions,
             {"120.75", "NULL", "45", "2025-01-12"}, ""},
            {"a qualification", 2, "GrQual", 2, 1, "TxMove", "m.com", {}, qualifications,
             {"B.A", "2011", "M.COM", "2013"}, ""},
            {"a qualification's year", 2, "GrQual", 1, 2, "TxMove", "2012", {}, qualifications,
             {"B.A", "2012", "M.A", "2013"}, ""},
            {"an addition's pay head emptied", 3, "GrAdditions", 1, 1, "TxAddMove", "", {},
             additions, {"250", "2024-03-31"}, "Please Enter the Details Properly.   "},
            {"a deduction's end date that does not exist", 3, "GrDeductions", 1, 3, "DtMove",
             "31-02-2027", {}, deductions, {"120.75", "NULL", "50", "2025-01-12"},
             "31-02-2027 is not a valid date. Please type a date that exists."},
            // An end date emptied is removed, with no refusal and no question.
            {"a deduction's end date emptied", 3, "GrDeductions", 2, 3, "DtMove", "", {},
             deductions, {"120.75", "NULL", "50", "NULL"}, ""},
            // The editor proposes a date a year ahead; No keeps the cell empty, and is the
            // one answer however often the save reads the editor.
            {"an empty end date opened, nothing typed, answered No", 3, "GrDeductions", 1, 3,
             "DtMove", nullptr, {Answer::No}, deductions, {"120.75", "NULL", "50", "2025-01-12"},
             ""},
        };
        const std::pair<const char *, std::function<void()>> saves[] = {
            {"F5", [this] { press(Qt::Key_F5); }},
            {"a click on Save", [this] { click("CmNew"); }},
        };
        for (const Case &c : cases) {
            for (const auto &[how, save] : saves) {
                SCOPED_TRACE(std::string(c.name) + ", " + how);
                resetEmployees();
                editStored(sampleEmployee(), c.tab);
                clickCell(grid(c.grid), c.row, c.col);
                ASSERT_EQ(focused(), QString::fromLatin1(c.editor));
                auto *editor = control<QLineEdit>(c.editor);
                editor->selectAll();
                if (c.typed && *c.typed)
                    typeText(QString::fromLatin1(c.typed));
                else if (c.typed)
                    press(Qt::Key_Delete);
                prompts.shown.clear();
                prompts.answers = c.answers;
                save();
                std::vector<std::string> stored;
                for (const auto &row : rowsOf(QString::fromLatin1(c.sql))) {
                    stored.push_back(row.at("a"));
                    stored.push_back(row.at("d"));
                }
                EXPECT_EQ(stored, c.stored);
                if (!*c.refusal) {
                    EXPECT_EQ(prompts.shown.size(), c.answers.size())
                        << prompts.lastText().toStdString();
                    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
                    continue;
                }
                EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.refusal)});
                EXPECT_EQ(focused(), QString::fromLatin1(c.editor));
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
                EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
            }
        }
    }

    // An end-date editor opened on a stored addition's date and put away by Cancel, as it
    // was or over a text it refused: no key that follows writes into the grid or opens an
    // editor in view mode (F5 there opens a new entry, as the window's keys say), and the next
    // save stores the date the addition had.
    void checkCancelledEditorTakesNoKey()
    {
        struct Key
        {
            const char *name;
            int key;
        };
        const Key keys[] = {{"Enter", Qt::Key_Return},
                            {"Tab", Qt::Key_Tab},
                            {"a typed key", Qt::Key_5},
                            {"F5", Qt::Key_F5}};
        const auto stored = [] {
            return rowsOf(QStringLiteral(
                "select emp_add_amt as a,emp_end_date as d from hr_emp_otheradditions"));
        };
        const std::vector<std::map<std::string, std::string>> asStored = {
            {{"a", "250"}, {"d", "2027-12-15"}}};
        for (const char *typed : {"", "31-02-2027"}) {
            for (const Key &k : keys) {
                SCOPED_TRACE(std::string(*typed ? "over 31-02-2027, " : "") + k.name);
                resetEmployees();
                employees::EmployeeRecord e = sampleEmployee();
                e.additions[0].endDate = QDate(2027, 12, 15);
                editStored(e, 3);
                FlexGrid *g = grid("GrAdditions");
                clickCell(g, 1, 3);
                ASSERT_EQ(focused().toStdString(), "DTAddMove");
                EXPECT_EQ(control<platform::DateBox>("DTAddMove")->date(), QDate(2027, 12, 15));
                typeText(QString::fromLatin1(typed));
                prompts.shown.clear();
                press(Qt::Key_F8);
                ASSERT_EQ(button("CmNew")->text().toStdString(), "New - F2");
                press(k.key);
                EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                EXPECT_FALSE(control<QWidget>("DTAddMove")->isVisible());
                EXPECT_FALSE(control<QWidget>("TxAddMove")->isVisible());
                if (k.key == Qt::Key_F5) {
                    EXPECT_EQ(button("CmNew")->text().toStdString(), "Save - F5");
                    press(Qt::Key_F8);
                    EXPECT_EQ(stored(), asStored);
                    continue;
                }
                EXPECT_EQ(g->textMatrix(1, 3).toStdString(), "15-12-2027");
                EXPECT_EQ(g->textMatrix(2, 1).toStdString(), "");
                EXPECT_EQ(button("CmNew")->text().toStdString(), "New - F2");
                press(Qt::Key_F3);
                press(Qt::Key_F5);
                EXPECT_EQ(stored(), asStored);
            }
        }
    }
};
