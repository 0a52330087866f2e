/*
 * Tests the program's start-up against a live test database server. The path runs from choosing
 * the account and update page by the server address, through comparing the stored version with the
 * program's and reading the settings file, to connecting, checking the schema step records and the
 * workstation unit, and finally the splash and sign-in. The StartupTest fixture seeds two units,
 * the version and the address and port settings before each test. Afterwards it closes windows and
 * reconnects the shared test connection, which Main() may leave closed or under the program's own
 * account. The prompt and desktop doubles record each message box and opened page, so cases can
 * assert on text, icon and count.
 */
#include "platform/settings.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdltarvelo.h"
#include "support/doubles.h"
#include "support/settingstext.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using mdlTarvelo::StartResult;
using platform::Settings;
using shell::VersionState;

TEST(ConnectionChoice, OnlyTheExactLoopbackAddressSelectsTheLocalAccount)
{
    struct Case { const char *serverIp; const char *user; const char *host; };
    const Case cases[] = {
        {"127.0.0.1", "root", "127.0.0.1"},
        {"127.0.0.1 ", "wendhaven", "127.0.0.1 "},
        {"localhost", "wendhaven", "localhost"},
        {"", "wendhaven", ""},
        {"192.168.1.10", "wendhaven", "192.168.1.10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serverIp);
        // The address is passed untrimmed, so the second case shows that no trimming happens
        // before the comparison.
        const platform::ConnectionParams p = shell::connectionFor(QString::fromUtf8(c.serverIp));
        EXPECT_EQ(p.user, QString::fromUtf8(c.user));
        EXPECT_EQ(p.host, QString::fromUtf8(c.host));
        EXPECT_EQ(p.port, 3306);
        EXPECT_EQ(p.database, QStringLiteral("hr0910"));
    }
    // The password follows the account: the loopback text gets the local one, and any other text
    // gets the network one.
    EXPECT_EQ(shell::connectionFor(QStringLiteral("127.0.0.1")).password, QStringLiteral("9417"));
    EXPECT_EQ(shell::connectionFor(QStringLiteral("x")).password, QStringLiteral("meadowlarkin"));
}

TEST(UpdatePage, LocalPageForTheLocalAndPrivateServers)
{
    const QString local = Settings::localUpdatePage();
    const QString pub = Settings::publicUpdatePage();
    EXPECT_EQ(shell::updatePageFor(QStringLiteral("127.0.0.1")), local);
    EXPECT_EQ(shell::updatePageFor(Settings::privateServers().at(0)), local);
    EXPECT_EQ(shell::updatePageFor(Settings::privateServers().at(1)), local);
    EXPECT_EQ(shell::updatePageFor(QStringLiteral("127.0.0.1 ")), pub);
    EXPECT_EQ(shell::updatePageFor(QString()), pub);
}

TEST(UpdatePage, NoticeNamesTheProgramsOwnVersionOnThreeLines)
{
    // The notice uses CRLF breaks and puts the version in brackets. It names the public page in
    // quotes even when the page opened is the local one, so for "V6.3" it reads "...Version
    // [V6.3]..." followed by the public page.
    EXPECT_EQ(shell::updateNotice(QStringLiteral("V6.3")),
              QStringLiteral("Software Updated \r\nYou are running Version [V6.3].\r\n"
                             "Latest Update is available at '")
                  + Settings::publicUpdatePage() + QStringLiteral("'."));
}

class StartupTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Exactly two units are seeded, TVM with priority 1 and CRP with priority 2. The unit
        // lookups and the "(2 units)" count in a schema notice depend on these rows.
        db().exec(QStringLiteral("delete from tarvelo.unitmaster"));
        db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name,unit_priority) "
                                 "values ('TVM','HEAD OFFICE',1),('CRP','CORPORATE',2)"));
        // The stored version matches the program's "V6.3", so by default Main() passes the version
        // check.
        setVersion(QVariant(QStringLiteral("V6.3")));
        // With the loopback text and the test server's port, Main() reaches the test server as
        // root.
        Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"),
                           QStringLiteral("127.0.0.1"));
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"), testdb::params().port);
    }
    void TearDown() override
    {
        // Windows are closed so that a later topLevel() lookup cannot find a splash or sign-in
        // left by this test.
        shellbuilders::closeAllWindows();
        // Reconnecting puts the shared connection back under the test account for the next
        // SetUp().
        testdb::connect();
    }

    // An invalid QVariant leaves the table empty (NoRow). A null QString variant inserts a row
    // whose version_code is NULL.
    void setVersion(const QVariant &version)
    {
        db().exec(QStringLiteral("delete from tarvelo.versionmaster"));
        if (version.isValid())
            db().exec(QStringLiteral("insert into tarvelo.versionmaster (pack_code,version_code) values ('hr',?)"),
                      {version});
    }

    // These doubles record what would be shown or opened. Loops clear them between cases so that
    // counts hold per case.
    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
};

