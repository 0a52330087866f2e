#include "scriptserver.h"

#include "admin/sqlfiles.h"
#include "platform/db.h"
#include "platform/settings.h"
#include "dbstate/schemastate.h"
#include "shell/session.h"
#include "shell/ui/mdltarvelo.h"
#include "support/doubles.h"
#include "support/settingstext.h"
#include "support/shell_builders.h"

#include <QFile>
#include <QProcess>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// What a server holds, as the program's start-up and every administrator's command read it, and
// what each of them does with each kind of database: on this server, with an account that has
// the README's grants (all rights on the program's three schemas, none elsewhere).

namespace {

using namespace scriptserver;
using dbstate::SchemaState;

// The command of the tool on this server as the account, with its password (and the
// administrator's, for an install) on standard input.
Outcome command(const QString &name, const QStringList &arguments = {})
{
    return runTool(QStringList{name} + serverOptions(kReadmeAccount) + arguments,
                   kInstallAnswers);
}

Outcome install()
{
    return command(QStringLiteral("install"), firstOrganisation());
}

// Runs each statement of the build's file as the server's root.
void load(const QString &file)
{
    runAsRoot(admin::statementsOf(file));
}

// --- The databases ---------------------------------------------------------------------------

void none()
{
    dropTheSchemas();
}

// An empty schema of settings other than those of the program's tables, as an administrator
// makes one, or an undo stopped before its last statement leaves it.
void emptySchema()
{
    dropTheSchemas();
    runAsRoot({QStringLiteral("create database hr0910 character set latin1 collate "
                              "latin1_swedish_ci")});
}

// The same, holding a routine the administrator made there.
void schemaWithARoutine()
{
    emptySchema();
    runAsRoot({QStringLiteral("create function hr0910.keep_totals() returns int return 1")});
}

// The same, holding a view the administrator made there.
void schemaWithAView()
{
    emptySchema();
    runAsRoot({QStringLiteral("create view hr0910.heads as select 1 as head")});
}

void someSchemas()
{
    dropTheSchemas();
    load(QStringLiteral(":/db/schema/01_tarvelo.sql"));
}

// An install stopped after its first statements: the step table with its record, and then
// tarvelo, or nothing more.
void begun(bool firstSchema)
{
    dropTheSchemas();
    platform::Db db(QStringLiteral("begun"));
    db.open(rootAccount());
    db.exec(QStringLiteral("create database hr0910"));
    db.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallBegun});
    if (!firstSchema)
        return;
    for (const QString &statement :
         admin::statementsOf(QStringLiteral(":/db/schema/01_tarvelo.sql")))
        db.exec(statement);
}

void drop(const char *schema)
{
    runAsRoot({QStringLiteral("drop database %1").arg(QString::fromLatin1(schema))});
}

// tarvelo and accs_21_22 whole, and hr0910 with its first table alone.
void partOfAnEarlierBuild()
{
    dropTheSchemas();
    load(QStringLiteral(":/db/schema/01_tarvelo.sql"));
    load(QStringLiteral(":/db/schema/03_accs_21_22.sql"));
    // The schema's own statements, then its first table.
    runAsRoot(admin::statementsOf(QStringLiteral(":/db/schema/02_hr0910.sql")).mid(0, 3));
}

void enterAUnit()
{
    runAsRoot({QStringLiteral("insert into tarvelo.unitmaster (unit_code, unit_name) values "
                              "('HQ', 'HEAD OFFICE')")});
}

void installed()
{
    dropTheSchemas();
    const Outcome made = install();
    ASSERT_EQ(made.code, 0) << made.all().toStdString();
}

// An installed database where the administrator made an event since.
void installedWithAnEvent()
{
    installed();
    runAsRoot({QStringLiteral("create event hr0910.nightly on schedule every 1 day disable do "
                              "delete from hr0910.hr_finalize where 1 = 0")});
}

// An install stopped after tarvelo, where the administrator made a table of his own since and
// entered a row in it.
void begunWithATable()
{
    begun(true);
    runAsRoot({QStringLiteral("create table tarvelo.phone_notes (note varchar(40))"),
               QStringLiteral("insert into tarvelo.phone_notes values ('kept')")});
}

