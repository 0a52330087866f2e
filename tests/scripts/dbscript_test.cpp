#include "platform/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// scripts/db on a private server of these tests alone: its folder is made for the run and
// removed after it, so no other server's data is ever touched.

namespace {

const QString kScript = QStringLiteral(TARVELO_SOURCE_DIR "/scripts/db");
const QString kRoot = QStringLiteral(TARVELO_SOURCE_DIR);
const QStringList kSchemas{QStringLiteral("tarvelo"), QStringLiteral("hr0910"),
                           QStringLiteral("accs_21_22")};

int serverPort()
{
    const int testPort = qEnvironmentVariableIntValue("TARVELO_TEST_PORT");
    return (testPort ? testPort : 3318) + 30;
}

QTemporaryDir &serverDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvelo-dbscript-XXXXXX"));
    return dir;
}

struct Outcome
{
    int code = -1;
    QString out;
    QString err;
    QString all() const { return out + err; }
};

Outcome runDb(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
    env.insert(QStringLiteral("TARVELO_DB_PORT"), QString::number(serverPort()));
    p.setProcessEnvironment(env);
    p.start(kScript, arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray fileText(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QByteArray filesOf(const QString &folder)
{
    QByteArray text;
    const QDir dir(kRoot + QLatin1Char('/') + folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        text += fileText(dir.filePath(name)) + '\n';
    return text;
}

platform::ConnectionParams rootAccount()
{
    platform::ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = serverPort();
    p.user = QStringLiteral("root");
    p.password = QStringLiteral("9417");
    p.database = QString();
    return p;
}

// Every table of the program's schemas with its rows' count and checksum.
using Fingerprint = QMap<QString, QString>;

Fingerprint fingerprint()
{
    platform::Db db(QStringLiteral("dbscript"));
    db.open(rootAccount());
    Fingerprint print;
    const platform::Reader tables = db.query(
        QStringLiteral("select table_schema, table_name from information_schema.tables where "
                       "table_schema in ('tarvelo','hr0910','accs_21_22') and "
                       "table_type='BASE TABLE'"));
    for (const QVariantList &row : tables.rows()) {
        // The names come from the server's own list of tables.
        const QString table = QStringLiteral("`%1`.`%2`").arg(row.at(0).toString(),
                                                              row.at(1).toString());
        const QString count = db.singleValue(QStringLiteral("select count(*) from ") + table);
        const platform::Reader sum = db.query(QStringLiteral("checksum table ") + table);
        print.insert(row.at(0).toString() + QLatin1Char('.') + row.at(1).toString(),
                     count + QLatin1Char('/') + sum.text(1));
    }
    return print;
}

QString single(const QString &sql)
{
    platform::Db db(QStringLiteral("dbscript"));
    db.open(rootAccount());
    return db.singleValue(sql);
}

// The private server as a build kept it before upgrade steps were recorded: the schema files
// (which stand as they stood then: every later change is a step), the seed rows and the demo
// organisation, then a record changed by hand and a counter moved on.
void makeDatabaseOfAnEarlierBuild()
{
    {
        // scripts/db sql opens hr0910, which a test may have dropped.
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        db.exec(QStringLiteral("create database if not exists hr0910"));
    }
    const Outcome made = runDb(
        {QStringLiteral("sql")},
        QByteArray("DROP DATABASE IF EXISTS testseed; DROP DATABASE IF EXISTS accs_21_22;"
                   "DROP DATABASE IF EXISTS tarvelo; DROP DATABASE IF EXISTS hr0910;\n")
            + filesOf(QStringLiteral("db/schema")) + filesOf(QStringLiteral("db/seed"))
            + filesOf(QStringLiteral("db/demo"))
            + "UPDATE hr0910.hr_employee SET emp_name='RENAMED BY HAND' WHERE emp_slno="
              "(SELECT min(emp_slno) FROM hr0910.hr_employee);\n"
              "UPDATE hr0910.numbersetup SET no_value='EMPT000000077' WHERE no_id='EMPT_CODE';\n");
    ASSERT_EQ(made.code, 0) << made.all().toStdString();
}

class ServerOfTheseTests : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(serverDir().isValid());
        const Outcome started = runDb({QStringLiteral("start")});
        ASSERT_EQ(started.code, 0) << started.all().toStdString();
    }
    void TearDown() override { runDb({QStringLiteral("stop")}); }
};

class DbScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeDatabaseOfAnEarlierBuild();
        earlier = fingerprint();
        ASSERT_GT(earlier.value(QStringLiteral("hr0910.hr_employee")).section('/', 0, 0).toInt(),
                  0);
        ASSERT_FALSE(earlier.contains(QStringLiteral("hr0910.hr_sal_run")));
        ASSERT_FALSE(earlier.contains(QStringLiteral("hr0910.hr_schema_step")));
    }

    // Every table of the earlier database holds what it held.
    void expectEveryRowKept(const Fingerprint &now)
    {
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
            EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(single(QStringLiteral("select count(*) from hr0910.hr_employee "
                                        "where emp_name='RENAMED BY HAND'")),
                  QStringLiteral("1"));
        EXPECT_EQ(single(QStringLiteral("select no_value from hr0910.numbersetup "
                                        "where no_id='EMPT_CODE'")),
                  QStringLiteral("EMPT000000077"));
    }

    Fingerprint earlier;
};

