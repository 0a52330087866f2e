/*
 * Checks admin::Words, which turns a Request together with a database error or a
 * dbstate::SchemaCheck into the sentences a command prints. The sentences name the server as
 * host:port and the account, and point to the scripts/db command that would help, with that
 * server's options. Refusals carry "Nothing was changed", while holdsNow describes what the server
 * holds without that sentence.
 */
#include "admin/words.h"

#include <gtest/gtest.h>

namespace {

// Every request here names the same server (db.example, port 3307, user hradmin) and the name
// "add-unit", whatever its command. That name is what the lost-connection sentence quotes.
admin::Request request(admin::Command command)
{
    admin::Request r;
    r.command = command;
    r.name = QStringLiteral("add-unit");
    r.server.host = QStringLiteral("db.example");
    r.server.port = 3307;
    r.server.user = QStringLiteral("hradmin");
    r.unit = QStringLiteral("BR");
    return r;
}

} // namespace

// A connection that was not made is named by why: the account, no server there, no such machine,
// or a server that took the connection and ended it while it was set up.
TEST(Words, AConnectionNotMadeSaysWhy)
{
    const admin::Request r = request(admin::Command::Upgrade);
    const admin::Words words(r);
    // Codes 2002 and 2003 give one sentence, and so do 2013 and 1927. Every error carries the
    // message "Too many connections", but that message shows only for 1040, which no case above
    // names, so it is quoted along with its code.
    const struct
    {
        int code;
        const char *says;
    } cases[] = {
        {1045, "the server at db.example:3307 refused the account hradmin: the password is "
               "wrong, or the account may not sign in from this machine. Nothing was changed."},
        {2002, "cannot reach a database server at db.example:3307: no database server answered "
               "there"},
        {2003, "cannot reach a database server at db.example:3307: no database server answered "
               "there"},
        {2005, "cannot reach a database server at db.example:3307: no machine is known by the "
               "name db.example. Nothing was changed."},
        {2013, "the server at db.example:3307 took the connection and ended it before it was set "
               "up (the server is stopping or restarting, or its administrator ended the "
               "session). Nothing was changed; run the command again."},
        {1927, "the server at db.example:3307 took the connection and ended it before it was set "
               "up"},
        {1040, "the server at db.example:3307 did not take the connection of the account hradmin "
               "(its error 1040: Too many connections). Nothing was changed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QString said =
            words.notConnected(platform::DbError(QStringLiteral("Too many connections"), c.code));
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.says))) << said.toStdString();
    }
}

TEST(Words, OneStepIsAStep)
{
    const admin::Request r = request(admin::Command::AddUnit);
    const admin::Words words(r);
    dbstate::SchemaCheck check;
    check.state = dbstate::SchemaState::Installed;
    // One missing step gives "step 2 … applies it", and two give "steps 1, 2 … applies them".
    check.missing = {2};
    EXPECT_EQ(words.refusal(admin::Refusal::LacksSteps, check),
              QStringLiteral("the database on the server at db.example:3307 lacks upgrade step 2 "
                             "of this build. Nothing was changed. scripts/db upgrade --host "
                             "db.example --port 3307 --user hradmin applies it."));
    EXPECT_EQ(words.holdsNow(check),
              QStringLiteral("the database on the server at db.example:3307 lacks upgrade step "
                             "2 of this build. scripts/db upgrade --host db.example --port 3307 "
                             "--user hradmin applies it."));
    check.missing = {1, 2};
    EXPECT_TRUE(words.refusal(admin::Refusal::LacksSteps, check)
                    .contains(QStringLiteral("lacks upgrade steps 1, 2 of this build. Nothing was "
                                             "changed. scripts/db upgrade --host db.example "
                                             "--port 3307 --user hradmin applies them.")));
}

