/*
 * Drives the scripts/db command through runDb and checks the databases it leaves on the server.
 * runDb takes the command's arguments, optional standard input and an optional environment, and
 * returns the exit code with what was written to out and err. Before each test, DbScriptTest's
 * SetUp rebuilds a database as an earlier build left it and keeps its fingerprint in `earlier`.
 * The tests then run upgrade, start, install, reset or demo and compare fresh fingerprints with
 * changedTables, where an empty result means no table differs. OrganisationServerTest adds a
 * network account and runs the same commands with --host, --port and --user, writing the password
 * as the first line of standard input; several tests hold dbstate::kSchemaWorkLock from a
 * connection of their own to show that a second command refuses while it is held.
 */
#include "scriptserver.h"

#include "admin/sqlfiles.h"
#include "dbstate/schemastate.h"
#include "platform/db.h"
#include "salary/salarymonths.h"
#include "shell/signin.h"
#include "shell/startup.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace scriptserver;

// The private server as a build kept it before upgrade steps were recorded: the schema files
// (which stand as they stood then: every later change is a step), the seed rows and the demo
// organisation, then a record changed by hand and a counter moved on.
void makeDatabaseOfAnEarlierBuild()
{
    {
        // scripts/db sql opens hr0910, which a test may have dropped.
        platform::Db db(QStringLiteral("dbscript"));
        // Opens a root connection of its own; the braces end this Db object before runDb starts
        // the command.
        db.open(rootAccount());
        // With if not exists this is harmless when hr0910 is still there; the script below drops
        // it again before rebuilding it.
        db.exec(QStringLiteral("create database if not exists hr0910"));
    }
    // Feeds the sql command one script on standard input. It first drops testseed and the three
    // schemas, so every test starts from the same state, then loads the schema files, the demo
    // codes, the seed rows, the counters and the demo organisation, in that order. The two closing
    // UPDATEs are hand edits that expectEveryRowKept reads back after a command: the
    // lowest-numbered employee renamed, and the EMPT_CODE counter set to EMPT000000077.
    const Outcome made = runDb(
        {QStringLiteral("sql")},
        QByteArray("DROP DATABASE IF EXISTS testseed; DROP DATABASE IF EXISTS accs_21_22;"
                   "DROP DATABASE IF EXISTS tarvelo; DROP DATABASE IF EXISTS hr0910;\n")
            + filesOf(QStringLiteral("db/schema"))
            + fileText(kRoot + QStringLiteral("/db/demo/00_codes.sql"))
            + filesOf(QStringLiteral("db/seed"))
            + fileText(kRoot + QStringLiteral("/db/organisation/counters.sql"))
            + fileText(kRoot + QStringLiteral("/db/demo/01_demo.sql"))
            + "UPDATE hr0910.hr_employee SET emp_name='RENAMED BY HAND' WHERE emp_slno="
              "(SELECT min(emp_slno) FROM hr0910.hr_employee);\n"
              "UPDATE hr0910.numbersetup SET no_value='EMPT000000077' WHERE no_id='EMPT_CODE';\n");
    // On failure made.all() goes into the message, so what the sql command wrote shows in the test
    // log.
    ASSERT_EQ(made.code, 0) << made.all().toStdString();
}

// Fixture for the private server: every test starts from the earlier build's database and can
// compare any later state with `earlier`, which is taken right after that database is made.
class DbScriptTest : public ::testing::Test
{
protected:
    // Order matters: the database is made before the fingerprint is taken, and the assertions then
    // check that the state predates the upgrade; otherwise an upgrade test could pass without
    // upgrading anything.
    void SetUp() override
    {
        makeDatabaseOfAnEarlierBuild();
        earlier = fingerprint();
        // The field before the first '/' of hr_employee's fingerprint must be above zero, so the
        // demo employees are there for the keep-every-row checks to compare.
        ASSERT_GT(earlier.value(QStringLiteral("hr0910.hr_employee")).section('/', 0, 0).toInt(),
                  0);
        // hr_sal_run and hr_schema_step come only from the upgrade steps, so their absence
        // confirms that the database predates them.
        ASSERT_FALSE(earlier.contains(QStringLiteral("hr0910.hr_sal_run")));
        ASSERT_FALSE(earlier.contains(QStringLiteral("hr0910.hr_schema_step")));
    }

    // Every table of the earlier database holds what it held.
    void expectEveryRowKept(const Fingerprint &now)
    {
        // Walks only the tables `earlier` knows, so tables an upgrade adds, such as hr_sal_run and
        // hr_schema_step, are not compared here. Each known table must have the same fingerprint
        // now, and the table's name is printed when one differs.
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
            EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
        // Reads the two hand edits back directly: the renamed employee must still be there exactly
        // once, and the EMPT_CODE counter must still stand at EMPT000000077.
        EXPECT_EQ(single(QStringLiteral("select count(*) from hr0910.hr_employee "
                                        "where emp_name='RENAMED BY HAND'")),
                  QStringLiteral("1"));
        EXPECT_EQ(single(QStringLiteral("select no_value from hr0910.numbersetup "
                                        "where no_id='EMPT_CODE'")),
                  QStringLiteral("EMPT000000077"));
    }

    // Fingerprint of the earlier build's database. It is set once in SetUp, before the test body
    // runs, and is not assigned again; every changes-nothing check compares with it or with a
    // fingerprint taken later.
    Fingerprint earlier;
};

// The upgrade applies four steps, keeps each earlier row and records step 0 as well; a second run
// then finds nothing to do and changes no table.
TEST_F(DbScriptTest, AnUpgradeKeepsEveryRowAddsTheRunRecordAndIsDoneOnce)
{
    const Outcome upgraded = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    // Each step announces itself on standard output with its file name; contains() checks that all
    // four are there, not the order they came in.
    for (const char *step : {"0001-salary-run-record.sql", "0002-salary-run-kind.sql",
                             "0003-single-employee-periods.sql",
                             "0004-single-employee-periods-by-history.sql"})
        EXPECT_TRUE(upgraded.out.contains(QStringLiteral("Upgrade step %1 applied.").arg(step)))
            << upgraded.out.toStdString();

    const Fingerprint after = fingerprint();
    expectEveryRowKept(after);
    // The upgrade creates hr_sal_run but puts no rows in it: the leading field of its fingerprint
    // is 0.
    EXPECT_EQ(after.value(QStringLiteral("hr0910.hr_sal_run")).section('/', 0, 0),
              QStringLiteral("0"));
    // Step 0 records the install, which the earlier build did not do.
    EXPECT_EQ(single(QStringLiteral("select group_concat(step_no, ' ', step_name order by "
                                    "step_no) from hr0910.hr_schema_step")),
              QStringLiteral("0 install-ended,1 0001-salary-run-record.sql,2 "
                             "0002-salary-run-kind.sql,3 0003-single-employee-periods.sql,4 "
                             "0004-single-employee-periods-by-history.sql"));

    // Run again, the upgrade must find every step recorded, say the database is up to date, and
    // leave every table's fingerprint as `after` has it, new tables included.
    const Outcome again = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(again.code, 0) << again.all().toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("The database is up to date")))
        << again.out.toStdString();
    EXPECT_EQ(changedTables(fingerprint(), after), "");
}

