/*
 * Tests PayEntryStore for two kinds of entry, the salary additions and the bonus, by running each
 * test over the members() table. Each case builds a fresh store for the member's kind, starts from
 * the sample entry of employee Anil with the member's head, changes some fields and calls insert,
 * update, check or headLookup. It then reads the columns written to the kind's table in schema
 * hr0910. The expectations show where the kinds part: the bonus refuses an amount of 0, keeps the
 * serial as typed, takes the employee's unit and lets an edit change the head. SetUp adds the
 * organisation and a second addition head.
 */
#include "inputs/payentry.h"
#include "inputstest.h"
#include "shell/session.h"

#include <gtest/gtest.h>

#include <functional>

using inputs::EntryProblem;
using inputs::PayEntry;
using inputs::PayEntryStore;
using masters::Outcome;
namespace it = inputstest;

namespace {

// The salary additions and the bonus, with what the tests need to know of each.
struct Member
{
    const char *name;
    // Held by reference: isBonus compares addresses, so an entry must refer to inputs::kBonus
    // itself and not to a copy of it.
    const inputs::PayEntryKind &kind;
    QString head;      // a head of the kind
    QString otherHead; // a second one
    // The counter that numbers new entries; refused inserts and edits must leave it at
    // firstSerial, showing that they take no serial.
    QString counter;
    QString firstSerial; // the seeded counter value for QM and TVM
};

// kBonusHead and kFestivalHead are exactly the heads the bonus lookup lists; kSecondAdditionHead
// is added in SetUp as the additions' second head.
const QString kBonusHead = QStringLiteral("OTH0000000041");
const QString kFestivalHead = QStringLiteral("OTH0000000042");
const QString kSecondAdditionHead = QStringLiteral("OTH0000000094");

const std::vector<Member> &members()
{
    // A function-local static is built on first call, so it reads inputs::kAdditions and
    // it::kAdditionHead only when a test runs, not while statics are being initialised.
    static const std::vector<Member> all = {
        {"additions", inputs::kAdditions, it::kAdditionHead, kSecondAdditionHead,
         QStringLiteral("EMPA_QM_TVM"), QStringLiteral("AQMTVM0000001")},
        {"bonus", inputs::kBonus, kBonusHead, kFestivalHead, QStringLiteral("EMPB_QM_TVM"),
         QStringLiteral("BQMTVM0000001")},
    };
    return all;
}

bool isBonus(const Member &m)
{
    return &m.kind == &inputs::kBonus;
}

class AdditionStoreTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
        it::addHead(kSecondAdditionHead, QStringLiteral("UNIFORM ALLOWANCE"), 0, 0, 0);
    }

    PayEntryStore store(const Member &m)
    {
        // A new store per call, so no state carries from one insert or update to the next.
        return PayEntryStore(db(), mdlTarvelo::session(), m.kind);
    }
    static PayEntry anilEntry(const Member &m) { return it::anilEntry(m.head); }
    static QString column(const Member &m, const QString &serial, const QString &name)
    {
        return it::columnOfKind(m.kind, serial, name);
    }
    int entries(const Member &m)
    {
        return testdb::count(QStringLiteral("hr0910.") + m.kind.columns.table);
    }
    void clear(const Member &m)
    {
        // Run before each case of the insert test so every insert starts from an empty table; the
        // counter is not reset by it.
        db().exec(QStringLiteral("delete from hr0910.%1").arg(m.kind.columns.table));
    }
};

TEST_F(AdditionStoreTest, TheBonusRowCarriesTheEmployeesUnitTheAdditionTheUnitKeyedIn)
{
    struct Case
    {
        const char *what;
        QString employee;
        QString code;
        QString unitOfAddition;
        QString unitOfBonus;
    };
    const Case cases[] = {
        {"employee of this unit", it::kAnil, QStringLiteral("E0001"), QStringLiteral("TVM"),
         QStringLiteral("TVM")},
        {"employee of unit CRP entered in TVM", it::kBindu, QStringLiteral("E0002"),
         QStringLiteral("TVM"), QStringLiteral("CRP")},
    };
    for (const Member &m : members()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(m.name) + ": " + c.what);
            clear(m);
            PayEntry e = anilEntry(m);
            // Serial in lower case with a trailing blank, head with a leading blank: the
            // expectations below show what each kind trims and capitalises.
            e.employeeSerial = c.employee.toLower() + QStringLiteral(" ");
            e.employeeCode = c.code;
            e.head = QStringLiteral(" ") + m.head.toLower();
            e.remarks = QStringLiteral(" O'Brien \"x\" ");
            const inputs::EntrySave saved = store(m).insert(e);
            ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
            const QString serial = saved.result.code;
            const inputs::PayEntryColumns &k = m.kind.columns;
            // Bindu's case separates the kinds: the bonus stores her own unit, CRP, while the
            // addition stores TVM, the unit the entry was keyed in.
            EXPECT_EQ(column(m, serial, QStringLiteral("unit_code")),
                      isBonus(m) ? c.unitOfBonus : c.unitOfAddition);
            // The bonus keeps the serial as typed, the addition puts it in capitals.
            EXPECT_EQ(column(m, serial, k.employeeSerial),
                      isBonus(m) ? c.employee.toLower() : c.employee);
            // The head is stored as m.head by both kinds, without the leading blank and in the
            // case m.head has.
            EXPECT_EQ(column(m, serial, k.head), m.head);
            // The addition keeps the remarks of a new entry, quotes and all.
            if (!isBonus(m)) {
                // The remarks come back without the outer blanks, with the apostrophe and double
                // quotes kept as typed.
                EXPECT_EQ(column(m, serial, k.remarks), "O'Brien \"x\"");
            }
        }
    }
}