TEST_F(StartupTest, VersionStatesFollowTheExactText)
{
    struct Case { QVariant stored; VersionState expected; };
    const Case cases[] = {
        {QVariant(), VersionState::NoRow},
        {QVariant(QMetaType::fromType<QString>()), VersionState::NullVersion},
        {QStringLiteral("V6.3"), VersionState::Same},
        {QStringLiteral("v6.3"), VersionState::Differs},
        {QStringLiteral("V6.3 "), VersionState::Differs},
        {QStringLiteral("V6.4"), VersionState::Differs},
    };
    for (const Case &c : cases) {
        // The first two cases both trace as empty text and are told apart only by their order.
        SCOPED_TRACE(c.stored.toString().toStdString());
        setVersion(c.stored);
        EXPECT_EQ(shell::checkVersion(db(), QStringLiteral("V6.3")), c.expected);
    }
}

TEST_F(StartupTest, LocalStartSetsTheSessionAndTheWorkstationUnit)
{
    Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"), QStringLiteral("CRP"));
    // The last prompt's text is streamed so that an unexpected refusal explains itself.
    ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();
    const auto &s = mdlTarvelo::session();
    EXPECT_EQ(s.AppVersion, QStringLiteral("V6.3"));
    EXPECT_EQ(s.ServerIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.UnitCode, QStringLiteral("CRP"));
    EXPECT_EQ(s.UnitName, QStringLiteral("CORPORATE"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(mdlTarvelo::Conn().singleValue(QStringLiteral("select current_user()"))
                    .startsWith(QStringLiteral("root@")));
}

TEST_F(StartupTest, NetworkAddressUsesTheNetworkAccount)
{
    Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"), QStringLiteral("127.0.0.2"));
    ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();
    EXPECT_TRUE(mdlTarvelo::Conn().singleValue(QStringLiteral("select current_user()"))
                    .startsWith(QStringLiteral("wendhaven@")));
}

// A server named localhost is reached over TCP at the port of the settings, as any other name,
// with the network account that name selects; the client library alone would take its local
// socket, ignoring the port.
TEST_F(StartupTest, ALocalhostServerIsReachedOverTcpAtThePort)
{
    Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"),
                       QStringLiteral("localhost"));
    ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();
    EXPECT_TRUE(mdlTarvelo::Conn().singleValue(QStringLiteral("select current_user()"))
                    .startsWith(QStringLiteral("wendhaven@")));
    // A matching @@port proves the settings' port was used rather than the client library's
    // default socket.
    EXPECT_EQ(mdlTarvelo::Conn().singleValue(QStringLiteral("select @@port")),
              QString::number(testdb::params().port));
    // A connection through a socket is seen as coming from "localhost", one over TCP from an
    // address and its port.
    EXPECT_TRUE(mdlTarvelo::Conn()
                    .singleValue(QStringLiteral("select host from information_schema.processlist "
                                                "where id=connection_id()"))
                    .startsWith(QStringLiteral("127.0.0.1:")));
}

TEST_F(StartupTest, NoVersionRowOrNullVersionStartsWithoutNotice)
{
    // Both the no-row and the NULL-version cases continue silently and open no page.
    for (const QVariant &v : {QVariant(), QVariant(QMetaType::fromType<QString>())}) {
        setVersion(v);
        EXPECT_EQ(mdlTarvelo::Main(), StartResult::Continue);
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
}

TEST_F(StartupTest, DifferingVersionShowsTheNoticeOpensTheUpdatePageAndEnds)
{
    for (const QString &v : {QStringLiteral("v6.3"), QStringLiteral("V6.3 ")}) {
        SCOPED_TRACE(v.toStdString());
        setVersion(v);
        prompts.shown.clear();
        desktop.opened.clear();
        // The unit is cleared first, so a value left by the previous iteration cannot satisfy the
        // emptiness check.
        mdlTarvelo::session().UnitCode.clear();
        EXPECT_EQ(mdlTarvelo::Main(), StartResult::End);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), shell::updateNotice(QStringLiteral("V6.3")));
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
        EXPECT_EQ(desktop.opened, QStringList{Settings::localUpdatePage()});
        EXPECT_TRUE(mdlTarvelo::session().UnitCode.isEmpty());
        // Main() ended on the program's connection, so the test connection is made again before
        // the next case.
        testdb::connect();
    }
}

