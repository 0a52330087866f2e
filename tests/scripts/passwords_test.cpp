#include "scriptserver.h"

#include "platform/db.h"
#include "shell/signin.h"

#include <tuple>

#include <gtest/gtest.h>

// Passwords that only careful handling keeps whole, given every way scripts/db takes them: the
// account's password at the terminal and on standard input, and the password of the program's
// administrator at the terminal (twice) and on standard input. The account is made on the
// server with its password and the command must sign in with it; the administrator must sign
// in to the program with his.

namespace {

using namespace scriptserver;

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

class PasswordsTest : public ::testing::Test
{
protected:
    void TearDown() override { dropAccount(kAccount); }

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
