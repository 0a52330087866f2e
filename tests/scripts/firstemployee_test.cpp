#include "scriptserver.h"

#include "employees/employeecheck.h"
#include "employees/employeestore.h"
#include "masters/codenamestore.h"
#include "platform/settings.h"
#include "shell/session.h"
#include "shell/signin.h"
#include "shell/startup.h"
#include "shell/usergroups.h"
#include "shell/users.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The README's steps from a plain server to two workstations with a first employee, followed as
// written: its SQL run by the server's root, its commands run in the checkout with SERVER
// standing for this server, its settings file written on each workstation, and what the clerks
// do in the windows done by the data classes behind them, over each workstation's connection.

namespace {

using namespace scriptserver;

const QString kSection = QStringLiteral("## The organisation's own server, step by step");

// The fenced blocks of the README's section on the organisation's server, in order, each with
// its language ("sql", "ini", or empty for commands).
struct Block
{
    QString language;
    QString text;
};

std::vector<Block> readmeBlocks()
{
    QString readme = QString::fromUtf8(fileText(kRoot + QStringLiteral("/README.md")));
    const qsizetype start = readme.indexOf(kSection);
    EXPECT_GE(start, 0);
    readme = readme.mid(start);
    readme = readme.left(readme.indexOf(QStringLiteral("\n## "), kSection.size()));
    std::vector<Block> blocks;
    static const QRegularExpression fenced(QStringLiteral("\n *```(\\w*)\n(.*?)\n *```"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto m = fenced.globalMatch(readme); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        QString text = match.captured(2);
        // The blocks are indented with their list item.
        text.replace(QRegularExpression(QStringLiteral("(^|\n)   ")), QStringLiteral("\\1"));
        blocks.push_back({match.captured(1), text});
    }
    return blocks;
}

QString blockHolding(const QString &language, const QString &words)
{
    for (const Block &b : readmeBlocks()) {
        if (b.language == language && b.text.contains(words))
            return b.text;
    }
    ADD_FAILURE() << "the README has no " << language.toStdString() << " block with "
                  << words.toStdString();
    return {};
}

// The README's commands with SERVER, on its port, standing for this test's server.
QString forThisServer(QString text)
{
    return text.replace(QStringLiteral(" --port 3306"), QString())
        .replace(QStringLiteral("--host SERVER"),
                 QStringLiteral("--host 127.0.0.1 --port %1").arg(serverPort()));
}

void runAsRoot(const QString &statements)
{
    platform::Db db(QStringLiteral("root"));
    db.open(rootAccount());
    for (const QString &statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty())
            db.exec(statement);
    }
}

const QString kAdministratorsPassword = QStringLiteral("the administrator's password");
const QString kProgramPassword = QStringLiteral("first sign-in");

class FirstEmployeeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dropTheSchemas();
        dropAccounts();
    }
    void TearDown() override
    {
        dropAccounts();
        QFile::remove(platform::Settings::filePath());
        mdlTarvelo::session() = {};
    }
    static void dropAccounts()
    {
        runAsRoot(QStringLiteral("drop user if exists 'hradmin'@'%'; "
                                 "drop user if exists 'hrclerk'@'%'"));
    }

    // A workstation: its settings file as the README gives it, for the unit, and the
    // program's connection as the start-up opens it from those settings.
    void startWorkstation(platform::Db &db, const QString &unit)
    {
        QString ini = blockHolding(QStringLiteral("ini"), QStringLiteral("NetworkPassword"));
        // 127.0.0.2 reaches the server as another machine would: through the network account.
        ini.replace(QStringLiteral("ServerIP=SERVER"), QStringLiteral("ServerIP=127.0.0.2"))
            .replace(QStringLiteral("Port=3306"), QStringLiteral("Port=%1").arg(serverPort()))
            .replace(QStringLiteral("Unit=HO"), QStringLiteral("Unit=") + unit);
        QDir().mkpath(QFileInfo(platform::Settings::filePath()).path());
        QFile file(platform::Settings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini.toUtf8());
        file.close();

        db.open(shell::connectionFor(platform::Settings::serverIp()));
        EXPECT_EQ(db.singleValue(QStringLiteral("select current_user()")),
                  QStringLiteral("hrclerk@%"));
        EXPECT_TRUE(shell::checkSchema(db).current());
        const std::optional<shell::UnitRow> workstationUnit = shell::workstationUnit(db);
        ASSERT_TRUE(workstationUnit.has_value());
        EXPECT_EQ(workstationUnit->code, unit);
    }

    static mdlTarvelo::SessionState signIn(platform::Db &db, const QString &name,
                                           const QString &password, const QString &unit)
    {
        const shell::SignInResult signedIn = shell::checkSignIn(db, name, password);
        EXPECT_EQ(signedIn.outcome, shell::SignInOutcome::Admitted) << name.toStdString();
        mdlTarvelo::SessionState s;
        s.UnitCode = unit;
        s.CompCode = QStringLiteral("AP");
        s.UserId = QString::number(signedIn.user.userId);
        s.UserName = name;
        return s;
    }
};