TEST_F(StartupTest, ConnectionFailuresShowTheServerTextAndEnd)
{
    struct Case { const char *section; const char *key; QVariant value; };
    const Case cases[] = {
        {"Database", "LocalPassword", QStringLiteral("wrong")},
        {"Database", "Port", 1},
        {"ServerIp", "ServerIP", QStringLiteral("")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        prompts.shown.clear();
        Settings::setValue(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value);
        EXPECT_EQ(mdlTarvelo::Main(), StartResult::Refused);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Run-time error"))) << prompts.lastText().toStdString();
        EXPECT_GT(prompts.lastText().size(), QStringLiteral("Run-time error:\n\n").size());
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
        EXPECT_TRUE(desktop.opened.isEmpty());
        // Re-running SetUp restores the address and port and reseeds the tables before the next
        // setting is changed.
        SetUp();
    }
}

namespace {

// An account of the test server that the start-up reaches as its network account (any
// address but 127.0.0.1). The shared connection is the test account's again when it goes.
class NetworkAccount
{
public:
    // The account is created at host '%' so it matches any client address, with select rights on
    // the three schemas and no password until setPassword().
    NetworkAccount()
    {
        platform::Db &db = testdb::connect();
        // Dropping first keeps a leftover account from an aborted run from making the create fail.
        db.exec(QStringLiteral("drop user if exists ") + kAccount);
        db.exec(QStringLiteral("create user ") + kAccount);
        db.exec(QStringLiteral("grant select on tarvelo.* to ") + kAccount);
        db.exec(QStringLiteral("grant select on hr0910.* to ") + kAccount);
        db.exec(QStringLiteral("grant select on accs_21_22.* to ") + kAccount);
    }
    ~NetworkAccount()
    {
        // The shared connection may be logged in as this account, so it is closed before the
        // account is dropped over a fresh test connection.
        platform::Db::shared().close();
        testdb::connect().exec(QStringLiteral("drop user if exists ") + kAccount);
    }
    NetworkAccount(const NetworkAccount &) = delete;
    NetworkAccount &operator=(const NetworkAccount &) = delete;

    // The shared connection is reopened as the test account, the server hashes the text through a
    // bound parameter, and that hash is set with "identified by password".
    void setPassword(const QString &password)
    {
        platform::Db::shared().close();
        platform::Db &db = testdb::connect();
        // The server makes the password's hash from the bound text; the hash is its own hex.
        const QString hash = db.singleValue(QStringLiteral("select password(?)"), {password});
        db.exec(QStringLiteral("alter user %1 identified by password '%2'").arg(kAccount, hash));
    }

    // kUser is the bare name written into the settings, while kAccount adds the host part that the
    // SQL statements need.
    static inline const QString kUser = QStringLiteral("tarvelo_network");

private:
    static inline const QString kAccount = QStringLiteral("'tarvelo_network'@'%'");
};

} // namespace

TEST_F(StartupTest, ASettingThatCannotBeReadIsNamedBeforeTheServerIsTried)
{
    testsupport::writeSettingsFile(testsupport::settingsFileText()
                                   + QStringLiteral(R"(
[Web]
PublicUpdatePage="http://example.org/
[Database]
NetworkPassword=pass\\word
)"));
    // The settings name the test server: a connection tried would open.
    mdlTarvelo::Conn().close();
    EXPECT_EQ(mdlTarvelo::Main(), StartResult::Refused);
    EXPECT_FALSE(mdlTarvelo::Conn().isOpen());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
    const QString text = prompts.lastText();
    // The notice equals settingsNotice() built from the same problems and path, and names each
    // faulty key with its line.
    EXPECT_EQ(text, shell::settingsNotice(Settings::problems(), Settings::filePath()));
    for (const QString &named :
         {Settings::filePath(), QStringLiteral("Web/PublicUpdatePage, on line"),
          QStringLiteral("Database/NetworkPassword, on line"),
          QStringLiteral("The program did not connect to the server.")})
        EXPECT_TRUE(text.contains(named)) << named.toStdString() << "\n" << text.toStdString();
    // contains() is case-sensitive, so the key name "NetworkPassword" does not trip this check,
    // but the password's own text would.
    EXPECT_FALSE(text.contains(QStringLiteral("pass"))) << "no password is shown";
    EXPECT_EQ(shellbuilders::topLevel(QStringLiteral("frmSplash")), nullptr);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(StartupTest, APortThatIsNotANumberIsNamedBeforeTheServerIsTried)
{
    // The number before the note is the test server's: a connection tried with it would open.
    testsupport::writeSettingsFile(
        QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1 ; the private "
                       "server\n")
            .arg(testdb::params().port));
    mdlTarvelo::Conn().close();
    EXPECT_EQ(mdlTarvelo::Main(), StartResult::Refused);
    EXPECT_FALSE(mdlTarvelo::Conn().isOpen());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(prompts.lastText(),
              shell::settingsNotice(Settings::problems(), Settings::filePath()));
    EXPECT_TRUE(prompts.lastText().contains(
        QStringLiteral("Database/Port, on line 5, is not a port number. Write the server's port "
                       "as a number from 1 to 65535 alone after the = (Port=3306)")))
        << prompts.lastText().toStdString();
    EXPECT_EQ(shellbuilders::topLevel(QStringLiteral("frmSplash")), nullptr);
}

TEST_F(StartupTest, ALastUserNameThatCannotBeReadLeavesTheSignInsBoxEmpty)
{
    const char *lines[] = {
        R"(AUser=OFFICE\\clerk)", // earlier versions' writing of OFFICE\clerk
        R"(AUser=the \"clerk\")",
        R"(AUser="never closed)",
    };
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        shellbuilders::closeAllWindows();
        prompts.shown.clear();
        testsupport::writeSettingsFile(
            QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1\n\n[Login]\n%2\n")
                .arg(QString::number(testdb::params().port), QString::fromUtf8(line)));
        ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();
        EXPECT_TRUE(prompts.shown.empty());

        QPointer<frmSplash> splash =
            shellbuilders::topLevelOf<frmSplash>(QStringLiteral("frmSplash"));
        ASSERT_TRUE(splash);
        // Calling the tick handler kTicks times by hand drives the splash to the sign-in without
        // an event loop.
        for (int tick = 0; tick < frmSplash::kTicks; ++tick)
            splash->Timer1_Timer();
        QWidget *login = shellbuilders::topLevel(QStringLiteral("frmLogin"));
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->findChild<QLineEdit *>(QStringLiteral("TxtUserName"))->text(), QString());
    }
}

