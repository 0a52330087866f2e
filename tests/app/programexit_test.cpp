#include "platform/settings.h"
#include "support/clerk.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/xserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <chrono>
#include <functional>

using platform::Settings;
using testsupport::clerk::keyMeanwhile;
namespace xserver = testsupport::xserver;

namespace {

// The account the program reaches the test server with; the server's log names its sessions.
const QString kAccount = QStringLiteral("tarvelo_leaving");
const QString kAccountAt = QStringLiteral("'tarvelo_leaving'@'%'");
// The sign-in's title, told apart from the title of the program's messages.
const QString kOrganisation = QStringLiteral("Leaving Organisation");
const QString kMessageTitle = QStringLiteral("Tarvelo");

// The window of the program, not one of these tests, that has the keyboard once a window whose
// title begins with `title` has it.
std::uint32_t programWindow(const QString &title)
{
    std::uint32_t found = 0;
    const bool came = QTest::qWaitFor(
        [&] {
            const std::uint32_t window = xserver::keyboardWindow();
            for (QWindow *own : QGuiApplication::allWindows()) {
                if (own->handle() && own->winId() == window)
                    return false;
            }
            if (!xserver::titleOf(window).startsWith(title))
                return false;
            found = window;
            return true;
        },
        30000);
    EXPECT_TRUE(came) << "no window of the program titled \"" << title.toStdString()
                      << "\" took the keyboard";
    return found;
}

// Letters typed in the program's window with the keyboard.
void type(const QString &letters)
{
    for (const QChar c : letters)
        keyMeanwhile(Qt::Key_A + (c.toLower().unicode() - u'a'),
                     c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

// The clerk signs in (his name remembered, the focus in the password) and confirms the first
// company, up to the question that asks whether to change to it.
void signInAndChooseTheCompany()
{
    ASSERT_NE(programWindow(kOrganisation), 0u);
    type(QStringLiteral("pass"));
    keyMeanwhile(Qt::Key_Return);
    ASSERT_NE(programWindow(QStringLiteral("Change Company")), 0u);
    keyMeanwhile(Qt::Key_Return);
    ASSERT_NE(programWindow(kMessageTitle), 0u);
}

} // namespace

// The program itself, started as the clerk starts it on the lane's display, with settings that
// name the test server, and ended each way the clerk ends it: the server hears the program
// leave and never logs the connection as lost.
class ProgramExitTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shellbuilders::addFirstOrganisation();
        db().exec(QStringLiteral("drop user if exists ") + kAccountAt);
        db().exec(QStringLiteral("create user ") + kAccountAt);
        db().exec(QStringLiteral("grant all privileges on tarvelo.* to ") + kAccountAt);
        db().exec(QStringLiteral("grant all privileges on hr0910.* to ") + kAccountAt);
        db().exec(QStringLiteral("grant select on accs_21_22.* to ") + kAccountAt);

        // Any address but 127.0.0.1 takes the network account.
        Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"),
                           QStringLiteral("127.0.0.2"));
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"),
                           testdb::params().port);
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("NetworkUser"), kAccount);
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("NetworkPassword"),
                           QString());
        Settings::setValue(QStringLiteral("Organisation"), QStringLiteral("Name"),
                           kOrganisation);
        Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"),
                           QStringLiteral("TVM"));
        Settings::setLastUser(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        testdb::connect().exec(QStringLiteral("drop user if exists ") + kAccountAt);
    }

    // The lines of the server's log about the account's connections that it lost, written
    // while the program ran, started with `arguments`, and until the server ended its last
    // session.
    QStringList lostConnections(int exitCode, const std::function<void()> &clerk,
                                const QStringList &arguments = {})
    {
        const QString log = db().singleValue(QStringLiteral("select @@log_error"));
        QFile file(log);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the server's log " << log.toStdString();
        file.seek(file.size());

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TARVELO_EXECUTABLE), arguments);
        EXPECT_TRUE(program.waitForStarted());
        clerk();
        const bool ended = program.waitForFinished(30000);
        EXPECT_TRUE(ended) << "the program did not end";
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), exitCode);

        // The server writes a lost connection to its log before it ends the session.
        QDeadlineTimer deadline(std::chrono::seconds(30));
        while (db().singleValue(QStringLiteral("select count(*) from "
                                               "information_schema.processlist where user=?"),
                                {kAccount})
                   != QStringLiteral("0")
               && !deadline.hasExpired())
            QThread::msleep(5);

        QStringList lost;
        const QString account = QStringLiteral("user: '%1'").arg(kAccount);
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral("Aborted connection")) && line.contains(account))
                lost << line;
        }
        return lost;
    }
};

TEST_F(ProgramExitTest, EveryWayOutClosesTheConnection)
{
    // The server logs a connection that a client drops without closing it.
    ASSERT_GE(db().singleValue(QStringLiteral("select @@log_warnings")).toInt(), 2);

    struct Case
    {
        const char *what;
        std::function<void()> before; // settings of the case
        std::function<void()> clerk;
        int exitCode;
    };
    const Case cases[] = {
        {"a start refused before the sign-in",
         [] {
             Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"),
                                QStringLiteral("NOPE"));
         },
         [] {
             ASSERT_NE(programWindow(kMessageTitle), 0u);
             keyMeanwhile(Qt::Key_Return);
         },
         1},
        {"Exit of the sign-in", [] {},
         [] {
             ASSERT_NE(programWindow(kOrganisation), 0u);
             keyMeanwhile(Qt::Key_X, Qt::AltModifier);
         },
         0},
        {"Cancel to the company choice's question", [] {},
         [] {
             signInAndChooseTheCompany();
             keyMeanwhile(Qt::Key_Escape);
         },
         0},
        {"the main window closed", [] {},
         [] {
             signInAndChooseTheCompany();
             keyMeanwhile(Qt::Key_Return);
             const std::uint32_t mainWindow = programWindow(QStringLiteral("Velmarquetide"));
             ASSERT_NE(mainWindow, 0u);
             xserver::askToClose(mainWindow);
         },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.before();
        EXPECT_EQ(lostConnections(c.exitCode, c.clerk), QStringList());
    }
}

// The same program started as the clerk starts it, there to ask for the sign-in.
using ProgramStartTest = ProgramExitTest;

// The pictures of the windows are a program of their own (tarvelo-screenshots), which signs in
// without the sign-in: the clerks' program given their folder as it once took it still asks for
// the sign-in, takes no picture, and ends with Exit of the sign-in.
TEST_F(ProgramStartTest, TheOptionOfThePicturesStillAsksForTheSignIn)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    const auto clerk = [&] {
        ASSERT_NE(programWindow(kOrganisation), 0u);
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the program took pictures";
        keyMeanwhile(Qt::Key_X, Qt::AltModifier);
    };
    EXPECT_EQ(lostConnections(0, clerk, {QStringLiteral("--screenshots"), folder}),
              QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the program took pictures";
}
