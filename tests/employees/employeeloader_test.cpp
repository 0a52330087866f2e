/*
 * Tests the employee loader against one sample employee that SetUp stores through EmployeeStore.
 * Each test changes stored columns or detail tables, either with setStored or with direct SQL, and
 * then reads the employee back through LoadEmployee with the fixed date kToday. The load helper
 * marks the test failed when nothing loads but still returns a default record, so the remaining
 * checks run. The tests cover an unchanged round trip, the display formats, scale names per
 * company, the discontinued and mobile state, the product notice, the photo, the order of detail
 * lists and unknown serials.
 */
#include "employees/employeeloader.h"
#include "employees/employeestore.h"
#include "shell/session.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

using employees::EmployeeLoader;
using employees::EmployeeRecord;
using employees::EmployeeStore;
using employees::Tone;
using namespace employeebuilders;

namespace {

// This is the date passed to every load; the emp_doj case shows that a missing join date reads
// back as this date.
const QDate kToday(2024, 1, 1);
// This is the serial of the single employee that SetUp inserts; setStored and load both act on
// this row.
const QString kSerial = QStringLiteral("EQMTVM0000001");

class EmployeeLoaderTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        EmployeeStore store(db());
        // The clock is fixed so the stamps written by insert are the same on every run.
        store.setClock([] { return QDateTime(QDate(2023, 12, 20), QTime(11, 0)); });
        // ASSERT in SetUp stops the test, so no test runs without the sample row.
        ASSERT_TRUE(store.insert(sampleEmployee()).saved);
    }

    void setStored(const QString &column, const QVariant &value)
    {
        // Only this employee's row changes; a QVariant() value stores a null.
        setEmployeeColumn(kSerial, column, value);
    }

    EmployeeRecord load()
    {
        // Tests that need the notice or the optional itself call LoadEmployee directly instead.
        const auto loaded = m_loader.LoadEmployee(kSerial, kToday);
        EXPECT_TRUE(loaded.has_value());
        // A default record lets the EXPECTs below fail plainly instead of crashing.
        return loaded ? loaded->record : EmployeeRecord();
    }

    // One loader serves the whole test and reads through the fixture's database.
    EmployeeLoader m_loader{db()};
};

TEST_F(EmployeeLoaderTest, AStoredEmployeeReadsBackAsTheFormShowedIt)
{
    const auto loaded = m_loader.LoadEmployee(kSerial, kToday);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->notice.has_value());
    // describe gives a readable diff when the records differ; the == check below also covers any
    // field that describe leaves out.
    EXPECT_EQ(describe(loaded->record), describe(sampleAsStored(kSerial)));
    EXPECT_TRUE(loaded->record == sampleAsStored(kSerial));
}

TEST_F(EmployeeLoaderTest, SavingTheLoadedEmployeeUnchangedKeepsEveryStoredColumn)
{
    const auto before = rowsOf(QStringLiteral("select * from hr_employee"));
    EmployeeStore store(db());
    store.setClock([] { return QDateTime(QDate(2023, 12, 20), QTime(11, 0)); });
    EmployeeRecord e = load();
    e.scaleDate = QDate(2023, 8, 1);
    ASSERT_TRUE(store.update(e).saved);
    // update restamps the audit columns, so they are copied from the earlier rows and every other
    // column must match exactly.
    auto after = rowsOf(QStringLiteral("select * from hr_employee"));
    for (const char *audit : {"modified_by", "modified_date", "modified_time"})
        after[0][audit] = before[0].at(audit);
    EXPECT_EQ(after, before);
    // Reloading after the save must give back the same record that was saved.
    EXPECT_TRUE(m_loader.LoadEmployee(kSerial, kToday)->record == e);
}

TEST_F(EmployeeLoaderTest, TheScaleNameComesFromTheWageBoardTableForQmAndQn)
{
    // WB0001 is in the general scale table and WB0002 only in the wage board table, so each
    // company's lookup source shows in the name.
    addScale(QStringLiteral("WB0001"), QStringLiteral("GENERAL SCALE"), QStringLiteral("QVR"));
    addWageBoardScale(QStringLiteral("WB0002"), QStringLiteral("QN SCALE"), QStringLiteral("QN"));
    const struct
    {
        const char *company;
        const char *scale;
        const char *name;
    } cases[] = {
        {"QM", "WB0001", "10000 - 500 - 15000"},
        {"QN", "WB0002", "QN SCALE"},
        {"QVR", "WB0001", "GENERAL SCALE"},
        {"QVR", "WB0002", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.company) + " " + c.scale);
        // The company code is read from the session, so setting it per case switches the table the
        // scale name comes from.
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        setStored(QStringLiteral("emp_sal_code"), QString::fromLatin1(c.scale));
        const EmployeeRecord e = load();
        EXPECT_EQ(e.scaleCode, QString::fromLatin1(c.scale));
        // For QVR with WB0002 the general table has no such code, so the name is empty.
        EXPECT_EQ(e.scaleName, QString::fromLatin1(c.name));
    }
}

