#pragma once

#include "inputs/payentry.h"
#include "support/employee_builders.h"
#include "support/testdb.h"
#include "support/user_builders.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <vector>

// The organisation of the entry tests: units TVM and CRP, companies QM, QN and QVR, four
// employees and one pay head of each kind; no finalize marker.
namespace inputstest {

inline const QString kAnil = QStringLiteral("EQMTVM0000001");  // QM, active, code E0001
inline const QString kBindu = QStringLiteral("EQMCRP0000001"); // QM, active, code E0002
inline const QString kGone = QStringLiteral("EQMTVM0000002");  // QM, disabled, code E0003
inline const QString kOther = QStringLiteral("EQNTVM0000001"); // QN, active, code E0004

inline const QString kDeductionHead = QStringLiteral("OTH0000000090");
inline const QString kVoucherHead = QStringLiteral("OTH0000000091");
inline const QString kAdditionHead = QStringLiteral("OTH0000000092");
inline const QString kHiddenVoucherHead = QStringLiteral("OTH0000000093");

inline void addEmployee(const QString &serial, const QString &code, const QString &name,
                        const QString &company, const QString &unit, int disabled = 0)
{
    employeebuilders::ListedEmployee e;
    e.serial = serial;
    e.code = code;
    e.name = name;
    e.company = company;
    e.unit = unit;
    e.dept = QStringLiteral("DPTQMTVM0001");
    e.desig = QStringLiteral("DESQMTVM0001");
    e.disabled = disabled;
    employeebuilders::addListedEmployee(e);
}

inline void addHead(const QString &code, const QString &name, int flag, int sysFlag,
                    int visible)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_otherallowance (unit_code,comp_code,allowance_code,"
                       "allowance_name,allowance_flag,allowance_sys_flag,allowance_visible) "
                       "values ('TVM','QM',?,?,?,?,?)"),
        {code, name, flag, sysFlag, visible});
}

inline void addMarker(const QString &unit, const QString &comp, const QDate &day)
{
    platform::Db::shared().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,"
                                               "comp_code,entry_type,entry_date) values "
                                               "(?,?,'SAL',?)"),
                                {unit, comp, day});
}

inline void addOrganisation()
{
    employeebuilders::addMasters();
    addEmployee(kAnil, QStringLiteral("0001"), QStringLiteral("ANIL KUMAR"),
                QStringLiteral("QM"), QStringLiteral("TVM"));
    addEmployee(kBindu, QStringLiteral("0002"), QStringLiteral("BINDU RAJ"),
                QStringLiteral("QM"), QStringLiteral("CRP"));
    addEmployee(kGone, QStringLiteral("0003"), QStringLiteral("CHANDRAN"), QStringLiteral("QM"),
                QStringLiteral("TVM"), 1);
    addEmployee(kOther, QStringLiteral("0004"), QStringLiteral("DEVI"), QStringLiteral("QN"),
                QStringLiteral("TVM"));
    addHead(kDeductionHead, QStringLiteral("LIC PREMIUM"), 1, 0, 0);
    addHead(kVoucherHead, QStringLiteral("HONORARIUM"), 0, 1, 1);
    addHead(kAdditionHead, QStringLiteral("WASHING ALLOWANCE"), 0, 0, 0);
    addHead(kHiddenVoucherHead, QStringLiteral("OLD VOUCHER"), 0, 1, 0);
    platform::Db::shared().exec(QStringLiteral("delete from hr0910.hr_finalize"));
}

// The kinds of pay-head entry with what the tests need to know of each.
struct Kind
{
    const char *name;
    const inputs::PayEntryKind &kind;
    QString table;
    QString serialColumn;
    QString prefix; // of the columns: "sal_ded_" or "sal_add_"; "" for the bonus
    QString head;   // a head of the kind
    QString counter;
    QString firstSerial; // the seeded counter value for QM and TVM
};

// The deductions and the voucher payments: the kinds whose edit keeps to the current unit.
inline const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> all = {
        {"deductions", inputs::kDeductions, QStringLiteral("hr0910.hr_sal_deductions"),
         QStringLiteral("sal_ded_slno"), QStringLiteral("sal_ded_"), kDeductionHead,
         QStringLiteral("EMPD_QM_TVM"), QStringLiteral("DQMTVM0000001")},
        {"voucher payments", inputs::kVoucherPayments, QStringLiteral("hr0910.hr_sal_additions"),
         QStringLiteral("sal_add_slno"), QStringLiteral("sal_add_"), kVoucherHead,
         QStringLiteral("EMPA_QM_TVM"), QStringLiteral("AQMTVM0000001")},
    };
    return all;
}

// Every kind: the above, the salary additions and the bonus.
inline const std::vector<Kind> &allKinds()
{
    static const std::vector<Kind> all = [] {
        std::vector<Kind> k = kinds();
        k.push_back({"additions", inputs::kAdditions, QStringLiteral("hr0910.hr_sal_additions"),
                     QStringLiteral("sal_add_slno"), QStringLiteral("sal_add_"), kAdditionHead,
                     QStringLiteral("EMPA_QM_TVM"), QStringLiteral("AQMTVM0000001")});
        k.push_back({"bonus", inputs::kBonus, QStringLiteral("hr0910.hr_emp_bonus"),
                     QStringLiteral("bonus_code"), QString(), QStringLiteral("OTH0000000041"),
                     QStringLiteral("EMPB_QM_TVM"), QStringLiteral("BQMTVM0000001")});
        return k;
    }();
    return all;
}