TEST_F(DbScriptTest, AnUpgradeKeepsEveryRowAddsTheRunRecordAndIsDoneOnce)
{
    const Outcome upgraded = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    for (const char *step : {"0001-salary-run-record.sql", "0002-salary-run-kind.sql"})
        EXPECT_TRUE(upgraded.out.contains(QStringLiteral("Upgrade step %1 applied.").arg(step)))
            << upgraded.out.toStdString();

    const Fingerprint after = fingerprint();
    expectEveryRowKept(after);
    EXPECT_EQ(after.value(QStringLiteral("hr0910.hr_sal_run")).section('/', 0, 0),
              QStringLiteral("0"));
    EXPECT_EQ(single(QStringLiteral("select group_concat(step_no order by step_no) "
                                    "from hr0910.hr_schema_step")),
              QStringLiteral("1,2"));

    const Outcome again = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(again.code, 0) << again.all().toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("The database is up to date")))
        << again.out.toStdString();
    EXPECT_EQ(fingerprint(), after);
}

// A private server upgraded after its installation: the copy the tests put the tables back
// from holds every step applied, so a test leaves the database at the build's version.
TEST_F(DbScriptTest, AnUpgradeOfAServerWithAnEarlierStepCopiesEveryStepForTheTests)
{
    ASSERT_EQ(runDb({QStringLiteral("upgrade")}).code, 0);
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        db.exec(QStringLiteral("delete from hr0910.hr_schema_step where step_no=2"));
        db.exec(QStringLiteral("delete from testseed.hr0910__hr_schema_step where step_no=2"));
    }
    const Outcome upgraded = runDb({QStringLiteral("upgrade")});
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    EXPECT_TRUE(upgraded.out.contains(
        QStringLiteral("Upgrade step 0002-salary-run-kind.sql applied.")))
        << upgraded.out.toStdString();
    EXPECT_EQ(single(QStringLiteral("select group_concat(step_no order by step_no) from "
                                    "testseed.hr0910__hr_schema_step")),
              QStringLiteral("1,2"));
}

TEST_F(DbScriptTest, StartingTheServerAgainUpgradesItAndLeavesEveryRow)
{
    ASSERT_EQ(runDb({QStringLiteral("stop")}).code, 0);
    for (const QStringList &start :
         {QStringList{QStringLiteral("start")},
          QStringList{QStringLiteral("start"), QStringLiteral("--demo")}}) {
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
    const Outcome refused = runDb({QStringLiteral("install")});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("the server already holds the schemas accs_21_22, hr0910, tarvelo: "
                       "nothing was changed.")))
        << refused.all().toStdString();
    EXPECT_EQ(fingerprint(), earlier);
}