// A private server upgraded after its installation: the copy the tests put the tables back
// from holds every step applied, so a test leaves the database at the build's version.
TEST_F(DbScriptTest, AnUpgradeOfAServerWithAnEarlierStepCopiesEveryStepForTheTests)
{
    // Brings the database up to date first, so hr_schema_step and its copy in testseed both hold
    // steps 0 to 4.
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // With step 2 gone from both the record and the tests' copy (testseed names each copy
        // schema__table), step 2 reads as not applied while steps 0, 1, 3 and 4 stay.
        db.exec(QStringLiteral("delete from hr0910.hr_schema_step where step_no=2"));
        db.exec(QStringLiteral("delete from testseed.hr0910__hr_schema_step where step_no=2"));
    }
    // The next upgrade must apply step 2 and write the record into the copy again, so that the
    // copy ends as 0,1,2,3,4.
    const Outcome upgraded = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    EXPECT_TRUE(upgraded.out.contains(
        QStringLiteral("Upgrade step 0002-salary-run-kind.sql applied.")))
        << upgraded.out.toStdString();
    EXPECT_EQ(single(QStringLiteral("select group_concat(step_no order by step_no) from "
                                    "testseed.hr0910__hr_schema_step")),
              QStringLiteral("0,1,2,3,4"));
}

namespace {

// October's lines of the company's employees on the rolls, the first `employees` of them.
QString octoberLines(const QString &comp, int employees = 1000)
{
    // Builds an INSERT ... SELECT that gives one October 2026 salary line to each employee of comp
    // with emp_disable=0 and emp_flag=0, taken in emp_slno order, up to `employees` of them. The
    // default of 1000 covers a whole company of up to 1000 such employees, while
    // octoberLines("QX", 2) gives lines to the first two only and leaves any others of QX without
    // one. comp is pasted into the text, so it must hold no quote.
    return QStringLiteral(
               "insert into hr0910.hr_emp_salary (comp_code, emp_slno, emp_sal_date_from, "
               "emp_sal_date_to) select comp_code, emp_slno, '2026-10-01', '2026-10-31' from "
               "hr0910.hr_employee where comp_code='%1' and emp_disable=0 and emp_flag=0 order "
               "by emp_slno limit %2")
        .arg(comp)
        .arg(employees);
}

// The record of a period of the company: of single employees (whole 0) or of a whole run,
// begun at `begun` and ended (`ended` 1) or not.
QString runRecord(const QString &comp, const QString &from, const QString &to, int whole,
                  const QString &begun, int ended)
{
    // The first .arg fills %1 to %5 (company, both dates, begun_at and ended_at) and the second
    // fills %6 with whole_run. ended_at is the quoted begun time when ended is nonzero and a bare
    // null otherwise, and begun_by is 1 in every record. For example, ('QM', '2026-10-01',
    // '2026-10-31', 0, '2026-11-20 10:00:00', 1) gives an October record of single employees that
    // ended at 2026-11-20 10:00:00.
    return QStringLiteral("insert into hr0910.hr_sal_run (comp_code, emp_sal_date_from, "
                          "emp_sal_date_to, begun_by, begun_at, ended_at, whole_run) values "
                          "('%1', '%2', '%3', 1, '%4', %5, %6)")
        .arg(comp, from, to, begun, ended ? QStringLiteral("'%1'").arg(begun)
                                          : QStringLiteral("null"))
        .arg(whole);
}

// Whether each company's record of October has ended: "QM 1,QN 0,...".
QString octoberEnded()
{
    // Looks only at records with whole_run=0 that begin on 2026-10-01. `ended_at is not null`
    // yields 1 or 0, and ordering by comp_code makes the result a fixed string such as QM 0,QN
    // 1,QVR 1,QX 0.
    return single(QStringLiteral("select group_concat(comp_code, ' ', ended_at is not null order "
                                 "by comp_code) from hr0910.hr_sal_run where whole_run=0 and "
                                 "emp_sal_date_from='2026-10-01'"));
}

} // namespace

// The last step gives each record of a period of single employees what its history says,
// whichever build left it and whichever text of step 3 it applied: with no later run of the
// company, open (QM: ended by the build before when its last employee was paid); followed by a
// run of a later month since step 3 was applied, ended, whoever lacks his salary now (QN: a
// hire saved since November went); followed only by runs from before step 3, ended when every
// employee of October has his salary (QVR, a run made before runs kept records) and open
// otherwise (QX, the same history with October lacking an employee). Run twice, the step
// changes nothing more.
TEST_F(DbScriptTest, AnUpgradeGivesEveryPeriodOfSingleEmployeesWhatItsHistorySays)
{
    // The first upgrade creates hr_sal_run and every step record; the setup below then removes
    // step 4's record, so the next upgrade runs step 4 alone over a history made by hand.
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);
    const QString october[] = {QStringLiteral("2026-10-01"), QStringLiteral("2026-10-31")};
    const QString november[] = {QStringLiteral("2026-11-01"), QStringLiteral("2026-11-30")};
    // Step 3's applied_at is moved to `step3`, so `beforeStep3` falls before it and `sinceStep3`
    // after it; the cases below place runs on either side of that moment.
    const QString beforeStep3 = QStringLiteral("2026-11-20 10:00:00");
    const QString step3 = QStringLiteral("2026-12-01 10:00:00");
    const QString sinceStep3 = QStringLiteral("2026-12-02 10:00:00");
    // singles and whole fix only the period and the kind: October for single employees, and
    // November for a whole run that has ended.
    const auto singles = [&](const char *comp, const QString &begun, int ended) {
        return runRecord(QString::fromLatin1(comp), october[0], october[1], 0, begun, ended);
    };
    const auto whole = [&](const char *comp, const QString &begun) {
        return runRecord(QString::fromLatin1(comp), november[0], november[1], 1, begun, 1);
    };
    // Drops step 4's record and dates step 3 between the two moments. QVR's three lowest-numbered
    // employees move to QX, which then gets October lines for two employees only. QM's October
    // ended, with no later run. QN's is open and followed by a November whole run since step 3.
    // QVR's ended, and its only later sign is a November salary line for emp_slno EQVRNONE, with
    // no run record. QX's ended, followed by a November whole run before step 3.
    runAsRoot({QStringLiteral("delete from hr0910.hr_schema_step where step_no=4"),
               QStringLiteral("update hr0910.hr_schema_step set applied_at='%1' where step_no=3")
                   .arg(step3),
               QStringLiteral("update hr0910.hr_employee set comp_code='QX' where comp_code='QVR' "
                              "and emp_slno in (select * from (select emp_slno from "
                              "hr0910.hr_employee where comp_code='QVR' order by emp_slno limit "
                              "3) picked)"),
               singles("QM", beforeStep3, 1), octoberLines(QStringLiteral("QM")),
               singles("QN", beforeStep3, 0), octoberLines(QStringLiteral("QN")),
               whole("QN", sinceStep3),
               singles("QVR", beforeStep3, 1), octoberLines(QStringLiteral("QVR")),
               QStringLiteral("insert into hr0910.hr_emp_salary (comp_code, emp_slno, "
                              "emp_sal_date_from, emp_sal_date_to) values ('QVR', 'EQVRNONE', "
                              "'2026-11-01', '2026-11-30')"),
               singles("QX", beforeStep3, 1), octoberLines(QStringLiteral("QX"), 2),
               whole("QX", beforeStep3)});
    // Hired since November went, with no date of joining: one of October's employees now.
    runAsRoot({QStringLiteral("insert into hr0910.hr_employee (unit_code, comp_code, emp_slno, "
                              "emp_name, emp_code) values ('TVM', 'QN', 'EQNTVM0000099', "
                              "'HIRED SINCE', '0099')")});

    const Outcome upgraded = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    // The output must be exactly one line: only step 4 was unrecorded, so no other step may run.
    EXPECT_EQ(upgraded.out, QStringLiteral("Upgrade step "
                                           "0004-single-employee-periods-by-history.sql "
                                           "applied.\n"));
    // QM is open again since no run follows it. QN is ended by its whole run since step 3, even
    // though the hire saved above has no October line. QVR is ended because each of its October
    // employees has a line. QX stays open because one of its employees lacks a line.
    EXPECT_EQ(octoberEnded(), QStringLiteral("QM 0,QN 1,QVR 1,QX 0"));
    // The cast makes the DATETIME compare as text; QVR's record keeps, as its ended_at, the begun
    // time runRecord gave it rather than a new moment.
    EXPECT_EQ(single(QStringLiteral("select cast(ended_at as char) from hr0910.hr_sal_run where "
                                    "comp_code='QVR' and whole_run=0")),
              QStringLiteral("2026-11-20 10:00:00"))
        << "an ended record keeps the moment it ended";

    // Step 4 is run a second time, straight from its resource file through admin::statementsOf as
    // root, and must leave every table as the first run left it.
    const Fingerprint once = fingerprint();
    QStringList again;
    // Copies each statement, in file order, into the QStringList that runAsRoot takes.
    for (const QString &statement :
         admin::statementsOf(QStringLiteral(":/db/upgrade/0004-single-employee-periods-by-"
                                            "history.sql")))
        again << statement;
    runAsRoot(again);
    EXPECT_EQ(changedTables(fingerprint(), once), "");
}

