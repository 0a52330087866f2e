#include "scriptserver.h"

#include "employees/employeecheck.h"
#include "employees/employeestore.h"
#include "masters/codenamestore.h"
#include "masters/payrollsettings.h"
#include "masters/salaryscale.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"
#include "shell/session.h"
#include "shell/signin.h"
#include "shell/startup.h"
#include "shell/usergroups.h"
#include "shell/users.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The README's steps from a plain server to two workstations with a first employee and a first
// salary, and from its backup to a server made again, followed as written: its SQL typed into
// the mariadb client by the account it names, its commands run with SERVER standing for this
// server, its settings file written on each workstation, and what the clerks do in the windows
// done by the data classes behind them, over each workstation's connection.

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

QString readmeSection()
{
    QString readme = QString::fromUtf8(fileText(kRoot + QStringLiteral("/README.md")));
    const qsizetype start = readme.indexOf(kSection);
    EXPECT_GE(start, 0);
    readme = readme.mid(start);
    return readme.left(readme.indexOf(QStringLiteral("\n## "), kSection.size()));
}

std::vector<Block> readmeBlocks()
{
    const QString readme = readmeSection();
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

// The salary scale the README gives as one Master > Salary Scale takes: its figures between
// backquotes, joined by " - " as the window joins them, the text wrapped where it falls.
masters::ScaleFigures readmeScale()
{
    const QString prose = readmeSection().simplified();
    static const QRegularExpression scale(QStringLiteral("`(\\d+(?: - \\d+){6,8})`"));
    const QRegularExpressionMatch match = scale.match(prose);
    masters::ScaleFigures figures;
    if (!match.hasMatch()) {
        ADD_FAILURE() << "the README gives no salary scale of Master > Salary Scale";
        return figures;
    }
    const QStringList given = match.captured(1).split(QStringLiteral(" - "));
    for (qsizetype i = 0; i < given.size(); ++i)
        figures[size_t(i)] = given.at(i);
    return figures;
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

// The passwords hold a quote and backslashes, which the server reads as escapes unless they are
// written by the README's rule. The clerks' one is also as the settings file takes a value
// without quotes.
const QString kAdministratorsPassword = QStringLiteral(R"(O'Neil\desk\26)");
const QString kClerksPassword = QStringLiteral(R"(clerk's\desk)");
const QString kProgramPassword = QStringLiteral("first sign-in");

// A password between the quotes of an account statement, as the README says to write it.
QString writtenForTheServer(QString password)
{
    return password.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("''"));
}

// An account block of the README with the password of its placeholder written by its rule.
QString accountBlock(const QString &account, const QString &placeholder, const QString &password)
{
    QString block = blockHolding(QStringLiteral("sql"), account);
    EXPECT_TRUE(block.contains(placeholder)) << block.toStdString();
    return block.replace(placeholder, QLatin1Char('\'') + writtenForTheServer(password)
                                          + QLatin1Char('\''));
}

// The README's client commands, with the password its -p asks for given to the client in the
// environment instead, run in FOLDER.
Outcome runClientCommand(const QString &folder, const QString &commandLine,
                         const QString &password)
{
    static const QRegularExpression asksForPassword(QStringLiteral(" -p(?= )"));
    QString command = forThisServer(commandLine);
    EXPECT_TRUE(command.contains(asksForPassword)) << command.toStdString();
    return runInFolder(folder, command.remove(asksForPassword), {},
                       {{QStringLiteral("MYSQL_PWD"), password}});
}

// SQL typed into the mariadb client by the account.
void typeIntoTheClient(const QString &account, const QString &password, const QString &sql)
{
    const Outcome typed = runInFolder(
        kRoot,
        QStringLiteral("mariadb --host 127.0.0.1 --port %1 --user %2")
            .arg(serverPort())
            .arg(account),
        sql.toUtf8(), {{QStringLiteral("MYSQL_PWD"), password}});
    EXPECT_EQ(typed.code, 0) << account.toStdString() << ": " << typed.all().toStdString();
}

void makeTheAccount(const QString &account, const QString &placeholder, const QString &password)
{
    typeIntoTheClient(QStringLiteral("root"), rootAccount().password,
                      accountBlock(account, placeholder, password));
}

std::string firstProblem(const employees::InsertResult &result)
{
    return result.problems.empty() ? std::string() : result.problems.front().text.toStdString();
}

const QString kAdministratorsPlaceholder = QStringLiteral("'the administrator''s password'");
const QString kClerksPlaceholder = QStringLiteral("'the clerks'' password'");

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
                                 "drop user if exists 'hrclerk'@'%'; "
                                 "drop user if exists 'hrreports'@'%'"));
    }

    // What an administrator made in the schemas as the server's root, in the name of an account
    // of his own, which the program never makes: a view, a procedure and an event.
    static void makeTheAdministratorsObjects()
    {
        runAsRoot(QStringLiteral(
            "create user 'hrreports'@'%'; "
            "grant select, execute on hr0910.* to 'hrreports'@'%'; "
            "create definer='hrreports'@'%' view hr0910.staff_names as "
            "select emp_name from hr0910.hr_employee; "
            "create definer='hrreports'@'%' procedure hr0910.staff_count(out staff int) "
            "select count(*) into staff from hr0910.hr_employee; "
            "create definer='hrreports'@'%' event hr0910.nightly_count on schedule every 1 day "
            "disable do select count(*) from hr0910.hr_employee"));
    }

    // The administrator's objects, each with its definer, and what the view and the procedure
    // read.
    static void expectTheAdministratorsObjects()
    {
        EXPECT_EQ(single(QStringLiteral("select definer from information_schema.views where "
                                        "table_schema='hr0910' and table_name='staff_names'")),
                  QStringLiteral("hrreports@%"));
        EXPECT_EQ(single(QStringLiteral("select definer from information_schema.routines where "
                                        "routine_schema='hr0910' and "
                                        "routine_name='staff_count'")),
                  QStringLiteral("hrreports@%"));
        EXPECT_EQ(single(QStringLiteral("select definer from information_schema.events where "
                                        "event_schema='hr0910' and "
                                        "event_name='nightly_count'")),
                  QStringLiteral("hrreports@%"));
        platform::Db db(QStringLiteral("the administrator's objects"));
        db.open(rootAccount());
        EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(emp_name order by emp_name) "
                                                "from hr0910.staff_names")),
                  QStringLiteral("ANNA VARGHESE,JOSEPH MATHEW"));
        db.exec(QStringLiteral("call hr0910.staff_count(@staff)"));
        EXPECT_EQ(db.singleValue(QStringLiteral("select @staff")), QStringLiteral("2"));
    }

    // A workstation: its settings file as the README gives it, for the unit, and the
    // program's connection as the start-up opens it from those settings.
    void startWorkstation(platform::Db &db, const QString &unit)
    {
        QString ini = blockHolding(QStringLiteral("ini"), QStringLiteral("NetworkPassword"));
        // 127.0.0.2 reaches the server as another machine would: through the network account.
        ini.replace(QStringLiteral("ServerIP=SERVER"), QStringLiteral("ServerIP=127.0.0.2"))
            .replace(QStringLiteral("Port=3306"), QStringLiteral("Port=%1").arg(serverPort()))
            .replace(QStringLiteral("Unit=HO"), QStringLiteral("Unit=") + unit)
            .replace(QRegularExpression(QStringLiteral("NetworkPassword=[^\n]*")),
                     QStringLiteral("NetworkPassword=") + kClerksPassword);
        QDir().mkpath(QFileInfo(platform::Settings::filePath()).path());
        QFile file(platform::Settings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini.toUtf8());
        file.close();
        // The spooler named with its folder, as the program looks for it nowhere else.
        EXPECT_TRUE(QDir::isAbsolutePath(platform::Settings::spoolerProgram()))
            << platform::Settings::spoolerProgram().toStdString();

        db.open(shell::connectionFor(platform::Settings::serverIp()));
        EXPECT_EQ(db.singleValue(QStringLiteral("select current_user()")),
                  QStringLiteral("hrclerk@%"));
        EXPECT_TRUE(dbstate::checkSchema(db).current());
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

TEST_F(FirstEmployeeTest, TheReadmeLeadsFromAPlainServerToAFirstSalaryAndBackFromItsBackup)
{
    // 2. The administrator's account, with his password written by the README's rule; the
    // install signs in with the password itself.
    makeTheAccount(QStringLiteral("'hradmin'"), kAdministratorsPlaceholder,
                   kAdministratorsPassword);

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

    // 5. The clerks' account, its password written as the administrator's; the workstations
    // sign in with the password itself.
    makeTheAccount(QStringLiteral("'hrclerk'"), kClerksPlaceholder, kClerksPassword);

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
    // The form's basic pay of a new employee.
    first.basicPay = platform::formatAmount(0);
    const std::optional<employees::Problem> incomplete =
        employees::checkEmployee(first, employees::placementLists(branch));
    EXPECT_FALSE(incomplete.has_value()) << incomplete->text.toStdString();

    mdlTarvelo::session() = clerk16;
    const employees::InsertResult stored = employees::EmployeeStore(branch).insert(first);
    ASSERT_TRUE(stored.saved) << firstProblem(stored);
    EXPECT_EQ(stored.serial, QStringLiteral("EAPBR00000001"));
    // The head office sees him.
    EXPECT_EQ(headOffice.singleValue(QStringLiteral("select concat(emp_name, ' ', emp_unit_code, "
                                                    "' ', comp_code) from hr_employee")),
              QStringLiteral("ANNA VARGHESE BR AP"));

    // The first salary. ADMIN adds a class and the company's first scale, and enters a
    // PERMANENT employee in the head office; the codes are those the README's examples name.
    EXPECT_EQ(department.code, QStringLiteral("DPTAPTVM0001"));
    const masters::SaveResult employeeClass =
        masters::CodeNameStore(masters::classes(), headOffice, admin)
            .insert(QStringLiteral("OFFICERS"));
    ASSERT_TRUE(employeeClass.saved()) << employeeClass.error.toStdString();
    EXPECT_EQ(employeeClass.code, QStringLiteral("CLS0001"));
    masters::SalaryScaleStore scales(headOffice, admin);
    masters::ScaleEntry scale;
    // The README's scale, which the window's save takes as it is.
    scale.figures = readmeScale();
    EXPECT_EQ(masters::SalaryScaleStore::missingFigure(scale.figures), -1);
    scale.text = masters::SalaryScaleStore::scaleText(scale.figures);
    // The scale window's HRA percent of the head office, which the general rules do not pay.
    std::vector<masters::UnitRate> windowHra = scales.units();
    for (masters::UnitRate &rate : windowHra) {
        if (rate.unitCode == QStringLiteral("HO"))
            rate.amount = QStringLiteral("8");
    }
    const masters::SaveResult storedScale = scales.insert(scale, windowHra, scales.units());
    ASSERT_TRUE(storedScale.saved()) << storedScale.error.toStdString();
    EXPECT_EQ(storedScale.code, QStringLiteral("SAPHO0001"));

    employees::EmployeeRecord permanent = first;
    permanent.code = QStringLiteral("2");
    permanent.name = QStringLiteral("JOSEPH MATHEW");
    permanent.typeCode = QStringLiteral("EMPT000000001");
    permanent.typeName = QStringLiteral("PERMANENT");
    permanent.classCode = employeeClass.code;
    permanent.className = QStringLiteral("OFFICERS");
    permanent.scaleCode = storedScale.code;
    permanent.scaleName = scale.text;
    permanent.scaleDate = QDate(2026, 12, 1);
    permanent.basicPay = QStringLiteral("15000");
    permanent.unitCode = QStringLiteral("HO");
    mdlTarvelo::session() = admin;
    const employees::InsertResult permanentStored =
        employees::EmployeeStore(headOffice).insert(permanent);
    ASSERT_TRUE(permanentStored.saved) << firstProblem(permanentStored);
    EXPECT_EQ(permanentStored.serial, QStringLiteral("EAPHO00000001"));

    // The price indices in Master Settings, then the README's rate statements as hradmin.
    masters::SettingValues settings{};
    settings[masters::CpiLast] = 100;
    settings[masters::CpiCurrent] = 110;
    const masters::SettingsSaveResult settingsSaved =
        masters::PayrollSettingsStore(headOffice, admin).save(settings, {});
    ASSERT_TRUE(settingsSaved.saved()) << settingsSaved.error.toStdString();
    typeIntoTheClient(QStringLiteral("hradmin"), kAdministratorsPassword,
                      blockHolding(QStringLiteral("sql"), QStringLiteral("hr_da_slabs")));

    // December's run of the company on the head office's workstation, over the clerks' account.
    salary::RunRequest december;
    december.compCode = QStringLiteral("AP");
    december.unitCode = QStringLiteral("HO");
    december.userId = 1;
    const QDate from(2026, 12, 1);
    const QDate to(2026, 12, 31);
    december.period = {from, to, platform::periodText(from, to)};
    december.today = QDate(2026, 12, 31);
    december.now = QTime(17, 0);
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(december.compCode);
    const salary::RunOutcome paid = salary::SalaryRun(headOffice, *rules).run(december);
    ASSERT_EQ(paid.status, salary::RunOutcome::Status::Completed) << paid.message.toStdString();

    // The slab of 10000 and more: 95 % of 15000 is more than 100 % of 9999, so the DA is
    // 14250 x (110 - 100) / 100; the HRA is 10 % of the basic pay and DA; the phone bill's
    // share of December is recovered.
    struct PaidLine
    {
        const char *head;
        double amount;
    };
    const PaidLine lines[] = {
        {"OTH0000000017", 1425},
        {"OTH0000000019", 1642.5},
        {"OTH0000000018", 485.6},
    };
    const auto amountPaid = [&](platform::Db &db, const QString &head) {
        const platform::Reader r = db.query(
            QStringLiteral("select emp_sal_dr + emp_sal_cr as amount from hr_emp_salary "
                           "where emp_slno=? and emp_sal_type=? and emp_sal_date_from=?"),
            {permanentStored.serial, head, from});
        return r.eof() ? -1.0 : r.number(QStringLiteral("amount"));
    };
    for (const PaidLine &line : lines) {
        SCOPED_TRACE(line.head);
        EXPECT_DOUBLE_EQ(amountPaid(headOffice, QLatin1String(line.head)), line.amount);
    }
    // The first employee, entered with a basic pay of 0 and nothing else, is paid nothing.
    EXPECT_EQ(headOffice.singleValue(QStringLiteral("select count(*) from hr_emp_salary where "
                                                    "emp_slno=? and emp_sal_date_from=?"),
                                     {stored.serial, from}),
              QStringLiteral("0"));

    // 9. The backup, which only its maker may read, of the schemas with what an administrator
    // made there besides the program's tables.
    makeTheAdministratorsObjects();
    QTemporaryDir backupFolder;
    ASSERT_TRUE(backupFolder.isValid());
    const Outcome backedUp = runClientCommand(
        backupFolder.path(), blockHolding(QString(), QStringLiteral("mariadb-dump")),
        kAdministratorsPassword);
    ASSERT_EQ(backedUp.code, 0) << backedUp.all().toStdString();
    const QFileInfo backup(backupFolder.filePath(QStringLiteral("tarvelo-backup.sql")));
    ASSERT_TRUE(backup.exists());
    EXPECT_EQ(backup.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                       | QFile::WriteUser),
              QFile::Permissions());

    // A new server: nothing of the program and neither account (this one, emptied: the schemas
    // dropped as the README drops them, by the administrator in the client). Step 2, the
    // restore, then step 5; the workstation signs in again and finds the salary.
    headOffice.close();
    branch.close();
    typeIntoTheClient(QStringLiteral("hradmin"), kAdministratorsPassword,
                      blockHolding(QStringLiteral("sql"), QStringLiteral("DROP DATABASE")));
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.schemata where "
                                    "schema_name in ('tarvelo','hr0910','accs_21_22')")),
              QStringLiteral("0"));
    dropAccounts();
    makeTheAccount(QStringLiteral("'hradmin'"), kAdministratorsPlaceholder,
                   kAdministratorsPassword);
    // The restore makes the administrator's objects in the name of their definer, which the
    // server's root lets hradmin do while it lasts.
    typeIntoTheClient(QStringLiteral("root"), rootAccount().password,
                      blockHolding(QStringLiteral("sql"), QStringLiteral("GRANT SET USER")));
    const Outcome restored = runClientCommand(
        backupFolder.path(), blockHolding(QString(), QStringLiteral("< tarvelo-backup.sql")),
        kAdministratorsPassword);
    ASSERT_EQ(restored.code, 0) << restored.all().toStdString();
    typeIntoTheClient(QStringLiteral("root"), rootAccount().password,
                      blockHolding(QStringLiteral("sql"), QStringLiteral("REVOKE SET USER")));
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.user_privileges "
                                    "where grantee=\"'hradmin'@'%'\" and "
                                    "privilege_type='SET USER'")),
              QStringLiteral("0"));
    makeTheAccount(QStringLiteral("'hrclerk'"), kClerksPlaceholder, kClerksPassword);
    runAsRoot(QStringLiteral("create user 'hrreports'@'%'; "
                             "grant select, execute on hr0910.* to 'hrreports'@'%'"));
    expectTheAdministratorsObjects();

    platform::Db restoredOffice(QStringLiteral("restored head office"));
    startWorkstation(restoredOffice, QStringLiteral("HO"));
    signIn(restoredOffice, QStringLiteral("ADMIN"), kProgramPassword, QStringLiteral("HO"));
    for (const PaidLine &line : lines) {
        SCOPED_TRACE(line.head);
        EXPECT_DOUBLE_EQ(amountPaid(restoredOffice, QLatin1String(line.head)), line.amount);
    }
}

} // namespace
