#include "scriptserver.h"

#include "platform/db.h"
#include "shell/signin.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include <signal.h>

// Passwords that only careful handling keeps whole, given every way scripts/db takes them: the
// account's password at the terminal and on standard input, and the password of the program's
// administrator at the terminal (twice) and on standard input. The account is made on the
// server with its password and the command must sign in with it; the administrator must sign
// in to the program with his. Bytes that no password can hold are refused before the server is
// asked, and the terminal echoes again however a prompt ends.

namespace {

using namespace scriptserver;
using namespace std::literals;

const QString kAccount = QStringLiteral("tarvelo_pw");

// Each as the characters it is made of: "a\nb" is four characters, "\\" two.
const char *const kPasswords[] = {
    R"(a\nb)", R"(\\)", "x#y;z", R"(it's "q")", "two  words", "pässwörd € ünï",
};

QStringList installOptions()
{
    return serverOptions(kAccount) + firstOrganisation();
}

QString commandLine(const QString &command, const QStringList &options)
{
    QStringList words{kScript, command};
    for (const QString &option : options)
        words << QLatin1Char('\'') + option + QLatin1Char('\'');
    return words.join(QLatin1Char(' '));
}

const QByteArray kAccountPrompt = "Password of tarvelo_pw at 127.0.0.1: ";

const char *const kShellLines = R"sh(ulimit -c 0
set -m
trap : INT QUIT
said() { echo "ended $1, $(stty -a | tr ' ;' '\n\n' | grep -x -- '-\?echo')"; }
sh -c 'echo "command $$"; exec "$@"' sh COMMAND
said $?
if jobs %% >/dev/null 2>&1; then
    read -r what
    if [ "$what" = fg ]; then
        fg >/dev/null
    else
        kill "$what" %%
        read -r _
        wait %%
    fi
    said $?
fi
)sh";

// Bash with job control, as at the administrator's own shell, at a terminal of its own
// (script(1)): it runs an upgrade that asks for the account's password at the terminal, then
// says how the command ended and whether the terminal echoes what is typed, as stty -a shows
// it ("ended 0, echo"). A command stopped meanwhile waits for a line typed at the shell: "fg"
// brings it back, a signal's option ("-TERM") is given to kill with the job, as the
// administrator would end it, and the shell waits for the job once a line more is typed; it
// says again how the command ended. Nothing of the shell puts the terminal's settings back in
// between.
class Terminal
{
public:
    Terminal()
    {
        EXPECT_TRUE(m_lines.open());
        QStringList command{QStringLiteral(TARVELO_ADMIN_TOOL), QStringLiteral("upgrade")};
        command << serverOptions(kAccount);
        m_lines.write(QByteArray(kShellLines).replace("COMMAND", command.join(' ').toUtf8()));
        m_lines.close();
        startFresh(m_terminal, QStringLiteral("script"),
                   {QStringLiteral("-qec"), QStringLiteral("bash ") + m_lines.fileName(),
                    QStringLiteral("/dev/null")});
    }
    // A terminal still open after a failed test is hung up: its command ends.
    ~Terminal()
    {
        if (m_terminal.state() != QProcess::NotRunning) {
            m_terminal.kill();
            m_terminal.waitForFinished();
        }
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    // Whether TEXT is shown after what was waited for before.
    bool waitFor(const QByteArray &text)
    {
        while (m_shown.indexOf(text, m_from) < 0) {
            if (!m_terminal.waitForReadyRead(60000))
                return false;
            m_shown += m_terminal.readAll();
        }
        m_from = m_shown.indexOf(text, m_from) + text.size();
        return true;
    }
    // What the shell says next of how the command ended or stopped: "ended 0, echo" or
    // "ended 0, -echo"; empty when it never says.
    std::string nextEnding()
    {
        static const QRegularExpression ended(QStringLiteral("ended \\d+, -?echo"));
        for (;;) {
            const QRegularExpressionMatch m = ended.match(QString::fromUtf8(m_shown.mid(m_from)));
            if (m.hasMatch()) {
                m_from += m.capturedEnd(0);
                return m.captured().toStdString();
            }
            if (!m_terminal.waitForReadyRead(60000))
                return {};
            m_shown += m_terminal.readAll();
        }
    }
    void type(const QByteArray &keys)
    {
        m_terminal.write(keys);
        m_terminal.waitForBytesWritten();
    }
    // The process of the command, once it said so.
    pid_t command()
    {
        EXPECT_TRUE(waitFor("command "));
        return pid_t(m_shown.mid(m_from, m_shown.indexOf('\r', m_from) - m_from).toInt());
    }
    // Everything the terminal showed, once the shell ended.
    QString finish()
    {
        m_terminal.waitForFinished(120000);
        m_shown += m_terminal.readAll();
        return QString::fromUtf8(m_shown);
    }

private:
    QTemporaryFile m_lines;
    QProcess m_terminal;
    QByteArray m_shown;
    qsizetype m_from = 0;
};

// Whether the process has ended (gone, or a zombie its parent has yet to reap), waiting a minute
// at most.
bool endsOnItsOwn(pid_t pid)
{
    for (int i = 0; i < 1200; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        // The state follows the command's name, which is in parentheses.
        const QByteArray text = stat.readAll();
        if (text.mid(text.lastIndexOf(')') + 2, 1) == "Z")
            return true;
        QThread::msleep(50);
    }
    return false;
}

// The connections the server has taken since it started, this question's own among them.
int connectionsTaken()
{
    return single(QStringLiteral("select variable_value from information_schema.global_status "
                                 "where variable_name='CONNECTIONS'"))
        .toInt();
}

class PasswordsTest : public ::testing::Test
{
protected:
    void TearDown() override { dropAccount(kAccount); }

