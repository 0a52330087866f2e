#include "allwindowstest.h"

#include "platform/ui/conventions.h"
#include "platform/ui/windows.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using WindowExportsTest = AllWindowsTest;

} // namespace

// The quiet exports of the lists, statements and input reports turn the pointer into the
// hourglass before their save dialog opens, so a second press meanwhile does nothing; the
// mobile-number list's export shows none. The dialog is cancelled each time.
TEST_F(WindowExportsTest, TheHourglassShowsFromBeforeTheSaveDialog)
{
    struct Case
    {
        const char *window;
        const char *button;
        bool hourglass;
    };
    const Case cases[] = {
        {"frmSalaryAdditionsList", "CmExport", true},
        {"frmSalaryDeductionsList", "CmExport", true},
        {"frmBonusFAList", "CmExport", true},
        {"frmVoucherPaymentList", "CmExport", true},
        {"frmNightAllowanceList", "CmExport", true},
        {"frmOvertimeList", "CmExport", true},
        {"frmLeaveList", "CmExport", true},
        {"frmAttendenceList", "CmExport", true},
        {"frmEmployeeList", "CmExport", true},
        {"frmrptBankStatement", "CmExport", true},
        {"frmrptPTaxStatement", "CmExport", true},
        {"frmrptPFContribution", "CmExport", true},
        {"frmrptSalaryAdditions", "CmExport", true},
        {"frmrptSalaryDeductions", "CmExport", true},
        {"frmrptEmpVoucherPaymentList", "CmExport", true},
        {"frmrptNightAllowance", "CmExport", true},
        {"frmrptVoucherPayment", "CmExport", true},
        {"frmCUGBSNL", "cmdExcel", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        prompts.hourglassAtSave.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(prompts.hourglassAtSave, std::vector<bool>{c.hourglass});
        EXPECT_FALSE(platform::Hourglass::showing());
        closeAll();
    }
}