// A database of a build that recorded neither its install nor its steps: its schemas, and
// its seed rows with the demo's codes (the seeded pay head among them) or none at all.
void earlierBuild(bool seeded)
{
    dropTheSchemas();
    for (const QString &file : admin::schemaFiles())
        load(file);
    if (!seeded)
        return;
    // The seed's session variables and temporary tables live in one session.
    platform::Db db(QStringLiteral("earlier"));
    db.open(rootAccount());
    for (const QString &file :
         {admin::kDemoCodesFile, admin::kSeedFile, admin::kCountersFile}) {
        for (const QString &statement : admin::statementsOf(file))
            db.exec(statement);
    }
    ASSERT_EQ(db.singleValue(QStringLiteral("select count(*) from hr0910.hr_otherallowance "
                                            "where allowance_code='OTH0000000048'")),
              QStringLiteral("1"));
}

// What a command should do: its work (`says` in what it writes), or refuse (`says` in its
// refusal) and change nothing. "%1" stands for this server's port.
struct Expected
{
    bool works;
    const char *says;
};

struct Database
{
    const char *name;
    std::function<void()> make;
    bool workedOn; // another session holds the lock of the schema work
    SchemaState state;
    const char *startup; // in the start-up's refusal; empty: the program starts
    Expected install;
    Expected undo;
    Expected upgrade;
    Expected addUnit;
    Expected addCompany;
};

QString withPort(const char *text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("%1"), QString::number(serverPort()));
}

// The lock of the schema work held by a session of its own while it lives.
class WorkOfAnother
{
public:
    WorkOfAnother()
        : m_db(QStringLiteral("another"))
    {
        m_db.open(rootAccount());
        EXPECT_EQ(m_db.singleValue(QStringLiteral("select get_lock(?, 0)"),
                                   {dbstate::kSchemaWorkLock}),
                  QStringLiteral("1"));
    }

private:
    platform::Db m_db;
};

class DatabasesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeReadmeAccount(kReadmeAccount, QString::fromUtf8(kReadmePassword));
        testsupport::writeSettingsFile(
            QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1\n\n"
                           "[Workstation]\nUnit=HQ\n")
                .arg(serverPort()));
    }
    void TearDown() override
    {
        dropAccount(kReadmeAccount);
        QFile::remove(platform::Settings::filePath());
        mdlTarvelo::session() = {};
    }

    // The program's start-up on this server: its refusal, or nothing when it starts.
    static std::optional<QString> startUp()
    {
        testsupport::PromptsDouble prompts;
        testsupport::DesktopDouble desktop;
        const mdlTarvelo::StartResult result = mdlTarvelo::Main();
        shellbuilders::closeAllWindows();
        platform::Db::shared().close();
        if (result == mdlTarvelo::StartResult::Continue)
            return std::nullopt;
        return prompts.lastText();
    }

    // What the fingerprint holds that an administrator made: no command changes it.
    static Fingerprint administrators(const Fingerprint &print)
    {
        const QStringList programs = dbstate::programTables();
        Fingerprint made;
        for (auto it = print.begin(); it != print.end(); ++it) {
            if (!it.key().startsWith(QStringLiteral("schema ")) && !programs.contains(it.key()))
                made.insert(it.key(), it.value());
        }
        return made;
    }

    // The command on the database made anew, as expected.
    static void expect(const Database &d, const QString &name, const QStringList &arguments,
                       const Expected &expected)
    {
        SCOPED_TRACE(name.toStdString());
        d.make();
        std::optional<WorkOfAnother> another;
        if (d.workedOn)
            another.emplace();
        const Fingerprint before = fingerprint();
        const Outcome done = command(name, arguments);
        EXPECT_EQ(done.code, expected.works ? 0 : 1) << done.all().toStdString();
        const QString &said = expected.works ? done.out : done.err;
        EXPECT_TRUE(said.contains(withPort(expected.says))) << done.all().toStdString();
        if (!expected.works) {
            EXPECT_EQ(changedTables(fingerprint(), before), "");
            EXPECT_TRUE(done.err.startsWith(QStringLiteral("db: ")));
        }
        EXPECT_EQ(changedTables(administrators(fingerprint()), administrators(before)), "");
        // Never the server's words, nor a password.
        EXPECT_FALSE(done.all().contains(QStringLiteral("ERROR"))) << done.all().toStdString();
        EXPECT_FALSE(done.all().contains(QString::fromUtf8(kReadmePassword)));
    }
};