// The build before ended October's record when its last employee was paid; a hire who joined
// in October is then saved. Upgraded, the program judges October by its employees as this
// build does: it lacks the hire, and holds November until he is paid.
TEST_F(DbScriptTest, AfterTheUpgradeAPeriodOfSingleEmployeesHoldsAsThisBuildsOwnWould)
{
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);
    // Drops step 4's record and writes a history of the build before. QM's October record of
    // single employees ended on 2026-11-02 and every QM employee has an October line; then a hire
    // with emp_doj 2026-10-10 is saved without one.
    runAsRoot({QStringLiteral("delete from hr0910.hr_schema_step where step_no=4"),
               runRecord(QStringLiteral("QM"), QStringLiteral("2026-10-01"),
                         QStringLiteral("2026-10-31"), 0, QStringLiteral("2026-11-02 10:00:00"),
                         1),
               octoberLines(QStringLiteral("QM")),
               QStringLiteral("insert into hr0910.hr_employee (unit_code, comp_code, emp_slno, "
                              "emp_name, emp_code, emp_doj) values ('TVM', 'QM', "
                              "'EQMTVM0000099', 'HIRED IN OCTOBER', '0099', '2026-10-10')")});
    // This upgrade applies step 4 again over that history.
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);

    // Counted after the hire was saved, so the count includes him. He is the only employee without
    // an October line, so the message must read employees - 1 of employees, for example 39 of 40
    // for a QM of 40.
    const int employees = single(QStringLiteral("select count(*) from hr0910.hr_employee where "
                                                "comp_code='QM' and emp_disable=0 and "
                                                "emp_flag=0"))
                              .toInt();
    // SalaryMonths reads QM's months through a root connection of the test's own.
    platform::Db db(QStringLiteral("dbscript"));
    db.open(rootAccount());
    const salary::Period november{QDate(2026, 11, 1), QDate(2026, 11, 30), QString()};
    // runRefusal gives a reason when a whole run of November may not start. October still lacks
    // the hire, so a reason must come back, and it must name the earlier period.
    const std::optional<QString> refusal =
        salary::SalaryMonths::read(db, QStringLiteral("QM"), november)
            .runRefusal(november, salary::RunKind::Whole, 1);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->startsWith(
        QStringLiteral("The salary of 01-Oct-2026 To 31-Oct-2026 was generated for single "
                       "employees only (%1 of %2 employees have their salary)")
            .arg(employees - 1)
            .arg(employees)))
        << refusal->toStdString();
}

TEST_F(DbScriptTest, StartingTheServerAgainUpgradesItAndLeavesEveryRow)
{
    // Stops the private server, so the first start below has to bring it up again.
    ASSERT_EQ(runDb({QStringLiteral("stop")}).code, 0);
    // A plain start and start --demo each run against the earlier build's rows; in each pass the
    // rows must be kept and hr_sal_run must be present afterwards.
    for (const QStringList &start :
         {QStringList{QStringLiteral("start")},
          QStringList{QStringLiteral("start"), QStringLiteral("--demo")}}) {
        // Names the command in any failure inside this pass.
        SCOPED_TRACE(start.join(QLatin1Char(' ')).toStdString());
        const Outcome started = runDb(start);
        ASSERT_EQ(started.code, 0) << started.all().toStdString();
        const Fingerprint after = fingerprint();
        expectEveryRowKept(after);
        EXPECT_TRUE(after.contains(QStringLiteral("hr0910.hr_sal_run")));
    }
}

TEST_F(DbScriptTest, InstallRefusesAServerThatHoldsTheSchemasAndChangesNothing)
{
    // Install on a private server that holds all three schemas must fail with a message naming
    // them and pointing at upgrade, and the fingerprint must still match `earlier` exactly.
    const Outcome refused = runDb({QStringLiteral("install")});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("db: the private server already holds the schemas tarvelo, hr0910 "
                       "and accs_21_22. Nothing was changed; scripts/db upgrade brings them up to "
                       "date.")))
        << refused.all().toStdString();
    EXPECT_EQ(changedTables(fingerprint(), earlier), "");
}

