/*
 * Drives the same cross-unit race through the entry windows. A CRP clerk's save of kAnil's entry
 * is held open while the window's Save is pressed. The window must then show its kind's duplicate
 * text once, stay in entry mode, and leave exactly one kAnil entry. racedWindows pairs the four
 * pay windows, by position, with the kinds from allKinds, and adds night allowance. Each
 * RacedWindow carries the seeding, the competing store call and the count. One test starts a new
 * entry for kAnil; the other edits kBindu's entry of this unit onto kAnil.
 */
#include "inputs/nightallowance.h"
#include "inputs/ui/frmDeductions.h"
#include "inputs/ui/frmNightAllowance.h"
#include "inputs/ui/payentrywindow.h"
#include "inputswindowtest.h"
#include "nighttest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace it = inputstest;
namespace nt = nighttest;
using inputs::ui::PayEntryWindow;

namespace {

// An entry window, with a clerk of CRP who saves Anil's entry of the same head at the same
// moment as this window's Save.
struct RacedWindow
{
    QString window;
    // Decides whether the test picks a head through the lookup and types an amount, or types days
    // instead.
    const char *headBox; // nullptr: the entry has no head
    QString headSearch;
    // Deductions and night allowance use one text for both cases; the other pay windows tell an
    // insert and an edit apart.
    QString insertDuplicate;
    QString editDuplicate;
    // Must leave the kind's table empty, so the only kAnil entry afterwards is the one the CRP
    // clerk wrote.
    std::function<void()> start; // the kind's table empty
    std::function<masters::SaveResult(platform::Db &, const mdlTarvelo::SessionState &)>
        otherUnitSavesAnils;
    std::function<void()> addBindusEntry; // of this unit, serial kBindusEntry
    std::function<int()> anilsEntries;
};

// The serial the edit test opens in the window, seeded for kBindu in this unit.
const QString kBindusEntry = QStringLiteral("TVM1");

// The CRP clerk's night entry for kAnil, dated the same as the window's entry, so the window's
// save collides with it.
inputs::NightAllowance anilsNights()
{
    inputs::NightAllowance e;
    e.date = QDate(2026, 6, 10);
    e.employeeSerial = it::kAnil;
    e.employeeCode = QStringLiteral("E0001");
    e.nights = 4;
    return e;
}

std::vector<RacedWindow> racedWindows()
{
    struct PayWindow
    {
        const char *window;
        const char *headBox;
        const char *headSearch;
        QString insertDuplicate;
        QString editDuplicate;
    };
    const PayWindow payWindows[] = {
        {"frmDeductions", "TxDeductionCode", "LIC", frmDeductions::kDuplicate,
         frmDeductions::kDuplicate},
        {"frmVoucherPayment", "TxAdditionCode", "HON", PayEntryWindow::kSameEntry,
         PayEntryWindow::kEditDuplicate},
        {"frmAdditions", "TxAdditionCode", "WASH", PayEntryWindow::kSameEntry,
         PayEntryWindow::kEditDuplicate},
        {"frmBonusFA", "TxAdditionCode", "BONUS", PayEntryWindow::kSameEntry,
         PayEntryWindow::kEditDuplicate},
    };
    std::vector<RacedWindow> all;
    for (size_t i = 0; i < std::size(payWindows); ++i) {
        const PayWindow &w = payWindows[i];
        // Pairing by index relies on allKinds listing deductions, voucher payments, additions and
        // bonus in this order. at() throws if there are fewer kinds.
        const it::Kind &k = it::allKinds().at(i); // in the same order
        all.push_back(
            {QString::fromLatin1(w.window), w.headBox, QString::fromLatin1(w.headSearch),
             w.insertDuplicate, w.editDuplicate, [&k] { it::startKind(k); },
             [&k](platform::Db &db, const mdlTarvelo::SessionState &crp) {
                 // The CRP clerk inserts kAnil's entry for the same head the window will pick.
                 return inputs::PayEntryStore(db, crp, k.kind).insert(it::anilEntry(k.head)).result;
             },
             [&k] {
                 it::addEntry(k, kBindusEntry, QStringLiteral("TVM"), QStringLiteral("QM"),
                              QDate(2026, 5, 1), it::kBindu, k.head);
             },
             [&k] {
                 return testdb::count(
                     k.table, QStringLiteral("trim(%1)=?").arg(k.kind.columns.employeeSerial),
                     {it::kAnil});
             }});
    }
    all.push_back(
        {QStringLiteral("frmNightAllowance"), nullptr, QString(), frmNightAllowance::kDuplicate,
         frmNightAllowance::kDuplicate,
         [] {
             platform::Db::shared().exec(QStringLiteral("delete from hr0910.hr_night_allowance"));
         },
         [](platform::Db &db, const mdlTarvelo::SessionState &crp) {
             return inputs::NightAllowanceStore(db, crp).insert(anilsNights()).result;
         },
         [] {
             // Seeds kBindu's night entry in unit TVM of company QM under kBindusEntry, with a
             // date other than the one used for kAnil.
             nt::addNightEntry(kBindusEntry, it::kBindu, QDate(2026, 6, 2), 3, 0,
                               QStringLiteral("QM"), QStringLiteral("TVM"),
                               QStringLiteral("E0002"));
         },
         [] { return nt::nightEntries(QStringLiteral("ns_emp_slno=?"), {it::kAnil}); }});
    return all;
}

class EntryRaceTest : public InputsWindowTest
{
public:
    // Save pressed while the CRP clerk's save of Anil's entry is held open: it waits for that
    // one, then tells the kind's duplicate text and keeps the entry on screen.
    void expectSaveToldDuplicate(const RacedWindow &w, const QString &text)
    {
        // Same session, only the unit changed to CRP, for the competing save.
        mdlTarvelo::SessionState crp = mdlTarvelo::session();
        crp.UnitCode = QStringLiteral("CRP");
        // Emptied so the single prompt counted below comes from this save.
        prompts.shown.clear();
        // "CmNew" acts as Save while an entry is being typed; the click runs while the CRP save on
        // the other connection is held, and the CRP result comes back afterwards.
        const masters::SaveResult other = it::saveWhileAnotherHolds<masters::SaveResult>(
            [&](platform::Db &own) { return w.otherUnitSavesAnils(own, crp); },
            [&] { click("CmNew"); });
        EXPECT_TRUE(other.saved()) << other.error.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), text);
        // The entry stays in entry mode, so the clerk can change it after the duplicate message.
        EXPECT_TRUE(entering());
        EXPECT_EQ(w.anilsEntries(), 1);
    }
};

