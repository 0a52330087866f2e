#include "inputswindowtest.h"
#include "nighttest.h"
#include "support/typedsave.h"

#include "platform/ui/datebox.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace it = inputstest;
namespace nt = nighttest;

namespace {

const QDate kDay(2026, 6, 12);

// The windows of the month's inputs that save or act from their date and time boxes,
// pressed while a box shows a text it refused.
class TypedDatesTest : public InputsWindowTest
{
public:
    // A new entry of Anil in a pay-head window, the head chosen and an amount typed.
    void startPayEntry(const char *window, const char *headBox, const QString &headSearch)
    {
        open(QString::fromLatin1(window));
        click("CmNew");
        choose(QStringLiteral("ANIL"));
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box(headBox), headSearch));
        type("TxAmount", QStringLiteral("250.75"));
    }
    // Five nights of Anil, who was present the five days before today.
    void startNights()
    {
        for (int d = 1; d <= 5; ++d)
            employeebuilders::addAttendance(it::kAnil, QDate::currentDate().addDays(-d));
        open(QStringLiteral("frmNightAllowance"));
        click("CmNew");
        choose(QStringLiteral("ANIL"));
        type("TxDays", QStringLiteral("5"));
    }
    // Anil's overtime from 22:00 to 01:30.
    void startOvertime()
    {
        open(QStringLiteral("frmOvertime"));
        click("CmNew");
        choose(QStringLiteral("ANIL"));
        for (const auto &[name, time] :
             {std::pair{"DTTimeFrom", QTime(22, 0)}, std::pair{"DTTimeTo", QTime(1, 30)}}) {
            auto *timeBox = control<platform::WholeTextBox>(name);
            timeBox->setDateTime(QDateTime(timeBox->dateTime().date(), time));
        }
    }
    // The night-allowance list of the day, its one entry the current row.
    void listNights()
    {
        nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kAnil, kDay, 4);
        openList(QStringLiteral("frmNightAllowanceList"), "FbNightAllowance");
        control<platform::DateBox>("DtFrom")->setDate(kDay);
        f5();
        m_sheet->setCurrentCell(2, 2);
    }

    // The rows of a table, one "column=value;" line each, in a fixed order.
    static std::vector<std::string> rowsOf(const QString &table)
    {
        std::vector<std::string> rows;
        for (const auto &row : employeebuilders::rowsOf(QStringLiteral("select * from ") + table)) {
            std::string line;
            for (const auto &[column, value] : row)
                line += column + '=' + value + ';';
            rows.push_back(line);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

} // namespace

// The press reaches the window while the box shows a text it refused, and the box's value is
// the last one it took: nothing is written, no entry is started, and the box refuses its text.
// A date typed in full then saves.
TEST_F(TypedDatesTest, APressWhileADateOrTimeBoxShowsARefusedTextWritesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        const char *box;
        const char *typed;
        const char *button;
        // What the press would change.
        std::function<std::vector<std::string>()> result;
    };
    const auto table = [](const char *name) {
        return [name] { return rowsOf(QString::fromLatin1(name)); };
    };
    const auto payEntry = [this](const char *window, const char *headBox, const char *search) {
        return [=, this] { startPayEntry(window, headBox, QString::fromLatin1(search)); };
    };
    const Case cases[] = {
        {"deductions", payEntry("frmDeductions", "TxDeductionCode", "LIC"), "DtDate",
         "31022026", "CmNew", table("hr0910.hr_sal_deductions")},
        {"voucher payments", payEntry("frmVoucherPayment", "TxAdditionCode", "HON"), "DtDate",
         "31022026", "CmNew", table("hr0910.hr_sal_additions")},
        {"additions", payEntry("frmAdditions", "TxAdditionCode", "WASH"), "DtDate", "31022026",
         "CmNew", table("hr0910.hr_sal_additions")},
        {"bonus", payEntry("frmBonusFA", "TxAdditionCode", "BONUS"), "DtDate", "31022026",
         "CmNew", table("hr0910.hr_emp_bonus")},
        {"night allowance", [this] { startNights(); }, "DtDate", "31022026", "CmNew",
         table("hr0910.hr_night_allowance")},
        {"overtime, entry date", [this] { startOvertime(); }, "DtDate", "31022026",
         "CmNew", table("hr0910.hr_emp_overtime")},
        {"overtime, day", [this] { startOvertime(); }, "DtOt", "31022026", "CmNew",
         table("hr0910.hr_emp_overtime")},
        {"overtime, from", [this] { startOvertime(); }, "DTTimeFrom", "2560", "CmNew",
         table("hr0910.hr_emp_overtime")},
        {"overtime, to", [this] { startOvertime(); }, "DTTimeTo", "2560", "CmNew",
         table("hr0910.hr_emp_overtime")},
        {"a day list's new entry",
         [this] { openList(QStringLiteral("frmSalaryDeductionsList"), "FbookClient"); }, "DtFrom",
         "31022026", "CmNew",
         [] {
             return std::vector<std::string>{
                 platform::Windows::find(QStringLiteral("frmDeductions")) ? "started" : ""};
         }},
        {"night allowance list, delete", [this] { listNights(); }, "DtFrom", "31022026",
         "CmDelete", table("hr0910.hr_night_allowance")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        c.prepare();
        testsupport::expectRefusedPress(control<platform::WholeTextBox>(c.box),
                                        control<QAbstractButton>(c.button),
                                        QString::fromLatin1(c.typed), prompts, c.result,
                                        QString::fromLatin1(c.typed));
    }

    closeAll();
    startPayEntry("frmDeductions", "TxDeductionCode", QStringLiteral("LIC"));
    testsupport::typeOver(control<platform::WholeTextBox>("DtDate"), QStringLiteral("28022026"));
    prompts.shown.clear();
    testsupport::clickWithoutFocus(control<QAbstractButton>("CmNew"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    const auto stored = employeebuilders::rowsOf(
        QStringLiteral("select sal_ded_date,sal_ded_amount from hr0910.hr_sal_deductions"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("sal_ded_date"), "2026-02-28");
    EXPECT_EQ(stored.front().at("sal_ded_amount"), "250.75");
}
