#include "scriptserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The passwords an administrator's command is given are held in memory alone: no file that the
// command creates or changes holds one. The command runs with its home, temporary folder and
// the XDG folders in a folder of its own and works in another; afterwards every file created
// or changed meanwhile is read for either password, wherever a command could write one: there,
// in the machine's temporary folders (/tmp, /var/tmp, /dev/shm, this process's TMPDIR), in the
// home of this process and of its user's account, in the checkout, beside the program and in
// the server's folder. The server's data directory is left out: the tables hold the
// administrator's password as the sign-in reads it, and they are the server's files, not the
// command's. The server's error log is read, since the command's connections may have the
// server write to it.

namespace {

using namespace scriptserver;

const QString kAccount = QStringLiteral("tarvelo_files");
// Found nowhere else, so that a file holding one holds it for this test.
const QByteArray kAccountPassword = "Kv8-account-Qz3-answer";
const QByteArray kAdminPassword = "Wm5-chief-Jx7-answer";

timespec now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

bool notBefore(const timespec &t, const timespec &since)
{
    return t.tv_sec > since.tv_sec || (t.tv_sec == since.tv_sec && t.tv_nsec >= since.tv_nsec);
}

// The regular files under FOLDER created or changed since SINCE (a file's change time moves
// with both), but none under SKIPPED.
QStringList changedFiles(const QString &folder, const timespec &since, const QString &skipped)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(skipped + QLatin1Char('/')))
            continue;
        struct stat s;
        if (lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISREG(s.st_mode)
            && notBefore(s.st_ctim, since))
            files << QDir::cleanPath(path);
    }
    return files;
}

// Whether the file holds the text, as UTF-8 or as UTF-16. Read in pieces that overlap by the
// text's length, so that a large file is never held whole.
bool fileHolds(const QString &path, const QByteArray &text)
{
    const QString wide = QString::fromUtf8(text);
    const QByteArray utf16(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray piece = tail + file.read(1 << 20);
        if (piece.contains(text) || piece.contains(utf16))
            return true;
        tail = piece.right(utf16.size());
    }
    return false;
}

// Every folder a command could write a file to, as this process finds them.
QStringList placesACommandCouldWrite(const QString &ownFolders)
{
    QStringList places{ownFolders,
                       QStringLiteral("/tmp"),
                       QStringLiteral("/var/tmp"),
                       QStringLiteral("/dev/shm"),
                       QDir::tempPath(),
                       QDir::homePath(),
                       kRoot,
                       QFileInfo(QStringLiteral(TARVELO_ADMIN_TOOL)).absolutePath(),
                       serverDir().path()};
    // The account's own home, which a program may find without HOME.
    if (const passwd *account = getpwuid(getuid()))
        places << QFile::decodeName(account->pw_dir);
    for (QString &place : places)
        place = QDir::cleanPath(place);
    places.removeDuplicates();
    return places;
}

class PasswordFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_own.isValid());
        for (const char *sub :
             {"home", "tmp", "config", "data", "cache", "state", "runtime", "work"})
            ASSERT_TRUE(QDir(m_own.path()).mkpath(QString::fromLatin1(sub)));
        // As the system makes it: the owner's alone.
        QFile::setPermissions(m_own.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override { dropAccount(kAccount); }

    // The file system's clock may lag the system's by a tick: a second early misses none.
    static timespec aSecondAgo()
    {
        timespec since = now();
        since.tv_sec -= 1;
        return since;
    }

    QString own(const char *sub) const { return m_own.filePath(QString::fromLatin1(sub)); }

    // The administrator's program with the arguments and INPUT on its standard input, in its
    // own folders; the files it created or changed that hold a password, a line each with the
    // password's name.
    std::string passwordsInFiles(const QStringList &arguments, const QByteArray &input)
    {
        const Environment environment{
            {QStringLiteral("HOME"), own("home")},
            {QStringLiteral("TMPDIR"), own("tmp")},
            {QStringLiteral("XDG_CONFIG_HOME"), own("config")},
            {QStringLiteral("XDG_DATA_HOME"), own("data")},
            {QStringLiteral("XDG_CACHE_HOME"), own("cache")},
            {QStringLiteral("XDG_STATE_HOME"), own("state")},
            {QStringLiteral("XDG_RUNTIME_DIR"), own("runtime")},
        };
        QStringList words{QStringLiteral("exec"), QStringLiteral(TARVELO_ADMIN_TOOL)};
        for (const QString &argument : arguments)
            words << QLatin1Char('\'') + argument + QLatin1Char('\'');
        const timespec since = aSecondAgo();
        const Outcome run =
            runInFolder(own("work"), words.join(QLatin1Char(' ')), input, environment);
        EXPECT_EQ(run.code, 0) << run.all().toStdString();
        return passwordsWrittenSince(since);
    }

    // The files created or changed since SINCE wherever a command could write that hold a
    // password, a line each with the password's name.
    std::string passwordsWrittenSince(const timespec &since) const
    {
        const QString data = QDir::cleanPath(serverDir().path() + QStringLiteral("/data"));
        QSet<QString> files;
        for (const QString &folder : placesACommandCouldWrite(m_own.path())) {
            for (const QString &file : changedFiles(folder, since, data))
                files.insert(file);
        }
        QStringList found;
        for (const QString &file : files) {
            if (fileHolds(file, kAccountPassword))
                found << file + QStringLiteral(": the account's password");
            if (fileHolds(file, kAdminPassword))
                found << file + QStringLiteral(": the administrator's password");
        }
        found.sort();
        return found.join(QLatin1Char('\n')).toStdString();
    }

private:
    QTemporaryDir m_own;
};

} // namespace

TEST_F(PasswordFilesTest, NoFileACommandWritesHoldsAPasswordItWasGiven)
{
    dropTheSchemas();
    makeReadmeAccount(kAccount, QString::fromUtf8(kAccountPassword));
    const QStringList server = serverOptions(kAccount);
    EXPECT_EQ(passwordsInFiles(QStringList{QStringLiteral("install")} + server
                                   + firstOrganisation(),
                               kAccountPassword + '\n' + kAdminPassword + '\n'),
              "");
    EXPECT_EQ(passwordsInFiles(QStringList{QStringLiteral("upgrade")} + server,
                               kAccountPassword + '\n'),
              "");
}

// The search finds a password in a file written in any of the places a command could write to,
// as this machine has them.
TEST_F(PasswordFilesTest, APasswordWrittenWhereACommandCouldWriteIsFound)
{
    const QString places[] = {
        QStringLiteral("/tmp"),
        QStringLiteral("/var/tmp"),
        QStringLiteral("/dev/shm"),
        QDir::tempPath(),
        QDir::homePath(),
        QFileInfo(QStringLiteral(TARVELO_ADMIN_TOOL)).absolutePath(),
        own("home"),
        own("tmp"),
        own("config"),
        own("work"),
    };
    const timespec since = aSecondAgo();
    QStringList expected;
    std::vector<std::unique_ptr<QTemporaryFile>> written;
    for (const QString &place : places) {
        if (!QFileInfo(place).isWritable())
            continue;
        auto file = std::make_unique<QTemporaryFile>(place + QStringLiteral("/tarvelo-XXXXXX"));
        ASSERT_TRUE(file->open()) << place.toStdString();
        file->write("answer: " + kAdminPassword + '\n');
        file->flush();
        expected << QDir::cleanPath(file->fileName())
                        + QStringLiteral(": the administrator's password");
        written.push_back(std::move(file));
    }
    expected.sort();
    expected.removeDuplicates();
    EXPECT_EQ(passwordsWrittenSince(since), expected.join(QLatin1Char('\n')).toStdString());
}