// A refusal names what the program never makes, with what the server holds or in a sentence of
// its own, and changes nothing of it.
TEST(Words, ARefusalNamesWhatTheProgramNeverMakes)
{
    dbstate::SchemaCheck check;
    check.state = dbstate::SchemaState::Installed;
    // For these refusals, something the program never makes is told in a closing sentence of its
    // own, after the rest.
    check.foreign = {QStringLiteral("the event hr0910.nightly")};
    const QString kept = QStringLiteral(" The schemas hold the event hr0910.nightly, which this "
                                        "program never makes: it is left as it is.");
    const admin::Request install = request(admin::Command::Install);
    for (const admin::Refusal refusal :
         {admin::Refusal::AlreadyInstalled, admin::Refusal::InstallEnded,
          admin::Refusal::EarlierBuild}) {
        const QString said = admin::Words(install).refusal(refusal, check);
        EXPECT_TRUE(said.contains(QStringLiteral("Nothing was changed"))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(kept)) << said.toStdString();
    }
    check.missing = {2};
    EXPECT_TRUE(admin::Words(request(admin::Command::AddUnit))
                    .refusal(admin::Refusal::LacksSteps, check)
                    .endsWith(QStringLiteral("applies it.") + kept));

    // Named once, where what the server holds names it.
    check.state = dbstate::SchemaState::Begun;
    // With the state Begun, the event is named only once in the refusal, where the schemas are
    // described.
    const QString begun = admin::Words(request(admin::Command::UndoInstall))
                              .refusal(admin::Refusal::HoldsBegunOrganisation, check);
    EXPECT_EQ(begun.count(QStringLiteral("hr0910.nightly")), 1) << begun.toStdString();

    // A socket makes this the private server, which the sentence names without a host or port.
    admin::Request reset = request(admin::Command::Reset);
    reset.name = QStringLiteral("reset");
    reset.server.socket = QStringLiteral("/tmp/private.sock");
    check.state = dbstate::SchemaState::Installed;
    EXPECT_EQ(admin::Words(reset).refusal(admin::Refusal::HoldsForeign, check),
              QStringLiteral("the schemas on the private server hold the event hr0910.nightly, "
                             "which this program never makes. Nothing was changed. scripts/db "
                             "reset and demo drop nothing that this program never makes: move it "
                             "to a schema of its own, or drop it, first."));
}

// The undo names the schemas it removed: those that were there, of an install that did not end
// or empty.
TEST(Words, TheUndoNamesWhatItRemoved)
{
    const admin::Request r = request(admin::Command::UndoInstall);
    dbstate::SchemaCheck check;
    // Begun names the schemas that were there, in parentheses, while None calls hr0910 an empty
    // schema.
    check.state = dbstate::SchemaState::Begun;
    check.existing = {QStringLiteral("hr0910")};
    EXPECT_TRUE(admin::Words(r).undone(check).startsWith(
        QStringLiteral("Removed the schemas of the install that did not end (hr0910); "
                       "scripts/db install")));
    check.state = dbstate::SchemaState::None;
    EXPECT_TRUE(admin::Words(r).undone(check).startsWith(
        QStringLiteral("Removed the empty schema hr0910, which held nothing; scripts/db "
                       "install")));
}

// After a lost connection the command says where it stopped, then what the server holds: while
// the stopped work's session still holds the lock, the two lines tell one account of it.
TEST(Words, ALostConnectionAndTheLockNotLetGoYetAreOneAccount)
{
    const admin::Request r = request(admin::Command::AddUnit);
    const admin::Words words(r);
    dbstate::SchemaCheck check;
    check.state = dbstate::SchemaState::Working;
    // The two texts are joined with a line feed and compared whole against one account of the lost
    // connection and the lock.
    const QString said =
        words.stopped(platform::DbError(QStringLiteral("Lost connection to server during query"),
                                        2013))
        + QLatin1Char('\n') + words.holdsNow(check);
    EXPECT_EQ(said, QStringLiteral(
                        "the connection to the server at db.example:3307 was lost while "
                        "scripts/db add-unit worked: it stopped there, since its work goes on "
                        "only in the session that holds the lock of the work, which the server "
                        "lets go as it ends that session.\n"
                        "the server at db.example:3307 has not let the lock of the work go yet "
                        "(the session of the work that stopped is still ending, or another "
                        "command began there): the next command says what it holds."));
}
