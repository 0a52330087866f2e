/*
 * Checks that admin::parseArguments and admin::parsePrivateArguments turn a command line into
 * either an admin::Request or a refusal sentence, and that admin::adminPasswordProblem names each
 * password the sign-in cannot take. Each test walks a table of cases. SCOPED_TRACE labels each
 * case so that a failure names it, and the assertions compare only the start of each refusal, plus
 * its end where a test requires it. A refusal always ends with "Nothing was changed.", so the
 * prefix checks stay short while that ending is checked on its own.
 */
#include "admin/request.h"

#include <gtest/gtest.h>

namespace {

// The parse gives back a variant, and this helper reduces it to one text: the refusal when there
// is one, or an empty QString when a Request came back. So empty means the arguments were taken.
QString refusalOf(const QStringList &arguments)
{
    const auto parsed = admin::parseArguments(arguments);
    const QString *refusal = std::get_if<QString>(&parsed);
    return refusal ? *refusal : QString();
}

// A host and a user, the least the organisation's server needs, so that a port case can be refused
// only for its port.
const QStringList kServer{"--host", "db.example", "--user", "hradmin"};

} // namespace

TEST(Request, APortIsAWholeNumberFrom1To65535)
{
    struct Case
    {
        const char *port;
        // A non-empty text is the start the refusal must have.
        const char *says; // empty: taken
    };
    // Only the plain digits of 1 to 65535 pass. The edges 0 and 65536 fail, and so do a sign, a
    // blank or leading zeros, even where the number would be in range: "003306" is 3306 and is
    // still refused. An empty value gets a sentence of its own.
    const Case cases[] = {
        {"3306", ""},
        {"1", ""},
        {"65535", ""},
        {"", "--port needs a value: the server's port number. Nothing was changed."},
        {"0", "--port needs a port number, not \"0\": a whole number from 1 to 65535. Nothing "
              "was changed."},
        {"65536", "--port needs a port number, not \"65536\""},
        {"99999", "--port needs a port number, not \"99999\""},
        {"33o6", "--port needs a port number, not \"33o6\""},
        {"-1", "--port needs a port number, not \"-1\""},
        {" 3306", "--port needs a port number, not \" 3306\""},
        {"+3306", "--port needs a port number, not \"+3306\""},
        {"003306", "--port needs a port number, not \"003306\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        // Each port is tried both as a separate word after "--port" and joined as "--port=value",
        // and the two spellings must give the same answer.
        for (const QStringList &port : {QStringList{"--port", QString::fromUtf8(c.port)},
                                        QStringList{"--port=" + QString::fromUtf8(c.port)}}) {
            const QString refusal = refusalOf(QStringList{"upgrade"} + kServer + port);
            // !*c.says is true just when the expected text is empty, so the refusal must be empty
            // exactly for the cases that are taken.
            EXPECT_EQ(refusal.isEmpty(), !*c.says) << refusal.toStdString();
            if (*c.says) {
                EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.says)))
                    << refusal.toStdString();
            }
        }
    }
    // Without --port, the request gets 3306.
    const auto parsed = admin::parseArguments(QStringList{"upgrade"} + kServer);
    ASSERT_TRUE(std::holds_alternative<admin::Request>(parsed));
    EXPECT_EQ(std::get<admin::Request>(parsed).server.port, 3306);
}