TEST_F(DatabasesTest, EachKindOfDatabaseIsNamedAlikeByTheStartUpAndEveryCommand)
{
    const Expected noneHeld{false, "db: the server at 127.0.0.1:%1 holds none of the schemas "
                                   "tarvelo, hr0910 and accs_21_22. Nothing was changed. "
                                   "scripts/db install --host 127.0.0.1 --port %1 --user "
                                   "tarvelo_readme --unit CODE --unit-name NAME --company CODE "
                                   "--company-name NAME --admin NAME makes them."};
    const Expected installs{true, "Installed the schemas tarvelo, hr0910 and accs_21_22 with "
                                  "every upgrade step and the seed rows, the unit HQ, the company "
                                  "AP and the administrator CHIEF (user 1)."};
    const Expected noUndo{false, "holds none of the schemas tarvelo, hr0910 and accs_21_22: "
                                 "there is no install to undo. Nothing was changed."};
    const Expected some{false, "db: the server at 127.0.0.1:%1 holds the schemas tarvelo but not "
                               "hr0910 and accs_21_22, and no record of an install of this "
                               "program. Nothing was changed. The program needs all three whole"};
    // The empty schema keeps its settings, or the install says what it set.
    const Expected emptyHeld{false, "db: the server at 127.0.0.1:%1 holds none of the schemas "
                                    "tarvelo, hr0910 and accs_21_22 but the empty schema "
                                    "hr0910. Nothing was changed. scripts/db install --host "
                                    "127.0.0.1 --port %1"};
    const Expected installsInto{true, "The schema hr0910 was there, holding nothing, with the "
                                      "character set latin1 and the collation "
                                      "latin1_swedish_ci: the install set them to utf8mb4 and "
                                      "utf8mb4_general_ci, which the program's tables take."};
    const Expected emptyUndone{true, "Removed the empty schema hr0910, which held nothing; "
                                     "scripts/db install --host 127.0.0.1 --port %1 --user "
                                     "tarvelo_readme --unit CODE"};
    const Expected routineHeld{false, "db: the server at 127.0.0.1:%1 holds the schemas hr0910 "
                                      "but not tarvelo and accs_21_22, and no record of an "
                                      "install of this program; the schemas hold the function "
                                      "hr0910.keep_totals, which this program never makes. "
                                      "Nothing was changed."};
    const Expected viewHeld{false, "db: the server at 127.0.0.1:%1 holds the schemas hr0910 "
                                   "but not tarvelo and accs_21_22, and no record of an install "
                                   "of this program; the schemas hold the view hr0910.heads, "
                                   "which this program never makes. Nothing was changed."};
    // The commands that work on a database name what an administrator made there, and so do
    // those that refuse it for another reason.
    const Expected heldBesideAnEvent{false, "already holds the schemas tarvelo, hr0910 and "
                                            "accs_21_22. Nothing was changed; scripts/db upgrade "
                                            "--host 127.0.0.1 --port %1 --user tarvelo_readme "
                                            "brings them up to date. The schemas hold the event "
                                            "hr0910.nightly, which this program never makes: it "
                                            "is left as it is."};
    const Expected endedBesideAnEvent{false, "removes only an install that did not end. Nothing "
                                             "was changed. The schemas hold the event "
                                             "hr0910.nightly, which this program never makes: it "
                                             "is left as it is."};
    const Expected upToDateBesideAnEvent{
        true, "The schemas hold the event hr0910.nightly, which this program never makes: it is "
              "left as it is.\nThe database is up to date"};
    // The undo of an install that did not end removes nothing that no install makes.
    const Expected begunWithTable{false, "db: the server at 127.0.0.1:%1 holds an install of the "
                                         "schemas that began and did not end; the schemas hold "
                                         "the table tarvelo.phone_notes, which this program never "
                                         "makes. Nothing was changed. scripts/db undo-install "
                                         "removes nothing of an organisation, nor what this "
                                         "program never makes"};
    // The record of the install is in hr0910: nothing is said of how the others came.
    const Expected withoutRecordSchema{
        false, "db: the server at 127.0.0.1:%1 holds the schemas tarvelo and accs_21_22 but not "
               "hr0910, and no record of an install of this program. Nothing was changed."};
    const Expected stepsUnrecorded{
        false, "db: the server at 127.0.0.1:%1 holds the schemas tarvelo, hr0910 and accs_21_22 "
               "with every table of the builds of this program and hr0910.hr_sal_run of its "
               "upgrade steps, but no record of an install nor of those steps: it is no database "
               "of an earlier build, which made no table of a step. Nothing was changed. "
               "scripts/db neither records nor upgrades a database whose record was lost: "
               "restore the database, or its table hr0910.hr_schema_step, from its backup."};
    const Expected endedWithoutTarvelo{
        false, "db: the server at 127.0.0.1:%1 holds the schemas hr0910 and accs_21_22 of an "
               "install of this program that ended, but not tarvelo: it was removed since. "
               "Nothing was changed. The program needs all of it"};
    const Expected endedWithoutAccounts{
        false, "db: the server at 127.0.0.1:%1 holds the schemas tarvelo and hr0910 of an "
               "install of this program that ended, but not accs_21_22: it was removed since."};
    const Expected lackingTables{
        false, "db: the server at 127.0.0.1:%1 holds the schemas tarvelo, hr0910 and "
               "accs_21_22, lacking 46 of the 59 tables every build of this program made in "
               "them (hr0910.hr_department, hr0910.hr_emp_group, hr0910.hr_class and 43 more), "
               "and no record of an install of this program"};
    const Expected begunHeld{false, "holds an install of the schemas that began and did not end. "
                                    "Nothing was changed. scripts/db undo-install --host "
                                    "127.0.0.1 --port %1 --user tarvelo_readme removes what it "
                                    "made"};
    const Expected begunWithUnit{false, "holds an install of the schemas that began and did not "
                                        "end, and an organisation's rows were entered there "
                                        "since (1 unit). Nothing was changed. scripts/db "
                                        "undo-install removes nothing of an organisation"};
    const Expected held{false, "already holds the schemas tarvelo, hr0910 and accs_21_22. "
                               "Nothing was changed; scripts/db upgrade --host 127.0.0.1 --port "
                               "%1 --user tarvelo_readme brings them up to date."};
    const Expected lacksSteps{false, "the database on the server at 127.0.0.1:%1 lacks upgrade "
                                     "steps 1, 2, 3, 4 of this build. Nothing was changed. "
                                     "scripts/db upgrade --host 127.0.0.1 --port %1 --user "
                                     "tarvelo_readme applies them."};
    const Expected earlierUndo{false, "holds the schemas tarvelo, hr0910 and accs_21_22 of "
                                      "an earlier build, which recorded no install: scripts/db "
                                      "undo-install removes only an install that began and did "
                                      "not end. Nothing was changed"};
    const Expected recorded{true, "The database, made by an earlier build before installs were "
                                  "recorded, is recorded as installed.\nUpgrade step "
                                  "0001-salary-run-record.sql applied.\nUpgrade step "
                                  "0002-salary-run-kind.sql applied.\nUpgrade step "
                                  "0003-single-employee-periods.sql applied."};
    const Expected working{false, "a scripts/db command (an install or its undo, an upgrade, or "
                                  "a new unit or company) is working on the database on the "
                                  "server at 127.0.0.1:%1 now. Nothing was changed"};
    const char *installIt = "The server 127.0.0.1 holds none of the schemas tarvelo, hr0910 and "
                            "accs_21_22.\n\nscripts/db install --host 127.0.0.1 --port %1 "
                            "--user ACCOUNT --unit CODE";
    // The start-up of the program on this server, a checkout's private server, which scripts/db
    // made: what is not whole there, scripts/db reset or demo makes whole again.
    const char *begunWithUnitStartup =
        "The server 127.0.0.1 holds an install of the schemas that began and did not end, and an "
        "organisation's rows were entered there since (1 unit).\n\nA scripts/db command that "
        "stopped on its way (a reset or demo, say) leaves it so: scripts/db reset empties it";
    const char *begunStartup =
        "The server 127.0.0.1 holds an install of the schemas that began and did not end.\n\n"
        "A scripts/db command that stopped on its way (a reset or demo, say) leaves it so: "
        "scripts/db reset empties it";
    // The undo names the schemas that were there.
    const Expected undone{true, "Removed the schemas of the install that did not end "
                                "(tarvelo and hr0910); scripts/db install --host "
                                "127.0.0.1 --port %1 --user tarvelo_readme --unit CODE --unit-name "
                                "NAME --company CODE --company-name NAME --admin NAME can begin "
                                "again."};
    const Expected recordUndone{true, "Removed the schemas of the install that did not end "
                                      "(hr0910); scripts/db install"};
    const char *endedStartup = "The server 127.0.0.1 holds the schemas hr0910 and accs_21_22 of "
                               "an install of this program that ended, but not tarvelo: it was "
                               "removed since.\n\nA scripts/db command that stopped on its way "
                               "(a reset or demo, say) leaves it so: scripts/db reset empties "
                               "it";
    const char *upgradeIt = "lacks upgrade steps 1, 2, 3, 4 of this build.\n\nscripts/db upgrade "
                            "--host 127.0.0.1 --port %1 --user ACCOUNT";

    const Database databases[] = {
        {"none", none, false, SchemaState::None, installIt, installs, noUndo, noneHeld, noneHeld,
         noneHeld},
        {"an empty schema", emptySchema, false, SchemaState::None,
         "The server 127.0.0.1 holds none of the schemas tarvelo, hr0910 and accs_21_22 but the "
         "empty schema hr0910.",
         installsInto, emptyUndone, emptyHeld, emptyHeld, emptyHeld},
        // A schema holding what an administrator made is not the program's.
        {"a schema holding a routine", schemaWithARoutine, false, SchemaState::Some,
         "The server 127.0.0.1 holds the schemas hr0910 but not tarvelo and accs_21_22, and no "
         "record of an install of this program; the schemas hold the function "
         "hr0910.keep_totals, which this program never makes.",
         routineHeld, routineHeld, routineHeld, routineHeld, routineHeld},
        {"a schema holding a view", schemaWithAView, false, SchemaState::Some,
         "The server 127.0.0.1 holds the schemas hr0910 but not tarvelo and accs_21_22, and no "
         "record of an install of this program; the schemas hold the view hr0910.heads, which "
         "this program never makes.",
         viewHeld, viewHeld, viewHeld, viewHeld, viewHeld},
        {"some schemas", someSchemas, false, SchemaState::Some,
         "The server 127.0.0.1 holds the schemas tarvelo but not hr0910 and accs_21_22, and no "
         "record of an install of this program.",
         some, some, some, some, some},
        {"an install begun", [] { begun(true); }, false, SchemaState::Begun, begunStartup,
         begunHeld, undone, begunHeld, begunHeld, begunHeld},
        // Before the version's table is there.
        {"an install begun, with its record alone", [] { begun(false); }, false,
         SchemaState::Begun, begunStartup, begunHeld, recordUndone, begunHeld, begunHeld,
         begunHeld},
        {"an install begun, with a unit entered since", [] { begun(true); enterAUnit(); },
         false, SchemaState::Begun, begunWithUnitStartup, begunWithUnit, begunWithUnit,
         begunWithUnit, begunWithUnit, begunWithUnit},
        {"an install begun, with an administrator's table made since", begunWithATable, false,
         SchemaState::Begun,
         "The server 127.0.0.1 holds an install of the schemas that began and did not end; the "
         "schemas hold the table tarvelo.phone_notes, which this program never makes.\n\nA "
         "scripts/db command that stopped on its way",
         begunWithTable, begunWithTable, begunWithTable, begunWithTable, begunWithTable},
        {"an install ended, with an event made since", installedWithAnEvent, false,
         SchemaState::Installed, "", heldBesideAnEvent, endedBesideAnEvent, upToDateBesideAnEvent,
         {true, "it is left as it is.\nAdded the unit BR"},
         {true, "it is left as it is.\nAdded the company AM"}},
        {"an install ended", installed, false, SchemaState::Installed, "", held,
         {false, "the install on the server at 127.0.0.1:%1 ended: scripts/db undo-install "
                 "removes only an install that did not end. Nothing was changed."},
         {true, "The database is up to date: it has every upgrade step (the last is 4)."},
         {true, "Added the unit BR with its counter rows for each of the organisation's "
                "companies (1)."},
         {true, "Added the company AM with its payroll settings row and its counter rows for "
                "each of the organisation's units (1)."}},
        // Part of an installed database is no database to work with, nor one to install into.
        {"an install that ended, without tarvelo", [] { installed(); drop("tarvelo"); }, false,
         SchemaState::Some, endedStartup, endedWithoutTarvelo, endedWithoutTarvelo,
         endedWithoutTarvelo, endedWithoutTarvelo, endedWithoutTarvelo},
        {"an install that ended, without hr0910", [] { installed(); drop("hr0910"); }, false,
         SchemaState::Some,
         "The server 127.0.0.1 holds the schemas tarvelo and accs_21_22 but not hr0910, and no "
         "record of an install of this program.",
         withoutRecordSchema, withoutRecordSchema, withoutRecordSchema, withoutRecordSchema,
         withoutRecordSchema},
        // Tables of the steps without their record are no earlier build's.
        {"an install that ended, without its steps' table",
         [] {
             installed();
             runAsRoot({QStringLiteral("drop table hr0910.hr_schema_step")});
         },
         false, SchemaState::Some, "it is no database of an earlier build", stepsUnrecorded,
         stepsUnrecorded, stepsUnrecorded, stepsUnrecorded, stepsUnrecorded},
        {"an install that ended, without accs_21_22", [] { installed(); drop("accs_21_22"); },
         false, SchemaState::Some, "but not accs_21_22: it was removed since.",
         endedWithoutAccounts, endedWithoutAccounts, endedWithoutAccounts, endedWithoutAccounts,
         endedWithoutAccounts},
        // Without its record, only a database with every table of the builds is an earlier
        // build's, which an upgrade records as installed.
        {"an earlier build's with one table of hr0910", partOfAnEarlierBuild, false,
         SchemaState::Some, "lacking 46 of the 59 tables every build of this program made in "
         "them", lackingTables, lackingTables, lackingTables, lackingTables, lackingTables},
        {"an earlier build's, seeded", [] { earlierBuild(true); }, false,
         SchemaState::Unrecorded, upgradeIt, held, earlierUndo, recorded, lacksSteps, lacksSteps},
        {"an earlier build's, without its seed rows", [] { earlierBuild(false); }, false,
         SchemaState::Unrecorded, upgradeIt, held, earlierUndo, recorded, lacksSteps, lacksSteps},
        {"one another command works on", installed, true, SchemaState::Working,
         "A scripts/db command (start, reset or demo, an install or its undo, an upgrade, or a "
         "new unit or company) is working on the database on the server 127.0.0.1 now",
         working, working, working, working, working},
    };
    for (const Database &d : databases) {
        SCOPED_TRACE(d.name);
        {
            d.make();
            std::optional<WorkOfAnother> another;
            if (d.workedOn)
                another.emplace();
            platform::Db db(QStringLiteral("state"));
            db.open(rootAccount());
            EXPECT_EQ(dbstate::checkSchema(db).state, d.state);
            const Fingerprint before = fingerprint();
            const std::optional<QString> refused = startUp();
            if (*d.startup) {
                ASSERT_TRUE(refused.has_value());
                EXPECT_TRUE(refused->contains(withPort(d.startup))) << refused->toStdString();
                // Never the server's words.
                EXPECT_FALSE(refused->contains(QStringLiteral("Run-time error")));
            } else {
                EXPECT_FALSE(refused.has_value()) << refused->toStdString();
            }
            EXPECT_EQ(changedTables(fingerprint(), before), "");
        }
        expect(d, QStringLiteral("install"), firstOrganisation(), d.install);
        expect(d, QStringLiteral("undo-install"), {}, d.undo);
        expect(d, QStringLiteral("upgrade"), {}, d.upgrade);
        expect(d, QStringLiteral("add-unit"),
               {QStringLiteral("--unit"), QStringLiteral("BR"), QStringLiteral("--unit-name"),
                QStringLiteral("BRANCH")},
               d.addUnit);
        expect(d, QStringLiteral("add-company"),
               {QStringLiteral("--company"), QStringLiteral("AM"),
                QStringLiteral("--company-name"), QStringLiteral("ACME MEDIA")},
               d.addCompany);
    }
}

