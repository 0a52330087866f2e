#include "dbstate/privatemark.h"
#include "platform/settings.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

using platform::Settings;

namespace {

// The mark of scripts/db put aside while it lives, as on a server that scripts/db did not make.
class MarkAside
{
public:
    explicit MarkAside(const QString &mark)
        : m_mark(mark)
    {
        EXPECT_TRUE(QFile::rename(m_mark, aside())) << m_mark.toStdString();
    }
    ~MarkAside() { EXPECT_TRUE(QFile::rename(aside(), m_mark)) << m_mark.toStdString(); }
    MarkAside(const MarkAside &) = delete;
    MarkAside &operator=(const MarkAside &) = delete;

private:
    QString aside() const { return m_mark + QStringLiteral(".aside"); }
    QString m_mark;
};

struct PicturesRun
{
    int exitCode = -1;
    QString said;
    QStringList pictures;
};

} // namespace

// The pictures' program, which signs in as user 1 without the sign-in, started as
// scripts/screenshots starts it, with the settings naming the test server (which scripts/db
// made and marked) as the local server.
class ScreenshotsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shellbuilders::addFirstOrganisation();
        const platform::ConnectionParams server = testdb::params();
        Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"), server.host);
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"), server.port);
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("LocalUser"), server.user);
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("LocalPassword"),
                           server.password);
        Settings::setValue(QStringLiteral("Workstation"), QStringLiteral("Unit"),
                           QStringLiteral("TVM"));
    }

    // The program run for the pictures of the windows named (none of which is there, so only
    // the start's own pictures are taken), and what it said and took.
    static PicturesRun takePictures()
    {
        const QTemporaryDir dir;
        EXPECT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QProcess program;
        program.start(QStringLiteral(TARVELO_SCREENSHOTS_EXECUTABLE),
                      {folder, QStringLiteral("NoSuchWindow")});
        EXPECT_TRUE(program.waitForStarted());
        const bool ended = program.waitForFinished(120000);
        EXPECT_TRUE(ended) << "the pictures' program did not end";
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        PicturesRun run;
        run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.said = QString::fromUtf8(program.readAllStandardError());
        run.pictures = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        return run;
    }

    QString markFile()
    {
        return QDir(dbstate::dataFolderOf(db())).filePath(dbstate::kPrivateServerMark);
    }
};

TEST_F(ScreenshotsTest, ThePicturesAreTakenOnThePrivateServerThatScriptsDbMarked)
{
    ASSERT_TRUE(QFile::exists(markFile()));
    const PicturesRun run = takePictures();
    EXPECT_EQ(run.exitCode, 0) << run.said.toStdString();
    EXPECT_TRUE(run.pictures.contains(QStringLiteral("frmMain-view.png")))
        << run.pictures.join(QLatin1Char(' ')).toStdString();
}

// Settings that name another server are refused before it is reached, and a server without the
// mark once reached: the program names the server and the private server to take instead,
// opens no window and signs in to nothing.
TEST_F(ScreenshotsTest, AServerOtherThanTheMarkedPrivateServerOfThisMachineIsRefused)
{
    const QString port = QString::number(testdb::params().port);
    const QString dataFolder = dbstate::dataFolderOf(db());
    struct Case
    {
        const char *what;
        QString server;
        bool markAside;
        QStringList named;
    };
    const Case cases[] = {
        {"another machine's address", QStringLiteral("192.0.2.10"), false,
         {QStringLiteral("\"192.0.2.10\""), QStringLiteral("not one on this machine")}},
        {"another machine's name", QStringLiteral("hr-server.example.org"), false,
         {QStringLiteral("\"hr-server.example.org\""), QStringLiteral("not one on this machine")}},
        {"no server", QString(), false, {QStringLiteral("\"\""), QStringLiteral("ServerIP")}},
        {"this machine's server without the mark", QStringLiteral("127.0.0.1"), true,
         {QStringLiteral("127.0.0.1:") + port, dataFolder,
          QStringLiteral("holds no mark tarvelo-private-server")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"), c.server);
        std::optional<MarkAside> aside;
        if (c.markAside)
            aside.emplace(markFile());
        const PicturesRun run = takePictures();
        EXPECT_EQ(run.exitCode, 1);
        for (const QString &words : c.named)
            EXPECT_TRUE(run.said.contains(words)) << run.said.toStdString();
        EXPECT_TRUE(run.said.contains(QStringLiteral("Nothing was signed in to and no window "
                                                     "was opened.")))
            << run.said.toStdString();
        EXPECT_TRUE(run.said.contains(QStringLiteral("scripts/screenshots")))
            << run.said.toStdString();
        EXPECT_EQ(run.pictures, QStringList());
    }
}