// Anil's entry of the head on 20 May 2026, remarks with blanks around them.
inline inputs::PayEntry anilEntry(const QString &head)
{
    inputs::PayEntry e;
    e.date = QDate(2026, 5, 20);
    e.employeeSerial = kAnil;
    e.employeeCode = QStringLiteral("E0001");
    e.head = head;
    e.remarks = QStringLiteral("  May  ");
    e.amount = 1250.5;
    return e;
}

inline QString counterOf(const QString &id)
{
    return platform::Db::shared().singleValue(
        QStringLiteral("select no_value from hr0910.numbersetup where no_id=?"), {id});
}

// An entry written straight into the kind's table, as another window or unit left it
// (remarks where the kind keeps them).
inline void addEntryOf(const inputs::PayEntryKind &kind, const QString &serial,
                       const QString &unit, const QString &comp, const QDate &day,
                       const QString &employee, const QString &head, double amount = 100)
{
    const inputs::PayEntryColumns &c = kind.columns;
    QString columns = QStringList{QStringLiteral("unit_code"), QStringLiteral("comp_code"),
                                  c.serial, c.date, c.employeeSerial, c.employeeCode, c.head,
                                  c.amount}
                          .join(QLatin1Char(','));
    QString values = QStringLiteral("?,?,?,?,?,'E0001',?,?");
    if (!c.remarks.isEmpty()) {
        columns += QLatin1Char(',') + c.remarks;
        values += QStringLiteral(",'stored'");
    }
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.%1 (%2) values (%3)").arg(c.table, columns, values),
        {unit, comp, serial, day, employee, head, amount});
}

// One column of the entry of a kind with that serial, as text.
inline QString columnOfKind(const inputs::PayEntryKind &kind, const QString &serial,
                            const QString &column)
{
    return platform::Db::shared().singleValue(QStringLiteral("select %1 from hr0910.%2 where %3=?")
                                                  .arg(column, kind.columns.table,
                                                       kind.columns.serial),
                                              {serial});
}

inline void addEntry(const Kind &k, const QString &serial, const QString &unit,
                     const QString &comp, const QDate &day, const QString &employee,
                     const QString &head, double amount = 100)
{
    addEntryOf(k.kind, serial, unit, comp, day, employee, head, amount);
}

// The kind's table empty and its counter back to the first serial: the voucher payments
// and the additions share both.
inline void startKind(const Kind &k)
{
    platform::Db::shared().exec(QStringLiteral("delete from %1").arg(k.table));
    platform::Db::shared().exec(
        QStringLiteral("update hr0910.numbersetup set no_value=? where no_id=?"),
        {k.firstSerial, k.counter});
}

inline int entries(const Kind &k)
{
    return testdb::count(k.table);
}

// One column of the entry with that serial, as text.
inline QString columnOf(const Kind &k, const QString &serial, const QString &column)
{
    return platform::Db::shared().singleValue(
        QStringLiteral("select %1 from %2 where %3=?").arg(column, k.table, k.serialColumn),
        {serial});
}

inline void allowInserts()
{
    platform::Db::shared().exec(QStringLiteral("drop trigger if exists hr0910.test_refuse_entry"));
}

// Makes every insert into the table fail with a server error until dropped.
inline void refuseInserts(const Kind &k)
{
    allowInserts();
    // Trigger bodies cannot be prepared, so this one goes as plain text.
    platform::Db::shared().exec(
        QStringLiteral("create trigger hr0910.test_refuse_entry before insert on %1 for each row "
                       "signal sqlstate '45000' set message_text = 'entry refused by the test'")
            .arg(k.table));
}

// Two clerks at once. This connection takes the counter row `counter` of hr0910 (when one
// is named) and runs `conflicting` in its transaction; meanwhile `save` runs on a
// connection of its own, in a thread, until it waits for a row this one holds; then this
// one commits and `save` goes on. Gives what `save` gave.
template <class Result>
Result saveWhileAnotherCommits(const QString &counter, const std::function<void()> &conflicting,
                               const std::function<Result(platform::Db &)> &save)
{
    platform::Db &db = platform::Db::shared();
    Result result{};
    platform::Transaction held(db);
    if (!counter.isEmpty())
        db.query(QStringLiteral("select no_value from hr0910.numbersetup where no_id=? for "
                                "update"),
                 {counter});
    conflicting();
    userbuilders::OtherWorkstation other([&](platform::Db &own) { result = save(own); });
    EXPECT_TRUE(other.waitForLockWait()) << "the save never waited for this one";
    held.commit();
    other.join();
    EXPECT_EQ(other.error(), QString());
    return result;
}

// Two clerks at once, the other one first: `otherSave` runs in a thread, on a connection of
// its own, and holds its transaction open; then `save` runs here, on the shared connection
// (a window's Save), and once it waits for a row the other holds, the other commits and
// `save` goes on. Gives what `otherSave` gave.
template <class Result>
Result saveWhileAnotherHolds(const std::function<Result(platform::Db &)> &otherSave,
                             const std::function<void()> &save)
{
    const qlonglong mine =
        platform::Db::shared().singleValue(QStringLiteral("select connection_id()")).toLongLong();
    std::promise<void> holding;
    std::future<void> held = holding.get_future();
    std::atomic<bool> waited = false;
    Result other{};
    userbuilders::OtherWorkstation clerk([&](platform::Db &own) {
        platform::Transaction t(own);
        try {
            other = otherSave(own);
        } catch (...) {
            holding.set_value();
            throw;
        }
        holding.set_value();
        waited = userbuilders::waitForLockWait(own, mine);
        t.commit();
    });
    EXPECT_EQ(held.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    save();
    clerk.join();
    EXPECT_TRUE(waited) << "the save never waited for the other";
    EXPECT_EQ(clerk.error(), QString());
    return other;
}

} // namespace inputstest