TEST_F(EmployeeLoaderTest, StoredValuesAreShownInTheFormsFormats)
{
    struct Case
    {
        const char *column;
        QVariant stored;
        std::function<QString(const EmployeeRecord &)> shown;
        const char *expected;
    };
    // Money rounds to two decimals (199.975 gives "199.98") while leave and the PF limit drop
    // trailing zeros (-2.0 gives "-2"). An off day outside 0..7 reads 0 (8 gives "0"), and
    // department or work-time codes with no master row give empty names.
    const Case cases[] = {
        {"emp_basic", 12500.0, [](const EmployeeRecord &e) { return e.basicPay; }, "12500.00"},
        {"emp_basic", 199.975, [](const EmployeeRecord &e) { return e.basicPay; }, "199.98"},
        {"emp_da", 0.0, [](const EmployeeRecord &e) { return e.da; }, "0.00"},
        {"emp_casual_leave", 1.5, [](const EmployeeRecord &e) { return e.casual; }, "1.5"},
        {"emp_earned_leave", -2.0, [](const EmployeeRecord &e) { return e.earned; }, "-2"},
        {"emp_pf_limit", 6500.0, [](const EmployeeRecord &e) { return e.pfLimit; }, "6500"},
        {"emp_dob", QStringLiteral("1990-12-31"), [](const EmployeeRecord &e) { return e.age; },
         "34"},
        {"emp_dob", QVariant(), [](const EmployeeRecord &e) { return e.age; }, "0"},
        {"emp_doj", QVariant(),
         [](const EmployeeRecord &e) { return e.doj.toString(QStringLiteral("yyyy-MM-dd")); },
         "2024-01-01"},
        {"emp_off_day", 1, [](const EmployeeRecord &e) { return QString::number(e.offDay); },
         "1"},
        {"emp_off_day", 7, [](const EmployeeRecord &e) { return QString::number(e.offDay); },
         "7"},
        {"emp_off_day", 0, [](const EmployeeRecord &e) { return QString::number(e.offDay); },
         "0"},
        {"emp_off_day", 8, [](const EmployeeRecord &e) { return QString::number(e.offDay); },
         "0"},
        {"emp_cat_code", QStringLiteral("-1"),
         [](const EmployeeRecord &e) { return QString::number(e.category); }, "-1"},
        {"emp_card_no", QStringLiteral("C-17"), [](const EmployeeRecord &e) { return e.cardNo; },
         "C-17"},
        {"emp_dept_code", QStringLiteral("DPTQMTVM0404"),
         [](const EmployeeRecord &e) { return e.deptName; }, ""},
        {"emp_worktime_code", QStringLiteral("SFT9999"),
         [](const EmployeeRecord &e) { return e.workTimeName; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.stored.toString().toStdString());
        // The current value is saved first so each case can restore it, which keeps the cases from
        // affecting each other.
        const auto before = rowsOf(QStringLiteral("select %1 from hr_employee").arg(c.column));
        setStored(QString::fromLatin1(c.column), c.stored);
        EXPECT_EQ(c.shown(load()), QString::fromLatin1(c.expected));
        setStored(QString::fromLatin1(c.column),
                  before[0].at(c.column) == "NULL"
                      ? QVariant()
                      : QVariant(QString::fromStdString(before[0].at(c.column))));
    }
}

TEST_F(EmployeeLoaderTest, TheStateShowsDiscontinuationOrTheCompanyMobile)
{
    struct Case
    {
        const char *name;
        int disabled;
        QVariant exitDate;
        int mobileStatus; // -1: no number registered
        bool discontinued;
        QDate shownExit;
        const char *mobile;
    };
    // The mobile shows only for an active employee whose number has status 0; being discontinued
    // hides it even at status 0.
    const Case cases[] = {
        {"active with a company mobile", 0, QVariant(), 0, false, QDate(), "9400012345"},
        {"active, number no longer in use", 0, QVariant(), 1, false, QDate(), ""},
        {"active without a number", 0, QVariant(), -1, false, QDate(), ""},
        {"discontinued with an exit date", 1, QStringLiteral("2024-02-29"), 0, true,
         QDate(2024, 2, 29), ""},
        {"discontinued without an exit date", 1, QVariant(), 0, true, QDate(), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the number table means each case starts with no number registered.
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        setStored(QStringLiteral("emp_disable"), c.disabled);
        setStored(QStringLiteral("emp_doe"), c.exitDate);
        if (c.mobileStatus >= 0)
            addCompanyMobile(kSerial, QStringLiteral("9400012345"), c.mobileStatus);
        const EmployeeRecord e = load();
        EXPECT_EQ(e.discontinued, c.discontinued);
        EXPECT_EQ(e.exitDate, c.shownExit);
        EXPECT_EQ(e.companyMobile, QString::fromLatin1(c.mobile));
    }
}

TEST_F(EmployeeLoaderTest, AProductWithoutItsMasterRowComesWithTheMessage)
{
    setStored(QStringLiteral("emp_product_code"), QStringLiteral("GONE"));
    const auto loaded = m_loader.LoadEmployee(kSerial, kToday);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(loaded->notice.has_value());
    // The text must match exactly, trailing spaces included.
    EXPECT_EQ(loaded->notice->text,
              QStringLiteral("Error in Product Master!!!.   \nContact System Administrator.   "));
    EXPECT_EQ(loaded->notice->tone, Tone::Information);
    // The missing master row still leaves the code in place; only the name is empty.
    EXPECT_EQ(loaded->record.productCode, QStringLiteral("GONE"));
    EXPECT_EQ(loaded->record.productName, QString());

    // An empty product code needs no master row, so it raises no notice.
    setStored(QStringLiteral("emp_product_code"), QStringLiteral(""));
    EXPECT_FALSE(m_loader.LoadEmployee(kSerial, kToday)->notice.has_value());
}

TEST_F(EmployeeLoaderTest, ThePhotoIsReadAndATemplateOnlyNoted)
{
    // Only the bytes must come back, so a JPEG header followed by filler is enough.
    const QByteArray jpeg("\xff\xd8\xff\xe0 not really a picture", 28);
    db().exec(QStringLiteral("update hr_emp_det set emp_photo=?, emp_fp_val=? where emp_slno=?"),
              {jpeg, QByteArray("template"), kSerial});
    const EmployeeRecord e = load();
    EXPECT_EQ(e.photo, jpeg);
    // The template bytes are not read into the record; only their presence sets the flag.
    EXPECT_TRUE(e.hasFingerprint);
}

TEST_F(EmployeeLoaderTest, LongDetailListsLoadInFullInTheirStoredOrder)
{
    db().exec(QStringLiteral("delete from hr_emp_qual"));
    // The rows are inserted from 25 down to 1 with qual_slno equal to i, so Q1 coming out first
    // shows the loader orders by the serial and not by insert order.
    for (int i = 25; i >= 1; --i) {
        db().exec(QStringLiteral("insert into hr_emp_qual (unit_code,emp_slno,emp_qual,qual_slno) "
                                 "values ('TVM',?,?,?)"),
                  {kSerial, QStringLiteral("Q%1").arg(i), i});
    }
    // The formula 3-emp_ded_slno swaps the serials 1 and 2 (3-1=2, 3-2=1), so the row stored
    // second now comes first.
    db().exec(QStringLiteral("update hr_emp_otherdeductions set emp_ded_slno=3-emp_ded_slno"));
    const EmployeeRecord e = load();
    ASSERT_EQ(e.qualifications.size(), 25u);
    EXPECT_EQ(e.qualifications.front().qualification, QStringLiteral("Q1"));
    EXPECT_EQ(e.qualifications.back().qualification, QStringLiteral("Q25"));
    ASSERT_EQ(e.deductions.size(), 2u);
    EXPECT_EQ(e.deductions[0].code, QStringLiteral("OTH0000000011"));
    EXPECT_EQ(e.deductions[0].endDate, QDate(2025, 1, 12));
    EXPECT_EQ(e.deductions[1].endDate, QDate());
}

TEST_F(EmployeeLoaderTest, AnUnknownSerialLoadsNothing)
{
    EXPECT_FALSE(m_loader.LoadEmployee(QStringLiteral("EQMTVM0000404"), kToday).has_value());
    // An empty serial loads nothing, the same as a serial that is not stored.
    EXPECT_FALSE(m_loader.LoadEmployee(QString(), kToday).has_value());
}

} // namespace
