#include "admin/sqlfiles.h"
#include "dbstate/schemastate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <iterator>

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

// A database records each step it applied by its name and never applies it again: a step's
// text is the one it was shipped with, byte for byte, and a change comes as a new step. A new
// step is shipped with its checksum here.
TEST(SqlFiles, EveryStepKeepsTheTextItWasShippedWith)
{
    const struct
    {
        const char *name;
        const char *sha256;
    } shipped[] = {
        {"0001-salary-run-record.sql",
         "0c72a85f0b6d8f0458272cf1a68b5330af38fd7de9cd87a9fd56a320edb1d5b0"},
        {"0002-salary-run-kind.sql",
         "6a3b4ab2b0c560bc4f1c1e08d6633830bef0af628175000dd225d5bf282f90b4"},
        {"0003-single-employee-periods.sql",
         "34d9d1e21632642846708eb693f346761f320690dbd24cd8a650b3c245fa1e57"},
        {"0004-single-employee-periods-by-history.sql",
         "4ca89ca0ce246a5da7d8b81267587334abf4817167c47fc6e558529aff4fbd18"},
    };
    const QList<admin::UpgradeStep> steps = admin::upgradeSteps();
    ASSERT_EQ(steps.size(), qsizetype(std::size(shipped)));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps.at(i).name.toStdString());
        EXPECT_EQ(steps.at(i).name, QString::fromLatin1(shipped[i].name));
        QFile file(steps.at(i).path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
                  QByteArray(shipped[i].sha256));
    }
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