TEST_F(StartupTest, ANetworkPasswordReachesTheServerAsItIsWritten)
{
    struct Case
    {
        const char *line; // under [Database]
        const char *password;
    };
    const Case cases[] = {
        {R"(NetworkPassword=a,b;c"d\e#f g)", R"(a,b;c"d\e#f g)"},
        {R"(NetworkPassword = " a;b\c, "  )", R"( a;b\c, )"},
        {R"(NetworkPassword=""quoted"")", R"("quoted")"},
    };
    NetworkAccount account;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        prompts.shown.clear();
        // The server password is set first, so the settings' text is the only thing that can make
        // the connection fail.
        account.setPassword(QString::fromUtf8(c.password));
        testsupport::writeSettingsFile(
            QStringLiteral("[ServerIp]\nServerIP=127.0.0.2\n\n[Database]\nPort=%1\n"
                           "NetworkUser=%2\n%3\n")
                .arg(QString::number(testdb::params().port), NetworkAccount::kUser,
                     QString::fromUtf8(c.line)));
        ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();
        EXPECT_TRUE(mdlTarvelo::Conn()
                        .singleValue(QStringLiteral("select current_user()"))
                        .startsWith(NetworkAccount::kUser + QLatin1Char('@')));
        // Closing windows keeps this start's splash from running on into the next case.
        shellbuilders::closeAllWindows();
    }
}