// After its work each command leaves the database as the next one expects it.
TEST_F(DatabasesTest, WhatACommandDidIsWhatTheNextOneFinds)
{
    begun(true);
    ASSERT_EQ(command(QStringLiteral("undo-install")).code, 0);
    platform::Db db(QStringLiteral("state"));
    db.open(rootAccount());
    EXPECT_EQ(dbstate::checkSchema(db).state, SchemaState::None);
    // No schema of the program is left, an empty one neither.
    EXPECT_TRUE(fingerprint().isEmpty());

    earlierBuild(true);
    ASSERT_EQ(command(QStringLiteral("upgrade")).code, 0);
    const dbstate::SchemaCheck upgraded = dbstate::checkSchema(db);
    EXPECT_EQ(upgraded.state, SchemaState::Installed);
    EXPECT_TRUE(upgraded.current());
}

// The tables of the builds and of the steps are those that the files make on a server, however
// a file writes its statements.
TEST_F(DatabasesTest, TheTablesOfTheBuildsAndOfTheStepsAreThoseTheFilesMake)
{
    const auto tables = [] {
        platform::Db db(QStringLiteral("tables"));
        db.open(rootAccount());
        QStringList names;
        const platform::Reader rows =
            db.query(QStringLiteral("select concat(table_schema, '.', table_name) from "
                                    "information_schema.tables where table_schema ")
                         + dbstate::schemasIn(),
                     dbstate::schemaNames());
        for (const QVariantList &row : rows.rows())
            names << row.value(0).toString();
        names.sort();
        return names;
    };
    earlierBuild(false);
    QStringList builds = dbstate::buildTableNames();
    builds.sort();
    EXPECT_EQ(tables(), builds);

    // The steps are applied into a database that records them, as every command does.
    QStringList withSteps = builds;
    for (const dbstate::StepTable &t : dbstate::kStepTables)
        withSteps << t.table;
    withSteps << dbstate::kRecordSchema + QLatin1Char('.') + dbstate::kStepTable;
    withSteps.sort();
    {
        platform::Db db(QStringLiteral("record"));
        db.open(rootAccount());
        db.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallEnded});
    }
    for (const admin::UpgradeStep &step : admin::upgradeSteps())
        load(step.path);
    EXPECT_EQ(tables(), withSteps);
}