TEST(Request, TheOptionsOfEachCommandAreTakenOnceWithTheirValues)
{
    struct Case
    {
        QStringList arguments;
        const char *says;
    };
    // The cases cover an unknown command, which lists the commands; a server that is only partly
    // named; an empty value; a missing value; an option that stands where a value should be
    // ("--host --user" is refused, not read as the host "--user"); an option given twice; and an
    // option the command does not take. They also cover a bad unit code, a name of blanks only, a
    // tab, and a name that is too long. The last name is 101 'é', 202 bytes in UTF-8, so its limit
    // is counted in characters.
    const Case cases[] = {
        {{"drop", "--host", "h", "--user", "u"},
         "the commands are install, undo-install, upgrade, add-unit and add-company, not "
         "\"drop\" (see the head of scripts/db)."},
        {{"upgrade", "--port", "3306"},
         "--port and --user name the organisation's server, which also needs --host."},
        {{"upgrade", "--host", "h"},
         "the organisation's server needs --user: the account that signs in to the server."},
        {{"upgrade", "--host", "", "--user", "u"},
         "--host needs a value: the name or address of the organisation's server."},
        {{"upgrade", "--host", "h", "--user"},
         "--user needs a value: the account that signs in to the server."},
        {{"upgrade", "--host", "--user", "u"}, "--host needs a value"},
        {{"upgrade", "--host", "h", "--host", "i", "--user", "u"}, "--host is given twice."},
        {{"upgrade", "--host", "h", "--user", "u", "--unit", "X"},
         "scripts/db upgrade takes no \"--unit\" (see the head of scripts/db)."},
        {{"install", "--host", "h", "--user", "u", "--unit", "X"},
         "scripts/db install needs --unit-name: the unit's name."},
        // The private server is tarvelo-private's alone.
        {{"install", "--private-server", "--host", "h", "--user", "u"},
         "scripts/db install takes no \"--private-server\" (see the head of scripts/db)."},
        {{"upgrade", "--socket", "/tmp/s", "--host", "h", "--user", "u"},
         "scripts/db upgrade takes no \"--socket\" (see the head of scripts/db)."},
        {{"add-unit", "--host", "h", "--user", "u", "--unit", "tvm", "--unit-name", "T"},
         "\"tvm\" cannot be a unit code"},
        {{"add-unit", "--host", "h", "--user", "u", "--unit", "T", "--unit-name", "  "},
         "The unit's name is empty."},
        {{"add-company", "--host", "h", "--user", "u", "--company", "C", "--company-name",
          "A\tB"},
         "The company's name holds a control character."},
        {{"add-company", "--host", "h", "--user", "u", "--company", "C", "--company-name",
          QString(101, QChar(0x00e9))},
         "The company's name has 101 characters; it may have at most 100."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString refusal = refusalOf(c.arguments);
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.says))) << refusal.toStdString();
        // Every refusal, whatever its cause, ends with this sentence.
        EXPECT_TRUE(refusal.endsWith(QStringLiteral("Nothing was changed.")));
    }
}

