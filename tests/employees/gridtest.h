#pragma once

#include "employeewindow.h"

#include "employees/problem.h"
#include "platform/format.h"
#include "platform/ui/flexgrid.h"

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

    void clickCell(FlexGrid *g, int row, int col)
    {
        g->settle();
        const QRect r = g->cellRect(row, col);
        ASSERT_FALSE(r.isEmpty());
        const QPoint at = g->viewport()->mapFrom(g, r.center());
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
        open(storeEmployee(e));
        press(Qt::Key_F3);
        control<QTabWidget>("SSTab1")->setCurrentIndex(3);
        FlexGrid *g = grid("GrDeductions");
        const QDate dated(2015, 3, 31);
        const QDate inAYear = QDate::currentDate().addMonths(12);
        struct Case
        {
            const char *name;
            int row;
            QString amount;
            Answer answer;
            QDate picked; // invalid: the picker as it opened
            QDate picker; // the date the picker opens on
            QString cell;
        };
        const Case cases[] = {
            {"a dated item, No", 2, "60", Answer::No, QDate(), dated, "31-03-2015"},
            {"a dated item, Yes", 2, "65", Answer::Yes, QDate(), dated, "31-03-2015"},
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
            prompts.answers = {c.answer};
            enter();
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
                                    {{"emp_ded_amt", "65"}, {"emp_end_date", "2015-03-31"}}}));
    }
};