// The program's start-up checks the accounts schema that its settings name, which the phone
// recovery reads, and not the one an install makes.
TEST_F(DatabasesTest, TheStartUpChecksTheAccountsSchemaOfTheSettings)
{
    installed();
    runAsRoot({QStringLiteral("create database accs_22_23"),
               QStringLiteral("create table accs_22_23.acc_tel_exp like accs_21_22.acc_tel_exp"),
               QStringLiteral("create table accs_22_23.acc_tel_exp_trans like "
                              "accs_21_22.acc_tel_exp_trans")});
    const auto settings = [](const char *accounts) {
        testsupport::writeSettingsFile(
            QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1\n\n"
                           "[Workstation]\nUnit=HQ\n\n[Accounts]\nSchema=%2\n")
                .arg(serverPort())
                .arg(QString::fromLatin1(accounts)));
    };
    settings("accs_22_23");
    drop("accs_21_22");
    const std::optional<QString> started = startUp();
    EXPECT_FALSE(started.has_value()) << started->toStdString();

    settings("accs_21_22");
    const std::optional<QString> refused = startUp();
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("but not accs_21_22: it was removed since")))
        << refused->toStdString();

    // An install never made the accounts schema of another name: nothing is said of its coming.
    settings("accs_23_24");
    const std::optional<QString> lacking = startUp();
    ASSERT_TRUE(lacking.has_value());
    EXPECT_TRUE(lacking->contains(QStringLiteral("The server 127.0.0.1 holds the schemas tarvelo "
                                                 "and hr0910 of an install of this program that "
                                                 "ended, but not accs_23_24.\n\n")))
        << lacking->toStdString();
    drop("accs_22_23");
}

