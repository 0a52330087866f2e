#include "scriptserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The passwords an administrator's command is given are held in memory alone: no file that the
// command creates or changes holds one. The command runs with its home, temporary folder and
// the XDG folders in a folder of its own and works in another; afterwards every file created
// or changed meanwhile there, in the system's temporary folder and in the server's folder is
// read for either password. The server's data directory is left out: the tables hold the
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

    // The administrator's program with the arguments and INPUT on its standard input, in its
    // own folders; the files it created or changed that hold a password, a line each with the
    // password's name.
    std::string passwordsInFiles(const QStringList &arguments, const QByteArray &input)
    {
        const Environment environment{
            {QStringLiteral("HOME"), m_own.filePath(QStringLiteral("home"))},
            {QStringLiteral("TMPDIR"), m_own.filePath(QStringLiteral("tmp"))},
            {QStringLiteral("XDG_CONFIG_HOME"), m_own.filePath(QStringLiteral("config"))},
            {QStringLiteral("XDG_DATA_HOME"), m_own.filePath(QStringLiteral("data"))},
            {QStringLiteral("XDG_CACHE_HOME"), m_own.filePath(QStringLiteral("cache"))},
            {QStringLiteral("XDG_STATE_HOME"), m_own.filePath(QStringLiteral("state"))},
            {QStringLiteral("XDG_RUNTIME_DIR"), m_own.filePath(QStringLiteral("runtime"))},
        };
        QStringList words{QStringLiteral("exec"), QStringLiteral(TARVELO_ADMIN_TOOL)};
        for (const QString &argument : arguments)
            words << QLatin1Char('\'') + argument + QLatin1Char('\'');
        // The file system's clock may lag the system's by a tick: a second early misses none.
        timespec since = now();
        since.tv_sec -= 1;
        const Outcome run = runInFolder(m_own.filePath(QStringLiteral("work")),
                                        words.join(QLatin1Char(' ')), input, environment);
        EXPECT_EQ(run.code, 0) << run.all().toStdString();

        const QString data = QDir::cleanPath(serverDir().path() + QStringLiteral("/data"));
        QSet<QString> files;
        for (const QString &folder :
             {m_own.path(), QStringLiteral("/tmp"), QDir::tempPath(), serverDir().path()}) {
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