// The organisation's own server, reached over the network with an account of its own, whose
// password holds the characters an option file treats apart.
class OrganisationServerTest : public DbScriptTest
{
protected:
    // Runs the base SetUp first, so the earlier build's database and `earlier` exist before the
    // account is made.
    void SetUp() override
    {
        DbScriptTest::SetUp();
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // Dropping first lets SetUp run after a test that stopped before TearDown; create user
        // would otherwise fail on the existing account.
        db.exec(QStringLiteral("drop user if exists 'tarvelo_admin'@'127.0.0.1'"));
        // The test's own literal: a quote, a backslash, a blank and a comment sign.
        db.exec(QStringLiteral("create user 'tarvelo_admin'@'127.0.0.1' identified by "
                               "'pa\"ss\\\\word #1 \\'x'"));
        // With every privilege on every schema, the account can run each command the tests give
        // it.
        db.exec(QStringLiteral("grant all privileges on *.* to 'tarvelo_admin'@'127.0.0.1'"));
    }
    // Removes the account after each test; the schemas are left as the test made them, for the
    // next SetUp to drop.
    void TearDown() override
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        db.exec(QStringLiteral("drop user if exists 'tarvelo_admin'@'127.0.0.1'"));
    }

    // The command with the options of the organisation's server and then ARGUMENTS; INPUT
    // holds the lines after the account's password.
    Outcome onTheOrganisationsServer(const QString &command, const QByteArray &password,
                                     const QStringList &arguments = {},
                                     const QByteArray &input = {})
    {
        // The arguments go as the command, then the server options, then the test's own. Standard
        // input is the password, a newline and then INPUT, such as the administrator's password
        // for install.
        const Outcome o = runDb(QStringList{command} + serverOptions() + arguments,
                                password + '\n' + input);
        // Neither the password nor a piece of it may appear in anything the command wrote; the
        // piece also catches an echo whose quote or backslash was altered.
        EXPECT_FALSE(o.all().contains(QString::fromUtf8(password)));
        EXPECT_FALSE(o.all().contains(QStringLiteral("word #1")));
        return o;
    }

    static QStringList serverOptions()
    {
        return {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                QString::number(serverPort()), QStringLiteral("--user"),
                QStringLiteral("tarvelo_admin")};
    }

    // The organisation's first unit, company and administrator, whose names hold what SQL
    // text would take apart.
    static QStringList organisation()
    {
        // The company name holds a single quote, double quotes and a backslash, and must come back
        // byte for byte from acc_companymaster.
        return {QStringLiteral("--unit"),         QStringLiteral("HQ"),
                QStringLiteral("--unit-name"),    QStringLiteral("HEAD OFFICE"),
                QStringLiteral("--company"),      QStringLiteral("ACME"),
                QStringLiteral("--company-name"), QStringLiteral("ACME'S \"BEST\" \\ PRESS"),
                QStringLiteral("--admin"),        QStringLiteral("CHIEF")};
    }

    Outcome install()
    {
        // INPUT is the administrator's password, read after the account's. The install test signs
        // in with it, and the output must not show it.
        return onTheOrganisationsServer(QStringLiteral("install"), m_password, organisation(),
                                        "chief's pass\n");
    }

    // Holds a double quote, one backslash, blanks, a '#' and a single quote; it must equal the
    // password SetUp's SQL literal stands for under backslash escapes, or no sign-in works.
    const QByteArray m_password = "pa\"ss\\word #1 'x";
};

TEST_F(OrganisationServerTest, AnUpgradeTakesThePasswordFromStandardInputAndKeepsEveryRow)
{
    // A wrong password must fail before anything is touched, so the fingerprint still matches
    // `earlier`.
    const Outcome wrong = onTheOrganisationsServer(QStringLiteral("upgrade"), "not it");
    EXPECT_NE(wrong.code, 0);
    EXPECT_EQ(changedTables(fingerprint(), earlier), "");

    const Outcome upgraded = onTheOrganisationsServer(QStringLiteral("upgrade"), m_password);
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    EXPECT_TRUE(upgraded.out.contains(QStringLiteral("0001-salary-run-record.sql applied.")));
    expectEveryRowKept(fingerprint());

    // Once upgraded, the server holds the schemas, so install must refuse even with the right
    // password and a full organisation.
    const Outcome refused = install();
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("already holds the schemas")))
        << refused.all().toStdString();
}

TEST_F(OrganisationServerTest, AWrongPasswordOrAServerNotThereIsSaidAsSuch)
{
    const Outcome wrong = onTheOrganisationsServer(QStringLiteral("upgrade"), "not it");
    EXPECT_NE(wrong.code, 0);
    // The refusal names the server and the account and says that nothing was changed.
    EXPECT_TRUE(wrong.err.contains(QStringLiteral(
        "the server at 127.0.0.1:%1 refused the account tarvelo_admin: the password is wrong, "
        "or the account may not sign in from this machine. Nothing was changed.")
                                       .arg(serverPort())))
        << wrong.all().toStdString();

    // The test expects no server to listen at serverPort() + 1, so the failure must be that the
    // server cannot be reached rather than that the account was refused; the password is still
    // sent the same way.
    const Outcome away = runDb({QStringLiteral("upgrade"), QStringLiteral("--host"),
                                QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                QString::number(serverPort() + 1), QStringLiteral("--user"),
                                QStringLiteral("tarvelo_admin")},
                               m_password + '\n');
    EXPECT_NE(away.code, 0);
    EXPECT_TRUE(away.err.startsWith(QStringLiteral("db: cannot reach a database server at "
                                                   "127.0.0.1:%1")
                                        .arg(serverPort() + 1)))
        << away.all().toStdString();
    EXPECT_EQ(changedTables(fingerprint(), earlier), "");
}

// A server named localhost is reached over TCP at the port given, as the program reaches it,
// where the client library alone would take its local socket and leave the port aside.
TEST_F(OrganisationServerTest, ALocalhostServerIsReachedOverTcpAtThePort)
{
    // localhost with the private server's port must reach the same server over TCP; success needs
    // the connection to match the account made for 127.0.0.1.
    const Outcome upgraded =
        runDb({QStringLiteral("upgrade"), QStringLiteral("--host"), QStringLiteral("localhost"),
               QStringLiteral("--port"), QString::number(serverPort()), QStringLiteral("--user"),
               QStringLiteral("tarvelo_admin")},
              m_password + '\n');
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    EXPECT_TRUE(upgraded.out.contains(QStringLiteral("0001-salary-run-record.sql applied.")));
    expectEveryRowKept(fingerprint());
}

TEST_F(OrganisationServerTest, AnEmptyServerIsInstalledWithItsFirstUnitCompanyAndAdministrator)
{
    // dropTheSchemas removes the earlier build's schemas, so install finds an empty server.
    dropTheSchemas();
    const Outcome installed = install();
    ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
    EXPECT_TRUE(installed.out.contains(QStringLiteral("Installed the schemas")));
    EXPECT_FALSE(installed.all().contains(QStringLiteral("chief's pass")));

    platform::Db db(QStringLiteral("dbscript"));
    db.open(rootAccount());
    // The schema state must read current straight after install, with no separate upgrade.
    EXPECT_TRUE(dbstate::checkSchema(db).current());
    EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(unit_code, '=', unit_name) "
                                            "from tarvelo.unitmaster")),
              QStringLiteral("HQ=HEAD OFFICE"));
    EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(comp_code, '=', comp_name) "
                                            "from tarvelo.acc_companymaster")),
              QStringLiteral("ACME=ACME'S \"BEST\" \\ PRESS"));
    EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(unit_code, comp_code) "
                                            "from hr0910.hr_master")),
              QStringLiteral("HQACME"));
    // Every counter the program builds for the unit and the company, and no other code.
    EXPECT_EQ(db.singleValue(QStringLiteral(
                  "select group_concat(no_id, '=', no_value order by no_id) from "
                  "hr0910.numbersetup where no_id like '%ACME%' or no_id like '%HQ%'")),
              QStringLiteral("DES_ACME_TVM=DESACMETVM0001,DPT_ACME_TVM=DPTACMETVM0001,"
                             "EMPA_ACME_HQ=AACMEHQ000001,EMPB_ACME_HQ=BACMEHQ000001,"
                             "EMPD_ACME_HQ=DACMEHQ000001,EMP_ACME_HQ=EACMEHQ000001,"
                             "LEAVE_ACME_SLNO=LVACME000001,NS_ACME_HQ=NACMEHQ000001,"
                             "OT_ACME_HQ=OACMEHQ000001,SAL_ACME_HQ=SACMEHQ0001"));
    // In the list above, the DES_, DPT_ and SAL_ values end in four digits and the rest in six,
    // and DES_ and DPT_ end in TVM rather than HQ. Besides that list, no counter naming QM, QN or
    // CRP may exist.
    EXPECT_EQ(db.singleValue(QStringLiteral("select count(*) from hr0910.numbersetup where "
                                            "no_id like '%QM%' or no_id like '%QN%' or "
                                            "no_id like '%CRP%'")),
              QStringLiteral("0"));
    // tarvelo.numbersetup holds GRP_HQ alone, at GRPHQ002, while the administrators' group checked
    // below is GRPHQ001.
    EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(no_id, '=', no_value) "
                                            "from tarvelo.numbersetup")),
              QStringLiteral("GRP_HQ=GRPHQ002"));
    // The seed's fixed rows are the first unit's and company's.
    EXPECT_EQ(db.singleValue(QStringLiteral(
                  "select concat((select group_concat(distinct unit_code) from "
                  "hr0910.hr_leavemaster), (select group_concat(distinct comp_code) from "
                  "hr0910.hr_otherallowance))")),
              QStringLiteral("HQACME"));

    // The administrator signs in as user 1, enters the first unit and is listed with his group.
    const shell::SignInResult chief =
        shell::checkSignIn(db, QStringLiteral("CHIEF"), QStringLiteral("chief's pass"));
    // The administrator signs in with the password that install read from standard input.
    EXPECT_EQ(chief.outcome, shell::SignInOutcome::Admitted);
    EXPECT_EQ(chief.user.userId, 1);
    // Joins userdetails, usergroups and unitaccess for user 1: the group must be GRPHQ001, named
    // ADMINISTRATION, with access to HQ.
    EXPECT_EQ(db.singleValue(QStringLiteral(
                  "select concat(g.user_group_code, ' ', g.user_group_name, ' ', a.unit_code) "
                  "from tarvelo.userdetails u join tarvelo.usergroups g on "
                  "g.user_group_code=u.user_group_code join tarvelo.unitaccess a on "
                  "a.user_id=u.user_id where u.user_id=1")),
              QStringLiteral("GRPHQ001 ADMINISTRATION HQ"));
    // Install on the organisation's server makes no testseed schema.
    EXPECT_EQ(db.singleValue(QStringLiteral("select count(*) from information_schema.schemata "
                                            "where schema_name='testseed'")),
              QStringLiteral("0"));
}