TEST_F(StartupTest, MissingVersionTableIsARunTimeError)
{
    // Without versionmaster, the version query fails, and the refusal must name the table.
    db().exec(QStringLiteral("rename table tarvelo.versionmaster to tarvelo.versionmaster_gone"));
    const StartResult r = mdlTarvelo::Main();
    // The table is renamed back over a fresh test connection, since Main() changed the shared one,
    // before anything is asserted.
    testdb::connect().exec(QStringLiteral("rename table tarvelo.versionmaster_gone to tarvelo.versionmaster"));
    EXPECT_EQ(r, StartResult::Refused);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("versionmaster")));
}

TEST_F(StartupTest, UnknownWorkstationUnitIsReportedAndEnds)
{
    Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"), QStringLiteral("NOPE"));
    EXPECT_EQ(mdlTarvelo::Main(), StartResult::Refused);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("NOPE")));
}

TEST_F(StartupTest, TheSplashShowsTheTitleForTwentyTicksThenTheSignIn)
{
    Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"),
                       QStringLiteral("TVM"));
    Settings::setLastUser(QStringLiteral("CLERK"));
    ASSERT_EQ(mdlTarvelo::Main(), StartResult::Continue) << prompts.lastText().toStdString();

    QPointer<frmSplash> splash = shellbuilders::topLevelOf<frmSplash>(QStringLiteral("frmSplash"));
    ASSERT_TRUE(splash);
    const auto *title = splash->findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_EQ(title->text(), QStringLiteral("Velmarquetide"));
    EXPECT_EQ(title->font().pointSize(), 24);
    EXPECT_TRUE(title->font().bold());
    const auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_TRUE(timer->isActive());

    // Starting at 1 makes kTicks-1 calls, so the sign-in must still be absent until the final
    // tick.
    for (int tick = 1; tick < frmSplash::kTicks; ++tick)
        splash->Timer1_Timer();
    EXPECT_EQ(shellbuilders::topLevel(QStringLiteral("frmLogin")), nullptr);
    splash->Timer1_Timer();
    QWidget *login = shellbuilders::topLevel(QStringLiteral("frmLogin"));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->findChild<QLineEdit *>(QStringLiteral("TxtUserName"))->text(),
              QStringLiteral("CLERK"));
    // Running deferred deletions lets the QPointer show the splash was deleted, not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash) << "the splash is unloaded";
}

// Each case edits the step table, so it is reset after each test as well as inside the loops.
class SchemaStepsTest : public StartupTest
{
protected:
    void TearDown() override
    {
        StartupTest::TearDown();
        testdb::reset({QStringLiteral("hr0910.hr_schema_step")});
    }
};

