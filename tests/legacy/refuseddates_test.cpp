#include "../employees/employeewindow.h"
#include "support/typedsave.h"

#include "legacy/ui/registration.h"
#include "platform/ui/sheet.h"

#include <QCheckBox>

#include <functional>

using namespace employeebuilders;

namespace {

const QString kGroupSummary = QStringLiteral("frmrptEmployeeSummaryGroup");

// The older windows' saves and runs from a date box, each window started as far as them.
class OlderRefusedDateTest : public EmployeeWindowTest
{
protected:
    OlderRefusedDateTest()
        : EmployeeWindowTest(QStringLiteral("frmEmployee2"))
    {
    }
    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        legacy::ui::registerWindows();
    }
    void TearDown() override
    {
        closeGroupSummary();
        EmployeeWindowTest::TearDown();
    }

    void closeGroupSummary()
    {
        while (QWidget *w = platform::Windows::find(kGroupSummary))
            platform::unloadWindow(w);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The group summary on its options page, the joining boxes ticked as given.
    QWidget *groupSummary(bool from, bool to)
    {
        QWidget *w = platform::Windows::showByName(kGroupSummary);
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(3);
        w->findChild<QCheckBox *>(QStringLiteral("ChFrom"))->setChecked(from);
        w->findChild<QCheckBox *>(QStringLiteral("ChTo"))->setChecked(to);
        return w;
    }

    // What a show writes: the sheet's texts.
    static std::string sheetOf(QWidget *window)
    {
        const platform::Worksheet &ws =
            window->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"))->worksheet();
        QStringList texts;
        for (int row = 1; row <= ws.maxRows(); ++row) {
            for (int col = 1; col <= ws.maxCols(); ++col)
                texts << ws.text(row, col);
        }
        return texts.join(QLatin1Char('|')).toStdString();
    }
    static std::string tableOf(const char *sql)
    {
        return testing::PrintToString(rowsOf(QString::fromLatin1(sql)));
    }
};

} // namespace

// Every save or show that reads a date box, pressed from a button that takes no focus while
// the box shows a date that does not exist: nothing is written and the box refuses its
// text. A date typed over it that exists is then saved.
TEST_F(OlderRefusedDateTest, ASaveOrShowWhileADateBoxShowsARefusedTextWritesNothing)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *()> start; // the window, started as far as the save or show
        const char *box;
        const char *save;
        std::function<std::string(QWidget *)> written;
        std::string savedAfterAGoodDate; // once "10-02-2024" is typed; empty: not tried
    };
    const Case cases[] = {
        {"older employee window, Save after Edit",
         [this] {
             open(storeEmployee(sampleEmployee()));
             press(Qt::Key_F3);
             box("TxAddress1")->setText(QStringLiteral("changed"));
             return m_window;
         },
         "DtDoj", "CmNew",
         [](QWidget *) { return tableOf("select emp_address,emp_doj from hr_employee"); },
         testing::PrintToString(std::vector<std::map<std::string, std::string>>{
             {{"emp_address", "CHANGED"}, {"emp_doj", "2024-02-10"}}})},
        {"group summary, Show with From ticked", [this] { return groupSummary(true, false); },
         "DtFrom", "CmNew", sheetOf, {}},
        {"group summary, Show with only To ticked: the title names From",
         [this] { return groupSummary(false, true); }, "DtFrom", "CmNew", sheetOf, {}},
        {"group summary, Show with only To ticked", [this] { return groupSummary(false, true); },
         "DtTo", "CmNew", sheetOf, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetEmployees();
        QWidget *window = c.start();
        ASSERT_NE(window, nullptr);
        const auto written = [&] { return c.written(window); };
        testsupport::expectDateRefusedThenSaved(window, c.box, c.save, prompts, written,
                                                c.savedAfterAGoodDate);
        closeWindow();
        closeGroupSummary();
    }
}
