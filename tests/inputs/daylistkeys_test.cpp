#include "inputs/payentry.h"
#include "inputs/ui/registration.h"
#include "inputstest.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/windowclosing.h"
#include "support/workarea.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clerk = testsupport::clerk;
namespace it = inputstest;

namespace {

const QDate kDay(2026, 6, 12);

// A day list, the entries that fill it, and how the clerk opens it: a button of the toolbar,
// or else the menu item.
struct DayList
{
    const char *name;
    const inputs::PayEntryKind &entries;
    QString head;
    int toolbarButton; // 0: none
    const char *menuItem;
};

// The lists of one day's entries in the work area, opened as the clerk opens them, on a real
// display.
class DayListKeysTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
        inputs::ui::registerWindows();
    }
    void TearDown() override { testsupport::unloadAllWindows(); }

    // The list open with two entries of the day listed, the clerk in its From box.
    QWidget *openListed(const DayList &l)
    {
        db().exec(QStringLiteral("delete from hr0910.%1").arg(l.entries.columns.table));
        it::addEntryOf(l.entries, QStringLiteral("XQMTVM0000001"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, l.head);
        it::addEntryOf(l.entries, QStringLiteral("XQMCRP0000001"), QStringLiteral("CRP"),
                       QStringLiteral("QM"), kDay, it::kBindu, l.head);
        if (l.toolbarButton)
            testsupport::workarea::clickToolbarButton(l.toolbarButton);
        else
            testsupport::workarea::chooseMenuItem(QString::fromLatin1(l.menuItem));
        QWidget *list = platform::Windows::find(QString::fromLatin1(l.name));
        if (!list || !clerk::activate(list))
            return nullptr;
        auto *from = list->findChild<platform::DateBox *>(QStringLiteral("DtFrom"));
        from->setDate(kDay);
        clerk::click(from);
        clerk::key(list, Qt::Key_F5);
        return from->hasFocus() ? list : nullptr;
    }

    testsupport::PromptsDouble prompts;
};

} // namespace

// A list that is only read gives Tab back: Tab from From comes into the list, and from there
// goes on to the buttons, and Shift+Tab goes back the same way to From; within the list the
// arrow keys move between the cells.
TEST_F(DayListKeysTest, TabLeavesTheListForTheNextControlAndShiftTabReturnsToFrom)
{
    const DayList lists[] = {
        {"frmSalaryAdditionsList", inputs::kAdditions, it::kAdditionHead, 4, nullptr},
        {"frmSalaryDeductionsList", inputs::kDeductions, it::kDeductionHead, 5, nullptr},
        {"frmBonusFAList", inputs::kBonus, QStringLiteral("OTH0000000041"), 0, "mnuBonusFA"},
        {"frmVoucherPaymentList", inputs::kAdditions, it::kAdditionHead, 0,
         "mnuVoucherPayment"},
    };
    // The controls that Tab stops at, in turn; View and Delete have no action and are off.
    const std::vector<const char *> stops = {"DtFrom", "paneMain", "CmNew", "CmExport",
                                             "CmClose"};
    for (const DayList &l : lists) {
        SCOPED_TRACE(l.name);
        testsupport::unloadAllWindows();
        QWidget *list = openListed(l);
        ASSERT_NE(list, nullptr);
        auto *sheet = list->findChild<platform::Sheet *>(QStringLiteral("FbookClient"));
        ASSERT_EQ(sheet->worksheet().maxRows(), 3);
        const auto focusIs = [list](const char *name) {
            const QWidget *focus = QApplication::focusWidget();
            return focus && list->isAncestorOf(focus)
                   && focus->objectName() == QString::fromLatin1(name);
        };
        for (size_t i = 1; i < stops.size(); ++i) {
            clerk::key(list, Qt::Key_Tab);
            EXPECT_TRUE(focusIs(stops[i])) << "Tab " << i << " to " << stops[i];
            if (std::string(stops[i]) != "paneMain")
                continue;
            // In the list the arrows move, from the first cell that Tab made current.
            EXPECT_EQ(sheet->currentRow(), 2);
            clerk::key(list, Qt::Key_Down);
            clerk::key(list, Qt::Key_Right);
            EXPECT_EQ(sheet->currentRow(), 3);
            EXPECT_EQ(sheet->currentCol(), 2);
            EXPECT_TRUE(focusIs("paneMain"));
        }
        for (size_t i = stops.size() - 1; i > 0; --i) {
            clerk::key(list, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(focusIs(stops[i - 1])) << "Shift+Tab " << i << " to " << stops[i - 1];
        }
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }
}