TEST_F(SchemaStepsTest, TheDatabasesStepsAreComparedWithThoseOfTheBuild)
{
    using dbstate::SchemaState;
    struct Case
    {
        const char *name;
        const char *change; // run on the test database before the check
        const char *undo;
        int buildSteps;
        SchemaState state;
        QList<int> missing;
        bool current;
    };
    const Case cases[] = {
        {"every step", "", "", dbstate::kSchemaSteps, SchemaState::Installed, {}, true},
        {"a build of one more step", "", "", dbstate::kSchemaSteps + 1, SchemaState::Installed,
         {dbstate::kSchemaSteps + 1}, false},
        {"its first step missing", "delete from hr0910.hr_schema_step where step_no=1", "",
         dbstate::kSchemaSteps, SchemaState::Installed, {1}, false},
        {"a step of a newer build",
         "insert into hr0910.hr_schema_step values (99, '0099-later.sql', now())", "",
         dbstate::kSchemaSteps, SchemaState::Installed, {}, false},
        {"an install that ended", "update hr0910.hr_schema_step set step_name='install-ended' "
         "where step_no=0", "", dbstate::kSchemaSteps, SchemaState::Installed, {}, true},
        {"an install that did not end", "update hr0910.hr_schema_step set "
         "step_name='install-begun' where step_no=0", "", dbstate::kSchemaSteps,
         SchemaState::Begun, {}, false},
        // Made by a build that recorded its steps but not its install: whole all the same.
        {"steps without an install record", "delete from hr0910.hr_schema_step where step_no=0",
         "", dbstate::kSchemaSteps, SchemaState::Unrecorded, {}, true},
        // The table of the first step is there, and no record of it: no earlier build made it.
        {"no table of steps", "rename table hr0910.hr_schema_step to hr0910.hr_schema_step_gone",
         "rename table hr0910.hr_schema_step_gone to hr0910.hr_schema_step", dbstate::kSchemaSteps,
         SchemaState::Some, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_schema_step")});
        // An empty change or undo string is skipped by testing its first character.
        if (*c.change)
            db().exec(QString::fromUtf8(c.change));
        const dbstate::SchemaCheck check = dbstate::checkSchema(db(), c.buildSteps);
        // The undo runs straight after the check, so a renamed table is back before any assertion
        // can stop the loop.
        if (*c.undo)
            db().exec(QString::fromUtf8(c.undo));
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.current(), c.current);
        // Every case must still find all of the program's schemas present.
        EXPECT_EQ(check.present, dbstate::kSchemas);
    }
}

// The test server is the checkout's private server, whose database only scripts/db works on:
// what is not whole there, a reset or demo makes whole again.
#define PRIVATE_SERVER_MEND                                                                        \
    "A scripts/db command that stopped on its way (a reset or demo, say) leaves it so: "         \
    "scripts/db reset empties it (nothing it holds is kept) and installs the schemas again "    \
    "with their seed rows, scripts/db demo with the demo organisation too."