TEST_F(EntryRaceTest, ANewEntrySavedAtTheSameMomentInAnotherUnitIsToldItsDuplicateText)
{
    for (const RacedWindow &w : racedWindows()) {
        SCOPED_TRACE(w.window.toStdString());
        w.start();
        open(w.window);
        click("CmNew");
        choose(QStringLiteral("ANIL"));
        if (w.headBox) {
            ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box(w.headBox), w.headSearch));
            // 250.75 is typed only for pay windows; night allowance takes days instead.
            type("TxAmount", QStringLiteral("250.75"));
        } else {
            type("TxDays", QStringLiteral("3"));
        }
        expectSaveToldDuplicate(w, w.insertDuplicate);
        closeAll();
    }
}

TEST_F(EntryRaceTest, AnEditMovingAnEntryOntoAnEmployeeWhoseEntryIsSavedMeanwhileIsToldItsText)
{
    for (const RacedWindow &w : racedWindows()) {
        SCOPED_TRACE(w.window.toStdString());
        w.start();
        // kBindu's entry in this unit, which the edit then moves onto kAnil.
        w.addBindusEntry();
        open(w.window, kBindusEntry);
        click("CmEdit");
        ASSERT_TRUE(entering());
        // Clearing the code drops kBindu, so choosing ANIL loads the new employee.
        box("TxEmpCode")->clear();
        choose(QStringLiteral("ANIL"));
        expectSaveToldDuplicate(w, w.editDuplicate);
        closeAll();
    }
}

} // namespace