TEST_F(OrganisationServerTest, UnitsAndCompaniesComeWithTheirCountersAndAreRefusedTwice)
{
    dropTheSchemas();
    ASSERT_EQ(install().code, 0);
    // The unit name is padded with blanks and holds an apostrophe; it is stored trimmed, as the
    // list below shows.
    const Outcome unit = onTheOrganisationsServer(
        QStringLiteral("add-unit"), m_password,
        {QStringLiteral("--unit"), QStringLiteral("BR"), QStringLiteral("--unit-name"),
         QStringLiteral("  O'NEILL ROAD  ")});
    ASSERT_EQ(unit.code, 0) << unit.all().toStdString();
    // A company name written like a second SQL statement must be stored as text; hr_employee still
    // existing afterwards shows that nothing ran from it.
    const Outcome company = onTheOrganisationsServer(
        QStringLiteral("add-company"), m_password,
        {QStringLiteral("--company"), QStringLiteral("QX"), QStringLiteral("--company-name"),
         QStringLiteral("QX; DROP TABLE hr0910.hr_employee")});
    ASSERT_EQ(company.code, 0) << company.all().toStdString();
    // ACM is a prefix of ACME, which sets up the clashing serials among the refusals below.
    ASSERT_EQ(onTheOrganisationsServer(QStringLiteral("add-company"), m_password,
                                       {QStringLiteral("--company"), QStringLiteral("ACM"),
                                        QStringLiteral("--company-name"), QStringLiteral("A")})
                  .code,
              0);

    // Units come back in unit_priority order: HQ first at 1, then BR at 2.
    EXPECT_EQ(single(QStringLiteral("select group_concat(unit_code, '=', unit_name, '/', "
                                    "unit_priority order by unit_priority) from "
                                    "tarvelo.unitmaster")),
              QStringLiteral("HQ=HEAD OFFICE/1,BR=O'NEILL ROAD/2"));
    // hr_master pairs each company with HQ only, not with BR.
    EXPECT_EQ(single(QStringLiteral("select group_concat(unit_code, comp_code order by "
                                    "comp_code) from hr0910.hr_master")),
              QStringLiteral("HQACM,HQACME,HQQX"));
    // Each company gets an EMP_ counter for each unit, whichever came first: EMP_ACM_BR exists
    // although ACM was added after BR. DPT_ counters end in TVM, and there is one LEAVE_ counter
    // per company. The backslashes keep LIKE from reading '_' as a wildcard.
    EXPECT_EQ(single(QStringLiteral("select group_concat(no_id order by no_id) from "
                                    "hr0910.numbersetup where no_id like 'EMP\\_%' or "
                                    "no_id like 'LEAVE\\_%\\_SLNO' or no_id like 'DPT\\_%'")),
              QStringLiteral("DPT_ACME_TVM,DPT_ACM_TVM,DPT_QX_TVM,EMP_ACME_BR,EMP_ACME_HQ,"
                             "EMP_ACM_BR,EMP_ACM_HQ,EMP_QX_BR,EMP_QX_HQ,LEAVE_ACME_SLNO,"
                             "LEAVE_ACM_SLNO,LEAVE_QX_SLNO"));
    // BR gets its own group counter at GRPBR001, while HQ's stays at GRPHQ002.
    EXPECT_EQ(single(QStringLiteral("select group_concat(no_id, '=', no_value order by no_id) "
                                    "from tarvelo.numbersetup")),
              QStringLiteral("GRP_BR=GRPBR001,GRP_HQ=GRPHQ002"));
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.tables where "
                                    "table_schema='hr0910' and table_name='hr_employee'")),
              QStringLiteral("1"));

    // Every case below is compared with this one fingerprint, so a refusal that changed a table
    // would show in its own case and in each case after it.
    const Fingerprint before = fingerprint();
    struct Case
    {
        const char *command;
        QStringList arguments;
        // A part of the error text that the case's message must contain, not the whole message.
        const char *says;
    };
    // The duplicates name what is stored already. 'br' fails the code rule. NORTHRN (7) and ACM
    // (3) make 10 characters together. With EHQ, E+ACM+EHQ+000001 is the same text as
    // E+ACME+HQ+000001, EACMEHQ000001. With HQ1, EACMHQ1000001 reads both as ACM at HQ1 followed
    // by 000001 and as ACM at HQ followed by 1000001. A name of blanks is empty once trimmed.
    const Case cases[] = {
        {"add-unit", {"--unit", "BR", "--unit-name", "BRANCH"},
         "the unit BR is there already (O'NEILL ROAD). Nothing was changed."},
        {"add-company", {"--company", "ACME", "--company-name", "ACME"},
         "the company ACME is there already (ACME'S \"BEST\" \\ PRESS)."},
        {"add-unit", {"--unit", "br", "--unit-name", "BRANCH"},
         "\"br\" cannot be a unit code: a code is 1 to 7 capital letters and digits"},
        {"add-unit", {"--unit", "NORTHRN", "--unit-name", "NORTH"},
         "the codes NORTHRN and ACM take 10 characters together"},
        {"add-unit", {"--unit", "EHQ", "--unit-name", "NORTH"},
         "the company ACM with the unit EHQ and the company ACME with the unit HQ would number "
         "their employees alike: EACMEHQ000001 would be a serial of both"},
        {"add-unit", {"--unit", "HQ1", "--unit-name", "NORTH"},
         "the company ACM with the unit HQ1 and the company ACM with the unit HQ would number "
         "their employees alike: EACMHQ1000001 would be a serial of both"},
        {"add-unit", {"--unit", "NO"}, "scripts/db add-unit needs --unit-name: the unit's name."},
        {"add-unit", {"--unit", "NO", "--unit-name", "   "}, "The unit's name is empty."},
        {"add-company", {"--company", "NO", "--unit-name", "X"},
         "scripts/db add-company takes no \"--unit-name\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        const Outcome refused = onTheOrganisationsServer(QString::fromLatin1(c.command),
                                                         m_password, c.arguments);
        // Refusals exit with exactly 1, and each must leave the fingerprint equal to `before`.
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.says)))
            << refused.all().toStdString();
        EXPECT_EQ(changedTables(fingerprint(), before), "");
    }
}

