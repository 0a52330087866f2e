#include "inputreportwindowtest.h"
#include "support/typedsave.h"

#include <string>

using namespace inputreporttest;

namespace {

using TypedRunTest = InputReportWindowTest;

// The window on May, its messages cleared.
QWidget *openOnMay(const char *name)
{
    QWidget *shown = platform::Windows::showByName(QString::fromLatin1(name));
    if (!shown)
        return nullptr;
    QApplication::setActiveWindow(shown);
    if (!QTest::qWaitForWindowActive(shown))
        return nullptr;
    shown->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(kFirst);
    shown->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(kLast);
    return shown;
}

} // namespace

// Show pressed from a button that takes no focus while a date box shows a text it refused, the
// dates before it those of May's entries: the box refuses the text, keeps the focus and the
// report stays as it was; dates the boxes take then make the report.
TEST_F(TypedRunTest, AShowWhileADateBoxShowsARefusedTextReportsNothing)
{
    struct Case
    {
        const char *window;
        const char *box;
        const char *refused;
    };
    const Case cases[] = {
        {"frmrptControl", "DtFrom", "31022026"},
        {"frmrptControl", "DtTo", "31062026"},
        {"frmrptSalaryDeductions", "DtFrom", "00052026"},
        {"frmrptSalaryAdditions", "DtTo", "31042026"},
        {"frmrptEmpVoucherPaymentList", "DtFrom", "29022026"},
        {"frmrptNightAllowance", "DtTo", "31022026"},
        {"frmrptVoucherPayment", "DtFrom", "31112026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " " + c.refused);
        QWidget *shown = openOnMay(c.window);
        ASSERT_NE(shown, nullptr);
        testsupport::expectReportRefused(shown, c.box, QString::fromLatin1(c.refused),
                                         "CmShow", prompts);
        closeWindow(c.window);
    }

    open("frmrptSalaryDeductions");
    auto *from = control<platform::DateBox>("DtFrom");
    auto *to = control<platform::DateBox>("DtTo");
    testsupport::typeOver(from, QStringLiteral("01052026"));
    testsupport::typeOver(to, QStringLiteral("31052026"));
    prompts.shown.clear();
    testsupport::clickWithoutFocus(control<QPushButton>("CmShow"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Salary Deduction List From 01/05/2026 To "
                                                 "31/05/2026"));
}