TEST_F(FirstEmployeeTest, TheReadmeLeadsFromAPlainServerToTwoWorkstationsWithAFirstEmployee)
{
    // 2. The administrator's account.
    runAsRoot(blockHolding(QStringLiteral("sql"), QStringLiteral("'hradmin'")));

    // 3. The install, with the administrator's password in the program typed twice.
    const Outcome installed = runInCheckout(
        forThisServer(blockHolding(QString(), QStringLiteral("scripts/db install"))),
        (kAdministratorsPassword + QLatin1Char('\n') + kProgramPassword + QLatin1Char('\n'))
            .toUtf8());
    ASSERT_EQ(installed.code, 0) << installed.all().toStdString();

    // 4. A unit and a company more, each asking for the password.
    const Outcome added = runInCheckout(
        forThisServer(blockHolding(QString(), QStringLiteral("scripts/db add-unit"))),
        (kAdministratorsPassword + QLatin1Char('\n') + kAdministratorsPassword
         + QLatin1Char('\n'))
            .toUtf8());
    ASSERT_EQ(added.code, 0) << added.all().toStdString();

    // 5. The clerks' account.
    runAsRoot(blockHolding(QStringLiteral("sql"), QStringLiteral("'hrclerk'")));

    // 6 and 7. The first workstation, in the head office: the administrator makes a user group
    // and the users up to 18, each with both units.
    platform::Db headOffice(QStringLiteral("head office"));
    startWorkstation(headOffice, QStringLiteral("HO"));
    const mdlTarvelo::SessionState admin =
        signIn(headOffice, QStringLiteral("ADMIN"), kProgramPassword, QStringLiteral("HO"));
    ASSERT_EQ(admin.UserId, QStringLiteral("1"));
    const shell::GroupSaveResult group =
        shell::UserGroupStore(headOffice, admin).insert(QStringLiteral("PERSONNEL"));
    ASSERT_TRUE(group.saved()) << group.error.toStdString();
    EXPECT_EQ(group.code, QStringLiteral("GRPHO002"));
    for (int id = 2; id <= 18; ++id) {
        shell::UserRecord user;
        user.name = QStringLiteral("CLERK%1").arg(id);
        user.groupCode = group.code;
        user.password = QStringLiteral("clerk");
        user.loginHr = true;
        user.units = {QStringLiteral("HO"), QStringLiteral("BR")};
        const shell::UserSaveResult saved = shell::UserStore(headOffice, admin).insert(user);
        ASSERT_TRUE(saved.saved()) << saved.error.toStdString();
        EXPECT_EQ(saved.id, id);
    }

    // 8. The administrator's department and designation.
    const masters::SaveResult department =
        masters::CodeNameStore(masters::departments(), headOffice, admin)
            .insert(QStringLiteral("ADMINISTRATION"));
    ASSERT_TRUE(department.saved()) << department.error.toStdString();
    const masters::SaveResult designation =
        masters::CodeNameStore(masters::designations(), headOffice, admin)
            .insert(QStringLiteral("CLERK"));
    ASSERT_TRUE(designation.saved()) << designation.error.toStdString();

    // The second workstation, in the branch: user 16 adds the employee group and enters the
    // first employee, posted there.
    platform::Db branch(QStringLiteral("branch"));
    startWorkstation(branch, QStringLiteral("BR"));
    const mdlTarvelo::SessionState clerk16 =
        signIn(branch, QStringLiteral("CLERK16"), QStringLiteral("clerk"), QStringLiteral("BR"));
    const masters::SaveResult employeeGroup =
        masters::CodeNameStore(masters::employeeGroups(), branch, clerk16)
            .insert(QStringLiteral("STAFF"));
    ASSERT_TRUE(employeeGroup.saved()) << employeeGroup.error.toStdString();

    employees::EmployeeRecord first;
    first.codeChar = QStringLiteral("E");
    first.code = QStringLiteral("1");
    first.name = QStringLiteral("ANNA VARGHESE");
    first.deptCode = department.code;
    first.deptName = QStringLiteral("ADMINISTRATION");
    first.desigCode = designation.code;
    first.desigName = QStringLiteral("CLERK");
    first.typeCode = QStringLiteral("EMPT000000003");
    first.typeName = QStringLiteral("CONTRACT");
    first.groupCode = employeeGroup.code;
    first.groupName = QStringLiteral("STAFF");
    first.address1 = QStringLiteral("HOUSE 1");
    first.address2 = QStringLiteral("MAIN ROAD");
    first.address3 = QStringLiteral("TOWN");
    first.category = 1;
    first.maritalStatus = 0;
    first.unitCode = QStringLiteral("BR");
    first.compCode = QStringLiteral("AP");
    first.doj = QDate(2026, 12, 1);
    first.dob = QDate(1990, 5, 17);
    const std::optional<employees::Problem> incomplete = employees::checkEmployee(first);
    EXPECT_FALSE(incomplete.has_value()) << incomplete->text.toStdString();

    mdlTarvelo::session() = clerk16;
    const employees::InsertResult stored = employees::EmployeeStore(branch).insert(first);
    ASSERT_TRUE(stored.saved) << (stored.problems.empty()
                                      ? std::string()
                                      : stored.problems.front().text.toStdString());
    EXPECT_EQ(stored.serial, QStringLiteral("EAPBR00000001"));
    // The head office sees him.
    EXPECT_EQ(headOffice.singleValue(QStringLiteral("select concat(emp_name, ' ', emp_unit_code, "
                                                    "' ', comp_code) from hr_employee")),
              QStringLiteral("ANNA VARGHESE BR AP"));
}

} // namespace