// The generator's options on this server: 20 employees in place of those there.
QStringList generatorOptions()
{
    return {QStringLiteral("--port"),      QString::number(serverPort()),
            QStringLiteral("--password"),  rootAccount().password,
            QStringLiteral("--employees"), QStringLiteral("20"),
            QStringLiteral("--replace")};
}

// The benchmarks' generator empties an organisation's tables only of a whole database of this
// build, under the lock of the schema work: any other database is refused, and nothing changed.
TEST_F(DatabasesTest, TheGeneratorFillsOnlyAWholeDatabaseAndNotWhileACommandWorks)
{
    const QStringList options = generatorOptions();
    const struct
    {
        const char *name;
        std::function<void()> make;
        bool workedOn;
        const char *says; // in its refusal; empty: it fills the database
    } cases[] = {
        {"none", none, false,
         "The generator fills only a whole database of this build: the server at 127.0.0.1:%1 "
         "holds none of the schemas tarvelo, hr0910 and accs_21_22. scripts/db install --host "
         "127.0.0.1 --port %1 --user root"},
        {"an earlier build's", [] { earlierBuild(true); }, false,
         "the database on the server at 127.0.0.1:%1 lacks upgrade steps 1, 2, 3, 4 of this "
         "build. scripts/db upgrade --host 127.0.0.1 --port %1 --user root applies them. "
         "Nothing was changed."},
        {"one another command works on", installed, true,
         "is working on the database on the server at 127.0.0.1:%1 now. Start again once it "
         "has ended. Nothing was changed."},
        {"an install ended", installed, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        std::optional<WorkOfAnother> another;
        if (c.workedOn)
            another.emplace();
        const Fingerprint before = fingerprint();
        const Outcome done = runGenerator(options);
        if (*c.says) {
            EXPECT_EQ(done.code, 1) << done.all().toStdString();
            EXPECT_TRUE(done.err.contains(withPort(c.says))) << done.all().toStdString();
            EXPECT_EQ(changedTables(fingerprint(), before), "");
        } else {
            EXPECT_EQ(done.code, 0) << done.all().toStdString();
            EXPECT_EQ(single(QStringLiteral("select count(*) from hr0910.hr_employee")),
                      QStringLiteral("20"));
        }
    }
}

// While the generator works, it holds the lock of the schema work: a command started meanwhile
// refuses, as it does while another command works. Here the root's open transaction, which read
// the first table the generator empties, keeps the generator at work, waiting to empty it.
TEST_F(DatabasesTest, ACommandStartedWhileTheGeneratorWorksIsRefused)
{
    installed();
    platform::Db reader(QStringLiteral("reader"));
    reader.open(rootAccount());
    const QString first = dbstate::organisationTables().constFirst();
    std::optional<platform::Transaction> reading;
    reading.emplace(reader);
    reader.singleValue(QStringLiteral("select count(*) from ") + first);

    QProcess generator;
    startFresh(generator, QStringLiteral(TARVELO_BENCH_GENERATE), generatorOptions());
    const QString emptyingSql = QStringLiteral(
        "select count(*) from information_schema.processlist where info like 'TRUNCATE TABLE %' "
        "and state = 'Waiting for table metadata lock'");
    bool emptying = false;
    for (int i = 0; i < 2400 && !emptying && !generator.waitForFinished(50); ++i)
        emptying = reader.singleValue(emptyingSql).toInt() > 0;
    const Outcome meanwhile = command(QStringLiteral("upgrade"));
    reading.reset();
    EXPECT_TRUE(generator.waitForFinished(300000));
    const QString generated = QString::fromUtf8(generator.readAllStandardOutput()
                                                + generator.readAllStandardError());

    EXPECT_TRUE(emptying) << generated.toStdString();
    EXPECT_EQ(meanwhile.code, 1) << meanwhile.all().toStdString();
    EXPECT_TRUE(meanwhile.err.contains(withPort(
        "db: a scripts/db command (an install or its undo, an upgrade, or a new unit or company) "
        "is working on the database on the server at 127.0.0.1:%1 now. Nothing was changed.")))
        << meanwhile.all().toStdString();
    EXPECT_EQ(generator.exitCode(), 0) << generated.toStdString();
    EXPECT_EQ(single(QStringLiteral("select count(*) from hr0910.hr_employee")),
              QStringLiteral("20"));
}

} // namespace