    // The schemas installed anew, for the account with the password "account's".
    static void installAfresh()
    {
        dropTheSchemas();
        makeReadmeAccount(kAccount, QStringLiteral("account's"));
        const Outcome installed = runDb(QStringList{QStringLiteral("install")} + installOptions(),
                                        "account's\nchief's pass\n");
        ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
    }

    static void expectAdministratorSignsIn(const QString &password)
    {
        platform::Db db(QStringLiteral("signin"));
        db.open(rootAccount());
        const shell::SignInResult signedIn =
            shell::checkSignIn(db, QStringLiteral("CHIEF"), password);
        EXPECT_EQ(signedIn.outcome, shell::SignInOutcome::Admitted);
        EXPECT_EQ(signedIn.user.userId, 1);
        // Exactly as given: one character more or less would not sign in.
        EXPECT_EQ(signedIn.user.password, password);
    }
};

TEST_F(PasswordsTest, TheAccountsPasswordIsKeptWholeAtTheTerminalAndOnStandardInput)
{
    dropTheSchemas();
    makeReadmeAccount(kAccount, QStringLiteral("first"));
    ASSERT_EQ(runDb(QStringList{QStringLiteral("install")} + installOptions(),
                    "first\nchief's pass\n")
                  .code,
              0);
    QStringList passwords;
    for (const char *p : kPasswords)
        passwords << QString::fromUtf8(p);
    // Blanks at both ends are the account's too.
    passwords << QStringLiteral("  two blanks each side  ") << QStringLiteral(" ")
              << QStringLiteral("=\t=");
    for (const QString &password : passwords) {
        SCOPED_TRACE(password.toStdString());
        makeReadmeAccount(kAccount, password);
        const Outcome piped =
            runDb(QStringList{QStringLiteral("upgrade")} + serverOptions(kAccount),
                  password.toUtf8() + '\n');
        EXPECT_EQ(piped.code, 0) << piped.all().toStdString();
        EXPECT_TRUE(piped.out.contains(QStringLiteral("The database is up to date")));

        const Outcome typed = runAtTerminal(
            commandLine(QStringLiteral("upgrade"), serverOptions(kAccount)),
            {{"Password of tarvelo_pw at 127.0.0.1: ", password.toUtf8()}});
        EXPECT_EQ(typed.code, 0) << typed.out.toStdString();
        EXPECT_TRUE(typed.out.contains(QStringLiteral("The database is up to date")))
            << typed.out.toStdString();
        // Typed unseen.
        if (password.trimmed().size() > 1) {
            EXPECT_FALSE(typed.out.contains(password.trimmed())) << typed.out.toStdString();
        }
    }
}

TEST_F(PasswordsTest, TheAdministratorsPasswordIsKeptWholeAtTheTerminalAndOnStandardInput)
{
    makeReadmeAccount(kAccount, QStringLiteral("account's"));
    for (const char *p : kPasswords) {
        const QString password = QString::fromUtf8(p);
        SCOPED_TRACE(p);
        dropTheSchemas();
        const Outcome piped = runDb(QStringList{QStringLiteral("install")} + installOptions(),
                                    "account's\n" + password.toUtf8() + '\n');
        ASSERT_EQ(piped.code, 0) << piped.all().toStdString();
        EXPECT_FALSE(piped.all().contains(password));
        expectAdministratorSignsIn(password);

        dropTheSchemas();
        const Outcome typed =
            runAtTerminal(commandLine(QStringLiteral("install"), installOptions()),
                          {{"Password of tarvelo_pw at 127.0.0.1: ", "account's"},
                           {"Password of CHIEF in the program: ", password.toUtf8()},
                           {"The same password again: ", password.toUtf8()}});
        ASSERT_EQ(typed.code, 0) << typed.out.toStdString();
        EXPECT_TRUE(typed.out.contains(QStringLiteral("Installed the schemas")));
        EXPECT_FALSE(typed.out.contains(password)) << typed.out.toStdString();
        expectAdministratorSignsIn(password);
    }

    // Typed twice differently, or with a blank the sign-in would leave out, it is refused.
    for (const auto &[first, again, says] :
         {std::tuple{"same", "Same", "the two passwords differ. Nothing was changed."},
          std::tuple{" lead", " lead", "the administrator's password begins or ends with a "
                                       "blank, which the sign-in leaves out of what is typed."}}) {
        SCOPED_TRACE(first);
        dropTheSchemas();
        const Outcome refused =
            runAtTerminal(commandLine(QStringLiteral("install"), installOptions()),
                          {{"Password of tarvelo_pw at 127.0.0.1: ", "account's"},
                           {"Password of CHIEF in the program: ", first},
                           {"The same password again: ", again}});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.out.contains(QString::fromUtf8(says))) << refused.out.toStdString();
        EXPECT_TRUE(fingerprint().isEmpty());
    }