TEST_F(AdditionStoreTest, EntriesThatAreNotWholeAreRefusedInThePartsOrder)
{
    struct Case
    {
        const char *what;
        std::function<void(PayEntry &)> change;
        EntryProblem addition;
        EntryProblem bonus;
    };
    // The order of checks follows from the pairs: with no head and no amount both report NoHead,
    // so the head is checked first; with amount 0 and no lookup the bonus reports NoAmount and the
    // addition, which allows 0, EmployeeNotChosen.
    const Case cases[] = {
        {"no employee code", [](PayEntry &e) { e.employeeCode = "  "; },
         EntryProblem::NoEmployee, EntryProblem::NoEmployee},
        {"no pay head", [](PayEntry &e) { e.head.clear(); }, EntryProblem::NoHead,
         EntryProblem::NoHead},
        {"no head and no amount",
         [](PayEntry &e) {
             e.head.clear();
             e.amount = 0;
         },
         EntryProblem::NoHead, EntryProblem::NoHead},
        {"amount 0 and the code typed without the lookup",
         [](PayEntry &e) {
             e.amount = 0;
             e.employeeSerial.clear();
         },
         EntryProblem::EmployeeNotChosen, EntryProblem::NoAmount},
        {"code typed without the lookup", [](PayEntry &e) { e.employeeSerial.clear(); },
         EntryProblem::EmployeeNotChosen, EntryProblem::EmployeeNotChosen},
        {"employee of another company",
         [](PayEntry &e) {
             e.employeeSerial = it::kOther;
             e.employeeCode = "E0004";
         },
         EntryProblem::EmployeeNotChosen, EntryProblem::EmployeeNotChosen},
        {"disabled employee",
         [](PayEntry &e) {
             e.employeeSerial = it::kGone;
             e.employeeCode = "E0003";
         },
         EntryProblem::EmployeeNotChosen, EntryProblem::EmployeeNotChosen},
        {"voucher head", [](PayEntry &e) { e.head = it::kVoucherHead; },
         EntryProblem::HeadNotOfKind, EntryProblem::HeadNotOfKind},
        {"deduction head", [](PayEntry &e) { e.head = it::kDeductionHead; },
         EntryProblem::HeadNotOfKind, EntryProblem::HeadNotOfKind},
        {"ordinary addition head in the bonus",
         [](PayEntry &e) {
             // The bonus heads begin with this prefix, so the bonus gets an ordinary addition
             // head; any head without it is replaced by a code that SetUp never adds.
             if (e.head.startsWith(QStringLiteral("OTH000000004")))
                 e.head = it::kAdditionHead;
             else
                 e.head = QStringLiteral("OTH9999999999");
         },
         EntryProblem::HeadNotOfKind, EntryProblem::HeadNotOfKind},
    };
    for (const Member &m : members()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(m.name) + ": " + c.what);
            PayEntry e = anilEntry(m);
            c.change(e);
            const EntryProblem expected = isBonus(m) ? c.bonus : c.addition;
            EXPECT_EQ(store(m).insert(e).problem, expected);
            // A refused insert writes no row and leaves the counter at its seed.
            EXPECT_EQ(entries(m), 0);
            EXPECT_EQ(it::counterOf(m.counter), m.firstSerial);
        }
    }
}

TEST_F(AdditionStoreTest, AnAmountOf0IsAnAdditionButNoBonus)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.name);
        PayEntry e = anilEntry(m);
        e.amount = 0;
        const inputs::EntrySave saved = store(m).insert(e);
        // The same entry with amount 0 is saved as an addition and refused as a bonus with
        // NoAmount.
        EXPECT_EQ(saved.saved(), !isBonus(m));
        EXPECT_EQ(saved.problem, isBonus(m) ? EntryProblem::NoAmount : EntryProblem::None);
        EXPECT_EQ(entries(m), isBonus(m) ? 0 : 1);
    }
}

