#include "sampleperiod.h"
#include "shell/session.h"
#include "slips/ui/registration.h"
#include "support/doubles.h"
#include "support/testdb.h"
#include "support/typedsave.h"

#include "platform/ui/datebox.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kApril = QStringLiteral("01-Apr-2026 To 30-Apr-2026");
const char *const kWindows[] = {"frmSalarySlip", "frmAllowanceSlip", "frmrptPFContribution",
                                "frmrptPTaxStatement", "frmrptBankStatement"};

// The slip and statement windows over April 2026, opened by name as the menus open them.
class TypedRunTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        mdlTarvelo::session().CompName = QStringLiteral("QM PUBLICATIONS LTD");
        sampleperiod::seed();
        slips::ui::registerWindows();
    }

    void TearDown() override
    {
        closeAll();
        DbTest::TearDown();
    }

    static void closeAll()
    {
        for (const char *name : kWindows) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window on April: its dates, and its period text where it has one.
    static QWidget *openOnApril(const char *name)
    {
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(name));
        if (!window)
            return nullptr;
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        window->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(sampleperiod::kFrom);
        window->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(sampleperiod::kTo);
        if (auto *period = window->findChild<QLineEdit *>(QStringLiteral("TxPeriod")))
            period->setText(kApril);
        return window;
    }

    testsupport::PromptsDouble prompts;
};

} // namespace

// Show pressed from a button that takes no focus while a date box shows a text it refused, the
// dates before it those of April's run: the box refuses the text, keeps the focus and the
// sheet stays as it was; dates the boxes take then build the slips.
TEST_F(TypedRunTest, AShowWhileADateBoxShowsARefusedTextBuildsNothing)
{
    struct Case
    {
        const char *window;
        const char *box;
        const char *refused;
    };
    const Case cases[] = {
        {"frmSalarySlip", "DtFrom", "31022026"},
        {"frmSalarySlip", "DtTo", "31042026"},
        {"frmAllowanceSlip", "DtFrom", "00042026"},
        {"frmrptPFContribution", "DtTo", "31042026"},
        {"frmrptPTaxStatement", "DtFrom", "29022026"},
        {"frmrptBankStatement", "DtTo", "31062026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " " + c.refused);
        QWidget *window = openOnApril(c.window);
        ASSERT_NE(window, nullptr);
        testsupport::expectReportRefused(window, c.box, QString::fromLatin1(c.refused),
                                         "CmShow", prompts);
        closeAll();
    }

    QWidget *window = openOnApril("frmSalarySlip");
    ASSERT_NE(window, nullptr);
    auto *from = window->findChild<platform::DateBox *>(QStringLiteral("DtFrom"));
    auto *to = window->findChild<platform::DateBox *>(QStringLiteral("DtTo"));
    from->setDate(QDate::currentDate());
    to->setDate(QDate::currentDate());
    testsupport::typeOver(from, QStringLiteral("01042026"));
    testsupport::typeOver(to, QStringLiteral("30042026"));
    prompts.shown.clear();
    testsupport::clickWithoutFocus(window->findChild<QPushButton *>(QStringLiteral("CmShow")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Pay Slip Generated.   ")});
    EXPECT_EQ(from->date(), sampleperiod::kFrom);
    EXPECT_EQ(to->date(), sampleperiod::kTo);
}