TEST(Request, AnInstallNamesItsUnitCompanyAndAdministratorWithoutTheBlanksAroundTheirNames)
{
    // Values keep their inner blanks ("hr admin", "HEAD OFFICE") and lose the ones around them.
    // "--host=" and "--company=" use the joined form, and "ACME=PRESS", given as a word of its
    // own, is taken whole with its '='.
    const auto parsed = admin::parseArguments(
        QStringList{"install", "--host=db.example", "--port", "3307", "--user", "hr admin",
                    "--unit", "HO", "--unit-name", " HEAD OFFICE ", "--company=AP",
                    "--company-name", "ACME=PRESS", "--admin", " ADMIN "});
    ASSERT_TRUE(std::holds_alternative<admin::Request>(parsed))
        << std::get<QString>(parsed).toStdString();
    const admin::Request &r = std::get<admin::Request>(parsed);
    EXPECT_EQ(r.command, admin::Command::Install);
    EXPECT_EQ(r.server.host, QStringLiteral("db.example"));
    EXPECT_EQ(r.server.port, 3307);
    EXPECT_EQ(r.server.user, QStringLiteral("hr admin"));
    // No --socket was given, so this is the organisation's server.
    EXPECT_FALSE(r.server.privateServer());
    EXPECT_EQ(r.unit, QStringLiteral("HO"));
    EXPECT_EQ(r.unitName, QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(r.company, QStringLiteral("AP"));
    EXPECT_EQ(r.companyName, QStringLiteral("ACME=PRESS"));
    EXPECT_EQ(r.admin, QStringLiteral("ADMIN"));
    // A command it names is named with the options that name the server, as typed.
    EXPECT_EQ(r.server.command(QStringLiteral("undo-install")),
              QStringLiteral(
                  "scripts/db undo-install --host db.example --port 3307 --user 'hr admin'"));
}

TEST(Request, TheAdministratorsPasswordIsOneTheSignInCanTake)
{
    struct Case
    {
        const char *password;
        const char *says; // empty: taken
    };
    // Quotes, a backslash, '#' and ';' are all taken, and so are letters beyond ASCII. The length
    // limit sits between 50 characters, which is taken, and 51, which is refused. A blank is
    // refused only at either end, and a tab anywhere.
    const Case cases[] = {
        {"chief's \"pass\" \\ #1;", ""},
        {"pässwörd €", ""},
        {"", "the administrator's password is empty."},
        {" lead", "the administrator's password begins or ends with a blank"},
        {"trail ", "the administrator's password begins or ends with a blank"},
        {"tab\tinside", "The administrator's password holds a control character."},
        {"12345678901234567890123456789012345678901234567890", ""},
        {"123456789012345678901234567890123456789012345678901",
         "The administrator's password has 51 characters; it may have at most 50."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        const auto problem = admin::adminPasswordProblem(QString::fromUtf8(c.password));
        // A problem must come back exactly when a text is expected.
        EXPECT_EQ(problem.has_value(), *c.says != 0);
        if (problem) {
            EXPECT_TRUE(problem->startsWith(QString::fromUtf8(c.says))) << problem->toStdString();
        }
    }
}

TEST(Request, ThePrivateServersCommandsNameItBySocketAndMakeNoOrganisationOfTheirOwn)
{
    struct Case
    {
        QStringList arguments;
        const char *says; // empty: taken
    };
    // These commands name the private server by --socket alone. --demo belongs to start and not to
    // reset. Install with a unit belongs to the organisation's server, and upgrade here takes no
    // --host. An unknown command lists the private server's own commands.
    const Case cases[] = {
        {{"start", "--socket", "/x/.db/mysqld.sock", "--demo"}, ""},
        {{"reset", "--socket=/x/.db/mysqld.sock"}, ""},
        {{"add-unit", "--socket", "/s", "--unit", "BR", "--unit-name", "BRANCH"}, ""},
        {{"start"}, "scripts/db start needs --socket: the private server's socket."},
        {{"reset", "--socket", "/s", "--demo"},
         "scripts/db reset takes no \"--demo\" (see the head of scripts/db)."},
        {{"install", "--socket", "/s", "--unit", "X"},
         "scripts/db install with a unit, company and administrator works on the "
         "organisation's server: it needs --host and --user."},
        {{"upgrade", "--socket", "/s", "--host", "h"},
         "scripts/db upgrade takes no \"--host\" (see the head of scripts/db)."},
        {{"drop", "--socket", "/s"},
         "the commands of the private server are start, install, upgrade, reset, demo, "
         "undo-install, add-unit and add-company, not \"drop\" (see the head of scripts/db)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto parsed = admin::parsePrivateArguments(c.arguments);
        const QString *refusal = std::get_if<QString>(&parsed);
        EXPECT_EQ(refusal != nullptr, *c.says != 0);
        if (refusal) {
            EXPECT_TRUE(refusal->startsWith(QString::fromUtf8(c.says))) << refusal->toStdString();
            EXPECT_TRUE(refusal->endsWith(QStringLiteral("Nothing was changed.")));
        }
    }
    const auto parsed =
        admin::parsePrivateArguments({"start", "--socket", "/x/.db/mysqld.sock", "--demo"});
    // std::get would throw on a refusal, so this relies on the same arguments having been taken in
    // the loop above.
    const admin::Request &r = std::get<admin::Request>(parsed);
    EXPECT_EQ(r.command, admin::Command::Start);
    EXPECT_TRUE(r.demo);
    EXPECT_TRUE(r.server.privateServer());
    EXPECT_EQ(r.server.name(), QStringLiteral("the private server"));
    // For the private server, the command it names carries no server options at all.
    EXPECT_EQ(r.server.command(QStringLiteral("upgrade")), QStringLiteral("scripts/db upgrade"));
}