// An install stopped on its way: among the schema files, or with its schemas and steps but
// not yet its seed rows. The schemas of the earlier build's database are dropped first.
TEST_F(OrganisationServerTest, AnInstallThatDidNotEndIsUndoneAndInstalledAgain)
{
    // Models an install's opening statements: hr_schema_step with step 0 recorded as
    // install-begun, never replaced by install-ended.
    const QByteArray begun =
        "CREATE DATABASE IF NOT EXISTS hr0910; CREATE TABLE hr0910.hr_schema_step (step_no INT PRIMARY KEY, "
        "step_name VARCHAR(100) NOT NULL, applied_at DATETIME NOT NULL); INSERT INTO "
        "hr0910.hr_schema_step VALUES (0, 'install-begun', NOW());\n";
    // Two stopping points: after the first schema file only, and after every schema file plus step
    // 1 with its record.
    const QByteArray stops[] = {
        begun + fileText(kRoot + QStringLiteral("/db/schema/01_tarvelo.sql")),
        begun + filesOf(QStringLiteral("db/schema"))
            + fileText(kRoot + QStringLiteral("/db/upgrade/0001-salary-run-record.sql"))
            + "INSERT INTO hr0910.hr_schema_step VALUES (1, '0001-salary-run-record.sql', "
              "NOW());\n",
    };
    for (const QByteArray &stopped : stops) {
        // Each pass starts from no schemas, so the second stop is not laid over the first pass's
        // install.
        dropTheSchemas();
        platform::Db db(QStringLiteral("undo"));
        db.open(rootAccount());
        // scripts/db sql opens hr0910.
        db.exec(QStringLiteral("create database hr0910"));
        {
            const Outcome made = runDb({QStringLiteral("sql")}, stopped);
            ASSERT_EQ(made.code, 0) << made.all().toStdString();
        }
        // Both stops must read as SchemaState::Begun before any command runs.
        EXPECT_EQ(dbstate::checkSchema(db).state, dbstate::SchemaState::Begun);
        const Fingerprint before = fingerprint();
        // Install and upgrade must both refuse, point at undo-install with the same server
        // options, and change nothing.
        for (const QString &command : {QStringLiteral("install"), QStringLiteral("upgrade")}) {
            SCOPED_TRACE(command.toStdString());
            const Outcome refused = command == QStringLiteral("install")
                                        ? install()
                                        : onTheOrganisationsServer(command, m_password);
            EXPECT_EQ(refused.code, 1);
            EXPECT_TRUE(refused.err.contains(
                QStringLiteral("holds an install of the schemas that began and did not end. "
                               "Nothing was changed. scripts/db undo-install --host 127.0.0.1 --port %1 "
                               "--user tarvelo_admin removes what it made")
                    .arg(serverPort())))
                << refused.all().toStdString();
            EXPECT_EQ(changedTables(fingerprint(), before), "");
        }
        // undo-install removes what the stopped install made, and a full install then succeeds on
        // the same server.
        const Outcome undone = onTheOrganisationsServer(QStringLiteral("undo-install"), m_password);
        ASSERT_EQ(undone.code, 0) << undone.all().toStdString();
        // The fingerprint must be empty after undo-install: no table that the stopped install made
        // is left.
        EXPECT_TRUE(fingerprint().isEmpty());
        const Outcome installed = install();
        ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
        EXPECT_TRUE(dbstate::checkSchema(db).current());
    }

    // After a complete install, undo-install must refuse and keep the administrator row that the
    // install made.
    const Outcome kept = onTheOrganisationsServer(QStringLiteral("undo-install"), m_password);
    EXPECT_EQ(kept.code, 1);
    EXPECT_TRUE(kept.err.contains(QStringLiteral("scripts/db undo-install removes only an install "
                                                 "that did not end. Nothing was changed.")))
        << kept.all().toStdString();
    EXPECT_EQ(single(QStringLiteral("select count(*) from tarvelo.userdetails")),
              QStringLiteral("1"));
}

TEST_F(OrganisationServerTest, AServerWithSomeOfTheSchemasGetsOneMessageFromEveryCommand)
{
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // Leaves tarvelo alone on the server, with no hr0910 and so no hr_schema_step record
        // either.
        db.exec(QStringLiteral("drop database hr0910"));
        db.exec(QStringLiteral("drop database accs_21_22"));
    }
    const Fingerprint before = fingerprint();
    const QString says = QStringLiteral(
        "holds the schemas tarvelo but not hr0910 and accs_21_22, and no record of an install of "
        "this program. Nothing was changed. The program needs all three whole, as scripts/db "
        "install makes them,");
    // Install, upgrade and undo-install each give the same message, exit with 1 and change
    // nothing.
    for (const QString &command : {QStringLiteral("install"), QStringLiteral("upgrade"),
                                   QStringLiteral("undo-install")}) {
        SCOPED_TRACE(command.toStdString());
        const Outcome refused = command == QStringLiteral("install")
                                    ? install()
                                    : onTheOrganisationsServer(command, m_password);
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(says)) << refused.all().toStdString();
        EXPECT_EQ(changedTables(fingerprint(), before), "");
    }
}

// While one command works on the database, a second refuses and the program does not open it.
TEST_F(OrganisationServerTest, ASecondCommandWaitsForNoneAndRefusesInOurWords)
{
    platform::Db working(QStringLiteral("working"));
    working.open(rootAccount());
    // get_lock with a timeout of 0 on this separate connection either takes the lock at once or
    // returns 0, so holding it is asserted. The lock stays with this session until release_lock.
    ASSERT_EQ(working.singleValue(QStringLiteral("select get_lock(?, 0)"),
                                  {dbstate::kSchemaWorkLock}),
              QStringLiteral("1"));
    // Started while the lock is held, the upgrade must refuse with exit code 1, name the server,
    // and change nothing.
    const Outcome refused = onTheOrganisationsServer(QStringLiteral("upgrade"), m_password);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral(
        "a scripts/db command (an install or its undo, an upgrade, or a new unit or company) is "
        "working on the database on the server at 127.0.0.1:%1 now. Nothing was changed. Start "
        "again once it has ended.")
                                         .arg(serverPort())))
        << refused.all().toStdString();
    EXPECT_EQ(changedTables(fingerprint(), earlier), "");
    // Releasing the lock lets the same upgrade run to its end.
    working.singleValue(QStringLiteral("select release_lock(?)"), {dbstate::kSchemaWorkLock});

    const Outcome upgraded = onTheOrganisationsServer(QStringLiteral("upgrade"), m_password);
    EXPECT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    // The command lets the lock go as it ends.
    platform::Db program(QStringLiteral("program"));
    program.open(rootAccount());
    EXPECT_TRUE(dbstate::checkSchema(program).current());
}

