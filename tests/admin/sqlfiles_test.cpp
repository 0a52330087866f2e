#include "admin/sqlfiles.h"
#include "dbstate/schemastate.h"

#include <QRegularExpression>

#include <QDir>

#include <gtest/gtest.h>

namespace {

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

} // namespace

// The build holds every step of the checkout's upgrade folder, numbered 1 to the program's
// last step, so a tool and a program of one build agree on what is current.
TEST(SqlFiles, TheBuildsStepsAreThoseOfItsUpgradeFolderAndTheProgramsSteps)
{
    const QList<admin::UpgradeStep> steps = admin::upgradeSteps();
    EXPECT_EQ(admin::stepsProblem(steps), QString());
    QStringList names;
    for (const admin::UpgradeStep &step : steps)
        names << step.name;
    EXPECT_EQ(names, namesIn(QStringLiteral(TARVELO_SOURCE_DIR "/db/upgrade")));
    ASSERT_EQ(steps.size(), dbstate::kSchemaSteps);
    for (const admin::UpgradeStep &step : steps)
        EXPECT_FALSE(admin::statementsOf(step.path).isEmpty()) << step.name.toStdString();
}

TEST(SqlFiles, TheBuildHoldsEverySchemaFileAndTheRowsItLoads)
{
    QStringList names;
    for (const QString &path : admin::schemaFiles())
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, namesIn(QStringLiteral(TARVELO_SOURCE_DIR "/db/schema")));
    for (const QString &path :
         admin::schemaFiles()
             + QStringList{admin::kSeedFile, admin::kDemoCodesFile, admin::kUnitFile,
                           admin::kCompanyFile, admin::kCountersFile, admin::kAdministratorFile})
        EXPECT_FALSE(admin::statementsOf(path).isEmpty()) << path.toStdString();
}

// What every build made is what the schema files make: a database of an earlier build is known
// by all of these tables, and one that lacks any is not whole.
TEST(SqlFiles, TheTablesEveryBuildMadeAreThoseOfTheSchemaFiles)
{
    static const QRegularExpression made(
        QStringLiteral("^CREATE TABLE `([^`]+)`\\.`([^`]+)`"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList tables;
    for (const QString &path : admin::schemaFiles()) {
        for (const QString &statement : admin::statementsOf(path)) {
            for (const QRegularExpressionMatch &m : made.globalMatch(statement))
                tables << m.captured(1) + QLatin1Char('.') + m.captured(2);
        }
    }
    EXPECT_EQ(tables, dbstate::buildTableNames());
}

TEST(SqlFiles, StepsWithAGapOrANameOutOfOrderAreNamed)
{
    const QList<admin::UpgradeStep> gap{{1, "0001-a.sql", ""}, {3, "0003-c.sql", ""}};
    EXPECT_EQ(admin::stepsProblem(gap),
              QStringLiteral("the build lacks upgrade step 2 before 0003-c.sql"));
    const QList<admin::UpgradeStep> unnamed{{1, "0001-a.sql", ""}, {0, "2-b.sql", ""}};
    EXPECT_EQ(admin::stepsProblem(unnamed),
              QStringLiteral("the build's upgrade step 2-b.sql is not named NNNN-words.sql"));
}
