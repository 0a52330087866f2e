#include "scriptserver.h"

#include "dbstate/schemastate.h"
#include "platform/db.h"

#include <gtest/gtest.h>

// The administrator's programs as the build ships them have no way to stop their work on
// purpose: only the tests' build of them (tarvelo-admin-stopping) is stopped or held after a
// statement, as its variables say.

namespace {

using namespace scriptserver;

const char *const kStoppingVariables[] = {"TARVELO_ADMIN_KILL_AFTER", "TARVELO_ADMIN_LOSE_AFTER",
                                          "TARVELO_ADMIN_WAIT_AFTER"};

class ShippedProgramsTest : public ::testing::Test
{
protected:
    void SetUp() override { makeReadmeAccount(kReadmeAccount, QString::fromUtf8(kReadmePassword)); }
    void TearDown() override { dropAccount(kReadmeAccount); }
};

} // namespace

// Neither the hook that set a watch of the work's statements nor the tests' watch, which reads
// the variables, is in a shipped program. The tests' build holds the variables' names, so the
// reading finds what is there.
TEST_F(ShippedProgramsTest, HoldNoWatchOfTheWorksStatements)
{
    const QByteArray stopping = fileText(QStringLiteral(TARVELO_ADMIN_STOPPING));
    for (const char *variable : kStoppingVariables)
        EXPECT_TRUE(stopping.contains(variable)) << variable;
    for (const char *program : {TARVELO_ADMIN_TOOL, TARVELO_PRIVATE_TOOL}) {
        SCOPED_TRACE(program);
        const QByteArray shipped = fileText(QString::fromUtf8(program));
        ASSERT_FALSE(shipped.isEmpty());
        EXPECT_FALSE(shipped.contains("watchStatements"));
        EXPECT_FALSE(shipped.contains("waiting after statement"));
        for (const char *variable : kStoppingVariables)
            EXPECT_FALSE(shipped.contains(variable)) << variable;
    }
}

// The shipped tarvelo-admin installs whole, saying nothing on standard error, whatever the
// tests' build's variables say.
TEST_F(ShippedProgramsTest, AnInstallGoesThroughWhateverTheStoppingVariablesSay)
{
    for (const char *variable : kStoppingVariables) {
        SCOPED_TRACE(variable);
        dropTheProgramsSchemas();
        const Outcome installed =
            runTool(QStringList{QStringLiteral("install")} + serverOptions(kReadmeAccount)
                        + firstOrganisation(),
                    kInstallAnswers, {{QString::fromLatin1(variable), QStringLiteral("1")}});
        EXPECT_EQ(installed.code, 0) << installed.all().toStdString();
        EXPECT_EQ(installed.err, QString());
        EXPECT_TRUE(installed.out.startsWith(QStringLiteral("Installed the schemas")))
            << installed.all().toStdString();
        platform::Db db(QStringLiteral("state"));
        db.open(rootAccount());
        EXPECT_EQ(dbstate::checkSchema(db).state, dbstate::SchemaState::Installed);
    }
}