// A password typed at the terminal is the password, blanks around it included.
TEST_F(OrganisationServerTest, APasswordTypedAtTheTerminalIsKeptWhole)
{
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // A second account whose password begins and ends with two blanks, made the same way as
        // tarvelo_admin.
        db.exec(QStringLiteral("drop user if exists 'tarvelo_blank'@'127.0.0.1'"));
        db.exec(QStringLiteral("create user 'tarvelo_blank'@'127.0.0.1' identified by "
                               "'  two blanks each side  '"));
        db.exec(QStringLiteral("grant all privileges on *.* to 'tarvelo_blank'@'127.0.0.1'"));
    }
    // Runs the command under script(1) instead of runDb, so its standard input is a terminal and
    // it prompts for the password itself.
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
    terminal.setProcessEnvironment(env);
    // script(1) gives the command a terminal of its own and passes what is written on.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qec"),
                    QStringLiteral("%1 upgrade --host 127.0.0.1 --port %2 --user tarvelo_blank")
                        .arg(kScript)
                        .arg(serverPort()),
                    QStringLiteral("/dev/null")});
    QByteArray shown;
    // Reads until the prompt has appeared, or until 30 seconds pass with nothing new; the password
    // is written only after that, as it would be typed.
    while (!shown.contains("Password of tarvelo_blank at 127.0.0.1: ")
           && terminal.waitForReadyRead(30000))
        shown += terminal.readAll();
    // The typed line keeps its blanks, and the upgrade can sign in only if none of them is
    // trimmed.
    terminal.write("  two blanks each side  \n");
    // Gives the upgrade up to two minutes; `shown` then holds everything the terminal displayed.
    ASSERT_TRUE(terminal.waitForFinished(120000));
    shown += terminal.readAll();
    // With -e, script exits with the command's own code.
    EXPECT_EQ(terminal.exitCode(), 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Upgrade step 0001-salary-run-record.sql applied."))
        << shown.toStdString();
    // Nothing typed may be echoed back: the padded password must not appear in the terminal's
    // text.
    EXPECT_FALSE(shown.contains("two blanks")) << shown.toStdString();
}

// The private server's commands take no server options, and change nothing when given one.
TEST_F(DbScriptTest, ACommandRefusesWhatItDoesNotTakeAndChangesNothing)
{
    struct Case
    {
        QStringList arguments;
        const char *says;
    };
    // The private server's commands (reset, demo, stop, sql and start) refuse any server option,
    // in both the --opt value and the --opt=value form. Port values fail on a letter o, on an
    // empty value, on 0 and on 65536, and a flag where a value belongs counts as no value, as in
    // --port --user u. --port without --host, install's organisation options without --host and
    // --user, and options a command does not take are refused as well.
    const Case cases[] = {
        {{"reset", "--host", "127.0.0.3", "--port", "3486", "--user", "hradmin"},
         "scripts/db reset works on the private server alone and takes no \"--host\""},
        {{"demo", "--host", "127.0.0.3"},
         "scripts/db demo works on the private server alone and takes no \"--host\""},
        {{"stop", "--port", "3486"},
         "scripts/db stop works on the private server alone and takes no \"--port\""},
        {{"sql", "--host=127.0.0.3"}, "scripts/db sql works on the private server alone and "
                                      "takes no \"--host=127.0.0.3\""},
        {{"sql", "-uroot"}, "takes no \"-uroot\""},
        {{"start", "--fresh"}, "scripts/db start takes only --demo, not \"--fresh\""},
        {{"upgrade", "--port"}, "--port needs a value: the server's port number."},
        {{"upgrade", "--host", "h", "--user"},
         "--user needs a value: the account that signs in to the server."},
        {{"upgrade", "--port", "--user", "u"}, "--port needs a value"},
        {{"upgrade", "--host", "h", "--port", "33o6", "--user", "u"},
         "--port needs a port number, not \"33o6\": a whole number from 1 to 65535."},
        {{"upgrade", "--host", "h", "--port", "", "--user", "u"},
         "--port needs a value: the server's port number."},
        {{"upgrade", "--host", "h", "--port", "0", "--user", "u"},
         "--port needs a port number, not \"0\""},
        {{"upgrade", "--host", "h", "--port=65536", "--user", "u"},
         "--port needs a port number, not \"65536\""},
        {{"upgrade", "--port", "3306"},
         "--port and --user name the organisation's server, which also needs --host."},
        {{"upgrade", "--unit", "X"}, "scripts/db upgrade takes no \"--unit\""},
        {{"install", "--host", "h", "--user", "u", "--unit", "X"},
         "scripts/db install needs --unit-name: the unit's name."},
        {{"install", "--unit", "X", "--unit-name", "Y"},
         "scripts/db install with a unit, company and administrator works on the "
         "organisation's server: it needs --host and --user."},
        {{"undo-install", "--admin", "X"}, "scripts/db undo-install takes no \"--admin\""},
    };
    // Every case must exit with 1, with an error that starts with 'db: ', holds its message and
    // has no 'line ' in it, and must leave the fingerprint as `earlier`.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Standard input offers one line, so a case that asked for a password would not wait on
        // empty input.
        const Outcome refused = runDb(c.arguments, "not asked\n");
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("db: ")));
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.says)))
            << refused.all().toStdString();
        EXPECT_FALSE(refused.err.contains(QStringLiteral("line "))) << refused.all().toStdString();
        EXPECT_EQ(changedTables(fingerprint(), earlier), "");
    }
}

// An argument is read as UTF-8 to its last byte: one cut short anywhere, or no UTF-8 at all, is
// refused before anything is asked.
TEST(Arguments, AnArgumentThatIsNotUtf8IsRefused)
{
    // Inside bash's $'...' quoting each \x pair becomes one byte, so the host reaches the tool as
    // raw bytes: cut short at the end, cut short in the middle, or a byte that begins no UTF-8
    // character.
    for (const char *host : {"db\\xc3", "\\xff", "d\\xe2\\x82b", "d\\xe2\\x82"}) {
        SCOPED_TRACE(host);
        // The command goes through runInCheckout as one shell line, with TARVELO_ADMIN_TOOL as the
        // program.
        const Outcome refused =
            runInCheckout(QStringLiteral("%1 upgrade --host $'%2' --user u")
                              .arg(QStringLiteral(TARVELO_ADMIN_TOOL), QString::fromLatin1(host)),
                          "not asked\n");
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("db: the argument \"")));
        // The message must open with the argument and end with the nothing-changed sentence; the
        // argument's bytes lie between.
        EXPECT_TRUE(refused.err.endsWith(
            QStringLiteral("\" is not written in UTF-8. Nothing was changed.\n")))
            << refused.all().toStdString();
    }
}