TEST_F(AdditionStoreTest, AnEditWritesItsColumnsAndKeepsTheRestFromAnyUnit)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.name);
        // Keyed in another unit and another company: an edit here reaches it all the same.
        it::addEntryOf(m.kind, QStringLiteral("CRP1"), QStringLiteral("CRP"), QStringLiteral("QN"),
                       QDate(2026, 5, 2), it::kAnil, m.head);
        PayEntry e = anilEntry(m);
        e.serial = QStringLiteral(" CRP1 ");
        e.employeeSerial = it::kBindu;
        e.employeeCode = QStringLiteral("E0002");
        e.head = m.otherHead;
        e.remarks = QStringLiteral(" O'Brien \"x\" ");
        e.amount = 75;
        e.date = QDate(2030, 1, 1);
        const inputs::EntrySave saved = store(m).update(e);
        ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
        const inputs::PayEntryColumns &k = m.kind.columns;
        EXPECT_EQ(column(m, "CRP1", k.employeeSerial), it::kBindu);
        EXPECT_EQ(column(m, "CRP1", k.employeeCode), "E0002");
        EXPECT_EQ(column(m, "CRP1", k.amount), "75");
        // The bonus edit changes the head; the addition edit never does.
        EXPECT_EQ(column(m, "CRP1", k.head), isBonus(m) ? m.otherHead : m.head);
        if (!isBonus(m)) {
            EXPECT_EQ(column(m, "CRP1", k.remarks), "O'Brien \"x\"");
        }
        // The date, unit, company and creator stay as seeded even though the edit carries
        // 2030-01-01 and is made from unit TVM.
        EXPECT_EQ(column(m, "CRP1", k.date), "2026-05-02");
        EXPECT_EQ(column(m, "CRP1", QStringLiteral("unit_code")), "CRP");
        EXPECT_EQ(column(m, "CRP1", QStringLiteral("comp_code")), "QN");
        EXPECT_EQ(column(m, "CRP1", QStringLiteral("created_by")), "");
        EXPECT_EQ(it::counterOf(m.counter), m.firstSerial);

        // A serial that names no entry: nothing saved, nothing written.
        for (const char *serial : {"NEVERSAVED", ""}) {
            SCOPED_TRACE(serial);
            e.serial = QString::fromLatin1(serial);
            EXPECT_EQ(store(m).update(e).result.outcome, Outcome::NothingSaved);
        }
        EXPECT_EQ(entries(m), 1);
    }
}

TEST_F(AdditionStoreTest, TheAdditionEditAlsoChangesAVoucherPayment)
{
    const Member &m = members().at(0);
    it::addEntryOf(m.kind, QStringLiteral("V1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                   QDate(2026, 5, 2), it::kAnil, it::kVoucherHead);
    PayEntry e = anilEntry(m);
    e.serial = QStringLiteral("V1");
    e.head = it::kVoucherHead;
    e.amount = 80;
    // An edit of an addition accepts a voucher head that the insert test refuses with
    // HeadNotOfKind.
    EXPECT_TRUE(store(m).update(e).saved());
    EXPECT_EQ(column(m, "V1", m.kind.columns.amount), "80");
    EXPECT_EQ(column(m, "V1", m.kind.columns.head), it::kVoucherHead);
    // A deduction head is no head of this table.
    e.head = it::kDeductionHead;
    EXPECT_EQ(store(m).update(e).problem, EntryProblem::HeadNotOfKind);
}

TEST_F(AdditionStoreTest, EachHeadLookupListsOnlyItsHeads)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.name);
        const shell::LookupQuery q = store(m).headLookup();
        // Both kinds' lookups carry the same caption.
        EXPECT_EQ(q.caption, QStringLiteral("Salary Additions"));
        // Runs the lookup's own SQL with its parameters and collects the first column, the head
        // codes.
        platform::Reader r = db().query(q.sql, q.params);
        QStringList codes;
        for (; !r.eof(); r.next())
            codes << r.text(0);
        EXPECT_TRUE(codes.contains(m.head));
        EXPECT_TRUE(codes.contains(m.otherHead));
        for (const QString &other : {it::kVoucherHead, it::kDeductionHead, it::kHiddenVoucherHead})
            EXPECT_FALSE(codes.contains(other)) << other.toStdString();
        if (isBonus(m)) {
            // For the bonus the list is exactly the two bonus heads, in this order.
            EXPECT_EQ(codes, QStringList({kBonusHead, kFestivalHead}));
        } else {
            EXPECT_TRUE(codes.contains(kBonusHead)); // an ordinary addition head as well
        }
        // Every head the lookup offers must also pass check, so the lookup and the validation
        // agree.
        for (const QString &code : std::as_const(codes)) {
            PayEntry e = anilEntry(m);
            e.head = code;
            EXPECT_EQ(store(m).check(e), EntryProblem::None) << code.toStdString();
        }
    }
}

} // namespace