TEST_F(SchemaStepsTest, ADatabaseOfAnEarlierVersionEndsTheStartBeforeTheSignIn)
{
    struct Case
    {
        const char *change;
        const char *undo;
        const char *says;
    };
    const Case cases[] = {
        // The step tables' record lost: no earlier build made the table of a step. It is kept
        // out of the program's schemas, where it would be a table this program never makes.
        {"rename table hr0910.hr_schema_step to testseed.hr_schema_step_gone",
         "rename table testseed.hr_schema_step_gone to hr0910.hr_schema_step",
         "The server 127.0.0.1 holds the schemas tarvelo, hr0910 and accs_21_22 with every "
         "table of the builds of this program and hr0910.hr_sal_run of its upgrade steps, but no "
         "record of an install nor of those steps: it is no database of an earlier build, which "
         "made no table of a step.\n\n" PRIVATE_SERVER_MEND " Nothing was written."},
        {"delete from hr0910.hr_schema_step", "", "it is no database of an earlier build"},
        {"delete from hr0910.hr_schema_step where step_no=1", "",
         "The database on the server 127.0.0.1 lacks upgrade step 1 of this build.\n\n"
         "scripts/db upgrade --host 127.0.0.1 --port %1 --user ACCOUNT (ACCOUNT being the "
         "administrator's account on the server) applies it. Nothing was written."},
        {"insert into hr0910.hr_schema_step values (99, '0099-later.sql', now())", "",
         "The database on the server 127.0.0.1 has upgrade step 99, which this build does not "
         "have: a newer build brought it up to date.\n\nEvery workstation and checkout works "
         "with the one build: bring this one up to date. Nothing was written."},
        // The units of this database were entered after the install began: no undo may
        // remove them.
        {"update hr0910.hr_schema_step set step_name='install-begun' where step_no=0", "",
         "The server 127.0.0.1 holds an install of the schemas that began and did not end, and "
         "an organisation's rows were entered there since (2 units).\n\n" PRIVATE_SERVER_MEND},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        prompts.shown.clear();
        mdlTarvelo::session().UnitCode.clear();
        db().exec(QString::fromUtf8(c.change));
        const StartResult result = mdlTarvelo::Main();
        if (*c.undo)
            testdb::connect().exec(QString::fromUtf8(c.undo));
        // The reset runs before the assertions, so an ASSERT that stops the loop still leaves a
        // whole step table.
        testdb::reset({QStringLiteral("hr0910.hr_schema_step")});
        EXPECT_EQ(result, StartResult::Refused);
        ASSERT_EQ(prompts.shown.size(), 1u);
        // The expected upgrade command carries the test server's port, so %1 is replaced with it.
        const QString says = QString::fromUtf8(c.says).replace(
            QStringLiteral("%1"), QString::number(testdb::params().port));
        EXPECT_TRUE(prompts.lastText().contains(says)) << prompts.lastText().toStdString();
        EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("127.0.0.1")));
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
        EXPECT_EQ(shellbuilders::topLevel(QStringLiteral("frmSplash")), nullptr);
        EXPECT_TRUE(mdlTarvelo::session().UnitCode.isEmpty());
    }
}

// The administrator's command holds the lock, on the connection that does its work, for as long
// as it works on the database.
TEST_F(SchemaStepsTest, ADatabaseThatScriptsDbWorksOnEndsTheStartUntilItHasEnded)
{
    // A separate connection stands in for the administrator's command. get_lock with timeout 0
    // returns "1" only when it takes the lock at once.
    platform::Db scriptsDb(QStringLiteral("scripts-db"));
    scriptsDb.open(testdb::params());
    ASSERT_EQ(scriptsDb.singleValue(QStringLiteral("select get_lock(?, 0)"),
                                    {dbstate::kSchemaWorkLock}),
              QStringLiteral("1"));
    EXPECT_EQ(dbstate::checkSchema(db()).state, dbstate::SchemaState::Working);
    // The command's own connection, which holds the lock, sees no other work.
    EXPECT_EQ(dbstate::checkSchema(scriptsDb).state, dbstate::SchemaState::Installed);
    // While the lock is held, Main() refuses with a prompt asking to start again later, and shows
    // no splash.
    EXPECT_EQ(mdlTarvelo::Main(), StartResult::Refused);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().startsWith(
        QStringLiteral("A scripts/db command (start, reset or demo, an install or its undo, an "
                       "upgrade, or a new unit or company) is working on the database on the "
                       "server 127.0.0.1 now.\n\nStart again once it has ended. Nothing was "
                       "written.")))
        << prompts.lastText().toStdString();
    EXPECT_EQ(shellbuilders::topLevel(QStringLiteral("frmSplash")), nullptr);

    // Once the lock is released, the same check sees the database as current again.
    scriptsDb.singleValue(QStringLiteral("select release_lock(?)"), {dbstate::kSchemaWorkLock});
    prompts.shown.clear();
    EXPECT_TRUE(dbstate::checkSchema(db()).current());
}

TEST(SchemaSteps, TheBuildKnowsEveryStepOfItsUpgradeFolder)
{
    const QStringList files = QDir(QStringLiteral(TARVELO_SOURCE_DIR "/db/upgrade"))
                                  .entryList({QStringLiteral("*.sql")}, QDir::Files);
    EXPECT_EQ(files.size(), dbstate::kSchemaSteps) << files.join(QLatin1Char(' ')).toStdString();
}