// The demo goes only into a server without any organisation: a server with one user and no
// unit keeps its user and gets no demo.
TEST_F(DbScriptTest, TheDemoIsLoadedOnlyWhereThereIsNoOrganisation)
{
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // Removes every unit, company, employee and unit access, and then every user but user 1,
        // leaving a server with one user and no organisation.
        for (const char *table : {"tarvelo.unitmaster", "tarvelo.acc_companymaster",
                                  "hr0910.hr_employee", "tarvelo.unitaccess"})
            db.exec(QStringLiteral("delete from ") + QString::fromLatin1(table));
        db.exec(QStringLiteral("delete from tarvelo.userdetails where user_id<>1"));
    }
    // Upgrades first, so start --demo meets a current schema and the fingerprint taken here is the
    // baseline for it.
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);
    const Fingerprint withAUser = fingerprint();
    // start --demo on that server must change no table, since the one remaining user keeps the
    // demo out.
    ASSERT_EQ(runDb({QStringLiteral("start"), QStringLiteral("--demo")}).code, 0);
    EXPECT_EQ(changedTables(fingerprint(), withAUser), "");

    single(QStringLiteral("select 1"));
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        // With user 1 gone too, nothing of an organisation is left.
        db.exec(QStringLiteral("delete from tarvelo.userdetails"));
    }
    // This time start --demo must load the demo, which brings five users.
    const Outcome loaded = runDb({QStringLiteral("start"), QStringLiteral("--demo")});
    ASSERT_EQ(loaded.code, 0) << loaded.all().toStdString();
    EXPECT_TRUE(loaded.out.contains(QStringLiteral("Loaded the demo organisation.")));
    EXPECT_EQ(single(QStringLiteral("select count(*) from tarvelo.userdetails")),
              QStringLiteral("5"));
}

// The commands that empty the private server take the lock of the schema work before anything
// else, as every command does: while another works, they change nothing and say so.
TEST_F(DbScriptTest, ResetAndDemoChangeNothingWhileAnotherCommandWorks)
{
    // testseed.kept is a table of the test's own. It lets the refusals below show that testseed
    // was left as it was, and the reset later show that testseed was made anew.
    runAsRoot({QStringLiteral("create database testseed"),
               QStringLiteral("create table testseed.kept (a int)")});
    platform::Db working(QStringLiteral("working"));
    working.open(rootAccount());
    // The same zero-timeout lock as in the organisation's test, held here for every command of the
    // loop.
    ASSERT_EQ(working.singleValue(QStringLiteral("select get_lock(?, 0)"),
                                  {dbstate::kSchemaWorkLock}),
              QStringLiteral("1"));
    // Each command that empties or fills the private server, and upgrade too, must refuse with
    // this exact text while the lock is held.
    for (const QStringList &command :
         {QStringList{QStringLiteral("reset")}, QStringList{QStringLiteral("demo")},
          QStringList{QStringLiteral("start"), QStringLiteral("--demo")},
          QStringList{QStringLiteral("upgrade")}}) {
        SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
        const Outcome refused = runDb(command);
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err,
                  QStringLiteral("db: a scripts/db command (start, reset or demo, an install or "
                                 "its undo, an upgrade, or a new unit or company) is working on "
                                 "the database on the private server now. Nothing was changed. "
                                 "Start again once it has ended.\n"));
        EXPECT_EQ(changedTables(fingerprint(), earlier), "");
        // testseed must still hold only kept: no refused command started to remake the tests'
        // copy.
        EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.tables where "
                                        "table_schema='testseed'")),
                  QStringLiteral("1"));
    }
    working.singleValue(QStringLiteral("select release_lock(?)"), {dbstate::kSchemaWorkLock});

    // With the lock released, reset empties the server and installs again; its output must be
    // exactly one line.
    const Outcome reset = runDb({QStringLiteral("reset")});
    ASSERT_EQ(reset.code, 0) << reset.all().toStdString();
    EXPECT_EQ(reset.out, QStringLiteral("Emptied the private server and installed the schemas "
                                        "tarvelo, hr0910 and accs_21_22 with their seed rows.\n"));
    platform::Db db(QStringLiteral("state"));
    db.open(rootAccount());
    EXPECT_TRUE(dbstate::checkSchema(db).current());
    // organisationOf must come back empty: reset leaves no unit or company.
    EXPECT_TRUE(dbstate::organisationOf(db).isEmpty());
    // The tests' copy is made anew from the seed rows: a copy of each table, and none other.
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.tables where "
                                    "table_schema='testseed' and table_name='kept'")),
              QStringLiteral("0"));
    // The count is compared with the three schemas' own count rather than with a fixed number, so
    // it holds for whatever tables the schema files make.
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.tables where "
                                    "table_schema='testseed'")),
              single(QStringLiteral("select count(*) from information_schema.tables where "
                                    "table_schema in ('tarvelo','hr0910','accs_21_22')")));

    // demo after reset loads the organisation with five users, and its output ends with the loaded
    // line.
    const Outcome demo = runDb({QStringLiteral("demo")});
    ASSERT_EQ(demo.code, 0) << demo.all().toStdString();
    EXPECT_TRUE(demo.out.endsWith(QStringLiteral("Loaded the demo organisation.\n")));
    EXPECT_EQ(single(QStringLiteral("select count(*) from tarvelo.userdetails")),
              QStringLiteral("5"));
    // The copy holds the seed rows, not the demo's.
    EXPECT_EQ(single(QStringLiteral("select count(*) from testseed.tarvelo__userdetails")),
              QStringLiteral("0"));
}

// A port written with a leading zero is named as such: the shell would read it as octal.
TEST_F(DbScriptTest, ThePrivateServersPortIsAPortNumber)
{
    // Shared text for values that are not ports at all; `is` below picks the punctuation that
    // joins it to the value.
    const QString notAPort = QStringLiteral("not a port number: a whole number from 1 to 65535.");
    // '00' and '065536' have leading zeros but get notAPort, since 0 and 65536 lie outside 1 to
    // 65535 however they are written; only in-range values with a leading zero get the suggestion
    // without it.
    const struct
    {
        const char *port;
        QString says;
    } cases[] = {
        {"0", notAPort},
        {"99999", notAPort},
        {"65536", notAPort},
        {"33o7", notAPort},
        {"-1", notAPort},
        {"00", notAPort},
        {"065536", notAPort},
        {"03317", QStringLiteral("a port number is written without a leading zero, as 3317.")},
        {"0123", QStringLiteral("a port number is written without a leading zero, as 123.")},
        {"000080", QStringLiteral("a port number is written without a leading zero, as 80.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        // The port reaches the command only through TARVELO_DB_PORT in its environment, with no
        // standard input.
        const Outcome refused = runDb({QStringLiteral("start")}, {},
                                      {{QStringLiteral("TARVELO_DB_PORT"),
                                        QString::fromLatin1(c.port)}});
        EXPECT_EQ(refused.code, 1);
        // notAPort follows a comma and the leading-zero text a colon. '0' gives db:
        // TARVELO_DB_PORT is "0", not a port number: a whole number from 1 to 65535. Nothing was
        // changed. '0123' gives db: TARVELO_DB_PORT is "0123": a port number is written without a
        // leading zero, as 123. Nothing was changed.
        const QString is = c.says == notAPort ? QStringLiteral("\", ") : QStringLiteral("\": ");
        EXPECT_EQ(refused.err, QStringLiteral("db: TARVELO_DB_PORT is \"%1%2%3 Nothing was "
                                              "changed.\n")
                                   .arg(QString::fromLatin1(c.port), is, c.says));
    }
}

} // namespace