// The organisation's own server, reached over the network with an account of its own, whose
// password holds the characters an option file treats apart.
class OrganisationServerTest : public DbScriptTest
{
protected:
    void SetUp() override
    {
        DbScriptTest::SetUp();
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        db.exec(QStringLiteral("drop user if exists 'tarvelo_admin'@'127.0.0.1'"));
        // The test's own literal: a quote, a backslash, a blank and a comment sign.
        db.exec(QStringLiteral("create user 'tarvelo_admin'@'127.0.0.1' identified by "
                               "'pa\"ss\\\\word #1 \\'x'"));
        db.exec(QStringLiteral("grant all privileges on *.* to 'tarvelo_admin'@'127.0.0.1'"));
    }
    void TearDown() override
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        db.exec(QStringLiteral("drop user if exists 'tarvelo_admin'@'127.0.0.1'"));
    }

    Outcome onTheOrganisationsServer(const QString &command, const QByteArray &password)
    {
        const Outcome o = runDb({command, QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--port"), QString::number(serverPort()),
                                 QStringLiteral("--user"), QStringLiteral("tarvelo_admin")},
                                password + '\n');
        EXPECT_FALSE(o.all().contains(QString::fromUtf8(password)));
        EXPECT_FALSE(o.all().contains(QStringLiteral("word #1")));
        return o;
    }

    const QByteArray m_password = "pa\"ss\\word #1 'x";
};

TEST_F(OrganisationServerTest, AnUpgradeTakesThePasswordFromStandardInputAndKeepsEveryRow)
{
    const Outcome wrong = onTheOrganisationsServer(QStringLiteral("upgrade"), "not it");
    EXPECT_NE(wrong.code, 0);
    EXPECT_EQ(fingerprint(), earlier);

    const Outcome upgraded = onTheOrganisationsServer(QStringLiteral("upgrade"), m_password);
    ASSERT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
    EXPECT_TRUE(upgraded.out.contains(QStringLiteral("0001-salary-run-record.sql applied.")));
    expectEveryRowKept(fingerprint());

    const Outcome refused = onTheOrganisationsServer(QStringLiteral("install"), m_password);
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("already holds the schemas")));
}

TEST_F(OrganisationServerTest, AnEmptyServerIsInstalledWithEveryStepAndTheSeedRows)
{
    {
        platform::Db db(QStringLiteral("dbscript"));
        db.open(rootAccount());
        for (const QString &schema : kSchemas)
            db.exec(QStringLiteral("drop database ") + schema);
    }
    const Outcome installed = onTheOrganisationsServer(QStringLiteral("install"), m_password);
    ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
    EXPECT_TRUE(installed.out.contains(QStringLiteral("Installed the schemas")));

    const Fingerprint now = fingerprint();
    EXPECT_EQ(now.value(QStringLiteral("hr0910.hr_employee")).section('/', 0, 0),
              QStringLiteral("0"));
    EXPECT_TRUE(now.contains(QStringLiteral("hr0910.hr_sal_run")));
    EXPECT_EQ(single(QStringLiteral("select group_concat(step_no order by step_no) from "
                                    "hr0910.hr_schema_step")),
              QStringLiteral("1,2"));
    EXPECT_EQ(single(QStringLiteral("select no_value from hr0910.numbersetup "
                                    "where no_id='EMPT_CODE'")),
              QStringLiteral("EMPT000000006"));
    // The test copy of the seeded tables belongs to the private servers alone.
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.schemata "
                                    "where schema_name='testseed'")),
              QStringLiteral("0"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ServerOfTheseTests);
    return RUN_ALL_TESTS();
}