    // A server that refuses the account is named before the administrator's password is asked.
    const Outcome refusedAccount =
        runAtTerminal(commandLine(QStringLiteral("install"), installOptions()),
                      {{"Password of tarvelo_pw at 127.0.0.1: ", "not the account's"}});
    EXPECT_EQ(refusedAccount.code, 1);
    EXPECT_TRUE(refusedAccount.out.contains(QStringLiteral("refused the account tarvelo_pw")))
        << refusedAccount.out.toStdString();
    EXPECT_FALSE(refusedAccount.out.contains(QStringLiteral("in the program")))
        << refusedAccount.out.toStdString();
}

} // namespace

TEST_F(PasswordsTest, APipedLineLosesItsLineEndAloneACarriageReturnElsewhereIsThePasswords)
{
    ASSERT_NO_FATAL_FAILURE(installAfresh());
    struct Case
    {
        const char *password;
        const char *input;
    };
    const Case cases[] = {
        {"written on Windows", "written on Windows\r\n"},
        {"a\rb", "a\rb\n"},
        {"ends in a return\r", "ends in a return\r\r\n"},
        {"no line end\r", "no line end\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        makeReadmeAccount(kAccount, QString::fromUtf8(c.password));
        const Outcome upgraded =
            runTool(QStringList{QStringLiteral("upgrade")} + serverOptions(kAccount), c.input);
        EXPECT_EQ(upgraded.code, 0) << upgraded.all().toStdString();
        EXPECT_TRUE(upgraded.out.contains(QStringLiteral("The database is up to date")));
    }
}

TEST_F(PasswordsTest, BytesNoPasswordCanHoldAreRefusedBeforeTheServerIsAskedAndNothingIsChanged)
{
    makeReadmeAccount(kAccount, QStringLiteral("account's"));
    struct Case
    {
        const char *what;
        std::string_view input;
        const char *says;
        bool connects; // the server is asked to take the account
    };
    const Case cases[] = {
        {"the account's, not UTF-8", "account\xe9s\nchief's pass\n"sv,
         "db: the password of tarvelo_pw at 127.0.0.1 is not written in UTF-8. Nothing was "
         "changed.",
         false},
        // Cut there, the rest would be the account's password.
        {"the account's, a NUL after it", "account's\0\nchief's pass\n"sv,
         "db: the password of tarvelo_pw at 127.0.0.1 holds a NUL byte, which no password can "
         "hold. Nothing was changed.",
         false},
        {"the administrator's, not UTF-8", "account's\nchief\xe9s pass\n"sv,
         "db: the password of CHIEF in the program is not written in UTF-8. Nothing was "
         "changed.",
         true},
        {"the administrator's, a NUL inside", "account's\nchief's\0pass\n"sv,
         "db: the password of CHIEF in the program holds a NUL byte, which no password can "
         "hold. Nothing was changed.",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dropTheSchemas();
        const int before = connectionsTaken();
        const Outcome refused = runTool(QStringList{QStringLiteral("install")} + installOptions(),
                                        QByteArray(c.input.data(), qsizetype(c.input.size())));
        EXPECT_EQ(connectionsTaken() - before > 1, c.connects);
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err.toStdString(), std::string(c.says) + '\n');
        EXPECT_TRUE(fingerprint().isEmpty());
    }
}

TEST_F(PasswordsTest, TheTerminalEchoesAgainHoweverThePromptEnds)
{
    ASSERT_NO_FATAL_FAILURE(installAfresh());
    struct Case
    {
        const char *what;
        QByteArray keys; // typed at the prompt
        int signal;      // else sent to the command
        const char *ended;
    };
    const Case cases[] = {
        {"Enter", "account's\n", 0, "ended 0, echo"},
        // No password is an empty one, which the server refuses.
        {"the end of input (Ctrl-D)", "\x04", 0, "ended 1, echo"},
        {"Ctrl-C", "Xq7\x03", 0, "ended 130, echo"},
        {"Ctrl-\\", "Xq7\x1c", 0, "ended 131, echo"},
        {"SIGTERM", "", SIGTERM, "ended 143, echo"},
        {"SIGHUP", "", SIGHUP, "ended 129, echo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Terminal terminal;
        const pid_t command = terminal.command();
        ASSERT_TRUE(terminal.waitFor(kAccountPrompt));
        terminal.type(c.keys);
        if (c.signal != 0)
            ::kill(command, c.signal);
        EXPECT_EQ(terminal.nextEnding(), c.ended);
        const QString shown = terminal.finish();
        EXPECT_FALSE(shown.contains(QStringLiteral("Xq7"))) << shown.toStdString();
    }
}

// Ctrl-Z at the prompt: the shell that takes the terminal back echoes what is typed at it, and
// once the command is brought back it asks anew for the password, typed unseen again.
TEST_F(PasswordsTest, StoppedAtThePromptTheTerminalEchoesAndBroughtBackTheCommandAsksAnewUnseen)
{
    ASSERT_NO_FATAL_FAILURE(installAfresh());
    Terminal terminal;
    ASSERT_TRUE(terminal.waitFor(kAccountPrompt));
    terminal.type("Xq7\x1a");
    ASSERT_EQ(terminal.nextEnding(), "ended 148, echo");
    terminal.type("fg\n");
    ASSERT_TRUE(terminal.waitFor(kAccountPrompt));
    terminal.type("account's\n");
    EXPECT_EQ(terminal.nextEnding(), "ended 0, echo");
    const QString shown = terminal.finish();
    EXPECT_TRUE(shown.contains(QStringLiteral("The database is up to date")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Xq7"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("account's"))) << shown.toStdString();
}

// Stopped at the prompt (Ctrl-Z), the command is ended by the shell's kill and kill -HUP of the
// job as a running one is, there and then: not left stopped until it is brought back.
TEST_F(PasswordsTest, StoppedAtThePromptTheCommandEndsOnSIGTERMAndSIGHUPAsARunningOneDoes)
{
    struct Case
    {
        const char *kill; // the option of the shell's kill
        const char *ended;
    };
    const Case cases[] = {{"-TERM", "ended 143, echo"}, {"-HUP", "ended 129, echo"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kill);
        Terminal terminal;
        const pid_t command = terminal.command();
        ASSERT_TRUE(terminal.waitFor(kAccountPrompt));
        terminal.type("Xq7\x1a");
        ASSERT_EQ(terminal.nextEnding(), "ended 148, echo");
        terminal.type(QByteArray(c.kill) + '\n');
        EXPECT_TRUE(endsOnItsOwn(command));
        terminal.type("\n");
        EXPECT_EQ(terminal.nextEnding(), c.ended);
        const QString shown = terminal.finish();
        EXPECT_FALSE(shown.contains(QStringLiteral("Xq7"))) << shown.toStdString();
    }
}
