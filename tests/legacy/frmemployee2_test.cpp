/*
 * Drives the older employee window, opened as frmEmployee2, the way a clerk would: the
 * PhotoUploadTest helpers open a serial, press function keys, click buttons and read back
 * controls, prompts and opened pages. Each test then checks the hr_employee rows in the test
 * database through employees() and employeeRow. The fixture's SetUp registers both window sets and
 * fixes the session and the notification setting before any test opens the window. The last test
 * reads the legacy and employees source folders and fails on any file containing an account
 * marker.
 */
#include "../employees/photouploadtest.h"

#include "employees/ui/registration.h"
#include "employees/ui/employeewindow.h"
#include "employees/ui/recordcontrols.h"
#include "legacy/ui/registration.h"
#include "platform/format.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>

using employees::EmployeeRecord;
using platform::Answer;
using platform::Icon;
using namespace employeebuilders;

namespace {

// Base address of the notification pages. SetUp stores it under "Web"/"NotificationServer", and
// the page tests expect every URL the window opens to start with it.
const QString kPage = QStringLiteral("http://notify.example.org");

// Stands in for the service book: keeps what the window hands over.
class ServiceBookDouble : public QWidget
{
    Q_OBJECT

public:
    // Carries the same object name that ServiceBookAndEnrolmentGetTheShownEmployee registers its
    // factory under.
    ServiceBookDouble() { setObjectName(QStringLiteral("frmEmpServiceHistory")); }
    // Static, so the test can read what the window handed over without holding the double it
    // created. Only the last call is kept, and nothing here clears it between tests.
    inline static QStringList handed;

public Q_SLOTS:
    // Declared as a slot so it is reachable through Qt's meta-object system. Each call overwrites
    // handed with serial, name and code, in that order.
    void SetForm(const QString &serial, const QString &name, const QString &code)
    {
        handed = {serial, name, code};
    }
};

// The sample employee with `qualifications` qualifications and `items` additions and
// deductions each.
EmployeeRecord employeeWithRows(int qualifications, int items)
{
    // Starts from the sample, forces code "0010" and empties all three lists so that only the
    // generated rows remain.
    EmployeeRecord e = sampleEmployee();
    e.code = QStringLiteral("0010");
    e.qualifications.clear();
    e.additions.clear();
    e.deductions.clear();
    // Qualification i gets year "20" followed by i padded to two digits, so i=5 gives "2005" and
    // i=25 gives "2025".
    for (int i = 1; i <= qualifications; ++i)
        e.qualifications.push_back({QStringLiteral("COURSE %1").arg(i), QStringLiteral("20%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("BOARD %1").arg(i)});
    // Addition i is dated day i of January 2030, so items above 31 would produce invalid dates.
    // Deductions carry no date. Amounts are 100+i and 10+i, e.g. 101 and 11 for the first row.
    for (int i = 1; i <= items; ++i) {
        e.additions.push_back({QStringLiteral("CONVEYANCE ALLOWANCE"), QString::number(100 + i),
                               QDate(2030, 1, i), QStringLiteral("OTH0000000006")});
        e.deductions.push_back({QStringLiteral("TELEPHONE RECOVERY"), QString::number(10 + i),
                                QDate(), QStringLiteral("OTH0000000018")});
    }
    return e;
}

// A company mobile number in the register the older window reads.
void addOlderMobile(const QString &serial, const QString &number)
{
    // The serial goes into tel_sub_code, and that column ties the number to the employee.
    // Provider, service code and status 0 are fixed for every call.
    platform::Db::shared().exec(QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                             "tel_provider_code,tel_service_code,tel_status) values "
                             "(?,?,'PSPTVM0000002','PSRTVM0000001',0)"),
              {number, serial});
}

} // namespace

// Fixture for the older window; each test starts from the employee m_serial that PhotoUploadTest
// provides.
class OlderEmployeeWindowTest : public PhotoUploadTest
{
protected:
    // The window name is passed to the base so that open() and the photo helpers act on
    // frmEmployee2.
    OlderEmployeeWindowTest()
        : PhotoUploadTest(QStringLiteral("frmEmployee2"))
    {
    }
    // The base SetUp must run first. Both window sets are registered so the window and the
    // enrolment window it opens can be created. The session is company QM, unit TVM, user 1.
    // CompName appears in the expected title "Employee Master - QM DAILY".
    void SetUp() override
    {
        PhotoUploadTest::SetUp();
        legacy::ui::registerWindows();
        employees::ui::registerWindows();
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
        mdlTarvelo::session().CompName = QStringLiteral("QM DAILY");
        platform::Settings::setValue(QStringLiteral("Web"), QStringLiteral("NotificationServer"),
                                     kPage);
    }

    // Row count of hr_employee. Save tests compare it before and after to prove whether a row was
    // inserted.
    int employees() const { return testdb::count(QStringLiteral("hr_employee")); }

    // What the window shows, as a record.
    EmployeeRecord shown() const { return employees::ui::readRecord(*m_window); }
    // Finds a FlexGrid by object name through the base's control lookup.
    platform::FlexGrid *grid(const char *name) const
    {
        return control<platform::FlexGrid>(name);
    }
    bool checked(const char *name) const { return control<QAbstractButton>(name)->isChecked(); }
};

// The same stored employee is opened under three companies. QM and QN both expect the scale shown
// as "10000 - 500 - 15000". QVR expects the name "GENERAL SCALE", which addScale registers for QVR
// only.
TEST_F(OlderEmployeeWindowTest, LoadShowsEveryFieldTheScaleNameAllRowsAndThePhoto)
{
    const QByteArray jpeg = photos::jpegOfSize(6000);
    struct Case
    {
        const char *company;
        const char *scaleName;
    };
    addScale(QStringLiteral("WB0001"), QStringLiteral("GENERAL SCALE"), QStringLiteral("QVR"));
    const Case cases[] = {{"QM", "10000 - 500 - 15000"}, {"QN", "10000 - 500 - 15000"},
                          {"QVR", "GENERAL SCALE"}};
    // 25 qualifications and 12 additions and deductions, so the grid row counts below can be
    // checked against known sizes.
    const QString serial = storeEmployee(employeeWithRows(25, 12));
    db().exec(QStringLiteral("update hr_emp_det set emp_photo=? where emp_slno=?"),
              {jpeg, serial});
    addOlderMobile(serial, QStringLiteral("9400000001"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.company);
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        open(serial);
        EmployeeRecord expected = sampleAsStored(serial);
        // The expectation takes the generated lists from a fresh employeeWithRows call. Amounts
        // are passed through formatAmount because the grids show formatted amounts, not the raw
        // "101".
        const EmployeeRecord stored = employeeWithRows(25, 12);
        expected.code = stored.code;
        expected.qualifications = stored.qualifications;
        expected.additions = stored.additions;
        expected.deductions = stored.deductions;
        for (auto &item : expected.additions)
            item.amount = platform::formatAmount(item.amount.toDouble());
        for (auto &item : expected.deductions)
            item.amount = platform::formatAmount(item.amount.toDouble());
        expected.scaleName = QString::fromLatin1(c.scaleName);
        // Age is the current year minus 1990, so this expectation follows the calendar instead of
        // being fixed.
        expected.age = QString::number(QDate::currentDate().year() - 1990);
        expected.asLoaded = {};
        expected.companyMobile = QStringLiteral("9400000001");
        EXPECT_EQ(describe(shown()), describe(expected));
        // Each grid has one row more than it has items: 25 qualifications give 26 rows and 12
        // items give 13. Column 0 of the last row holds the item number, 25 and 12.
        EXPECT_EQ(grid("GrQual")->rows(), 26);
        EXPECT_EQ(grid("GrAdditions")->rows(), 13);
        EXPECT_EQ(grid("GrDeductions")->rows(), 13);
        EXPECT_EQ(grid("GrQual")->textMatrix(25, 0), QStringLiteral("25"));
        EXPECT_EQ(grid("GrDeductions")->textMatrix(12, 0), QStringLiteral("12"));
        EXPECT_TRUE(framed());
        // Upload is disabled because a photo is already stored, while enrolment and
        // discontinuation stay available.
        EXPECT_FALSE(button("CmUploadImage")->isEnabled());
        EXPECT_TRUE(button("CmEnrollFP")->isEnabled());
        EXPECT_TRUE(button("CmDiscontinue")->isEnabled());
        EXPECT_TRUE(control("TxCug")->isVisible());
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Employee Master - QM DAILY"));
    }
}

// A discontinued employee must keep the DISCONTINUED label and keep the button disabled through
// Edit then Cancel (F3, F8) and through Edit then Save (F3, F5). The save must raise no prompt and
// return the button to New mode.
TEST_F(OlderEmployeeWindowTest, DiscontinuedEmployeeShowsItsStateAndCannotBeDiscontinuedAgain)
{
    const QString serial = m_serial;
    setEmployeeColumn(serial, QStringLiteral("emp_disable"), 1);
    open(serial);
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QStringLiteral("DISCONTINUED"));
    EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
    // Neither Edit and Cancel nor a save opens it again.
    press(Qt::Key_F3);
    press(Qt::Key_F8);
    EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
    press(Qt::Key_F3);
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
    click("CmDiscontinue");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// User 16 opens an employee whose card number and leave counts were set directly in the table. New
// (F2) must clear the record yet keep the listed fields, and it must offer a serial in TxCode.
TEST_F(OlderEmployeeWindowTest, NewEmptiesTheRecordButKeepsWhatItAlwaysKept)
{
    const QString serial = m_serial;
    db().exec(QStringLiteral("update hr_employee set emp_card_no='C-77', emp_casual_leave=4,"
                             " emp_earned_leave=9 where emp_slno=?"),
              {serial});
    useUser(QStringLiteral("16"));
    open(serial);
    const EmployeeRecord before = shown();
    press(Qt::Key_F2);
    EmployeeRecord expected = employees::ClearEmployee(QDate::currentDate());
    expected.serial = text("TxCode");
    // Pointer-to-member loop that copies the five kept QString fields from the record shown before
    // New.
    for (QString EmployeeRecord::*kept : {&EmployeeRecord::age, &EmployeeRecord::membershipNo,
                       &EmployeeRecord::casual, &EmployeeRecord::earned,
                       &EmployeeRecord::cardNo})
        expected.*kept = before.*kept;
    expected.scaleDate = before.scaleDate;
    expected.welfareFund = before.welfareFund;
    expected.lwFund = before.lwFund;
    expected.offDay = before.offDay;
    const EmployeeRecord after = shown();
    EXPECT_EQ(describe(after), describe(expected));
    EXPECT_EQ(after.cardNo, QStringLiteral("C-77"));
    EXPECT_EQ(after.casual, QStringLiteral("4"));
    EXPECT_EQ(after.offDay, 4);
    EXPECT_FALSE(text("TxCode").isEmpty());
    // Even empty, the grids have 21 and 10 rows, so New leaves a fixed number of blank rows rather
    // than none.
    EXPECT_EQ(grid("GrQual")->rows(), 21);
    EXPECT_EQ(grid("GrAdditions")->rows(), 10);
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QString());
    EXPECT_TRUE(control<QLabel>("Picture2")->pixmap().isNull());
    EXPECT_EQ(focused(), QStringLiteral("TxEmpCodeChar"));
}

// Steps are cumulative: each fill adds to everything filled before, so the array order matters.
// Each Save must stop at the next missing entry with its exact message, icon, tab and focused
// control. Only the last step may save.
TEST_F(OlderEmployeeWindowTest, SaveChecksTheEntriesInOrder)
{
    struct Step
    {
        const char *name;
        std::function<void()> fill; // what the clerk adds before this Save
        QString message;            // empty: saved
        Icon icon;
        int tab;
        const char *focus;
    };
    // set writes only the text. choose also writes the Tag property, the code the type, class and
    // group checks read; a name with a blank or empty Tag still fails.
    const auto set = [this](const char *name, const QString &value) { box(name)->setText(value); };
    const auto choose = [this](const char *name, const QString &code, const QString &name2) {
        box(name)->setProperty("Tag", code);
        box(name)->setText(name2);
    };
    // Messages are compared exactly, including trailing spaces and spelling.
    const Step steps[] = {
        {"every box empty", [] {}, QStringLiteral("Please Enter the Employee Code.   "),
         Icon::Critical, 0, "TxEmpCodeChar"},
        {"letters of the code", [&] { set("TxEmpCodeChar", " E "); },
         QStringLiteral("Please Enter the Employee Code.   "), Icon::Critical, 0, "TxEmpCode"},
        {"number of the code", [&] { set("TxEmpCode", "12"); },
         QStringLiteral("Please Enter the Employee Name.  "), Icon::Information, 0, "TxName"},
        {"name", [&] { set("TxName", "Bindu"); },
         QStringLiteral("Please Select the Employee Type.   "), Icon::Critical, 0, "TxEmpType"},
        {"type code of blanks", [&] { choose("TxEmpType", "  ", "PERMANENT"); },
         QStringLiteral("Please Select the Employee Type.   "), Icon::Critical, 0, "TxEmpType"},
        {"scale-paid type", [&] { choose("TxEmpType", "EMPT000000001", "PERMANENT"); },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress1"},
        {"first address line", [&] { set("TxAddress1", "tc 1"); },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress2"},
        {"second address line", [&] { set("TxAddress2", "market road"); },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress3"},
        {"third address line", [&] { set("TxAddress3", "kochi"); },
         QStringLiteral("Please Enter the Department.  "), Icon::Information, 0, "TxDeptCode"},
        {"department",
         [&] {
             set("TxDeptCode", "DPTQMTVM0001");
             set("TxDeptName", "EDITORIAL");
         },
         QStringLiteral("Please Enter the Designation.  "), Icon::Information, 0, "TxDesigCode"},
        {"designation",
         [&] {
             set("TxDesigCode", "DESQMTVM0001");
             set("TxDesigName", "SUB EDITOR");
         },
         QStringLiteral("Please Select the Clas.  "), Icon::Information, 0, "TxClass"},
        {"class", [&] { choose("TxClass", "CLS0001", "CLASS A"); },
         QStringLiteral("Please Select the Employee Category.   "), Icon::Critical, 0,
         "CbCategory"},
        {"category", [&] { control<QComboBox>("CbCategory")->setCurrentIndex(0); },
         QStringLiteral("Please Select Group.   "), Icon::Critical, 0, "TxGroup"},
        {"group name without its code", [&] { choose("TxGroup", "", "JOURNALISTS"); },
         QStringLiteral("Please Select Group.   "), Icon::Critical, 0, "TxGroup"},
        // An employee of no unit or company would be in no list and no run.
        {"group", [&] { choose("TxGroup", "EGRP0001", "JOURNALISTS"); },
         QStringLiteral("Please Select the Unit.   "), Icon::Information, 0, "TxUnitCode"},
        {"unit", [&] { EXPECT_TRUE(lookUpIn("TxUnitCode", "HEAD")); },
         QStringLiteral("Please Select the Company.   "), Icon::Information, 0, "TxCompCode"},
        {"company", [&] { EXPECT_TRUE(lookUpIn("TxCompCode", "QM")); }, QString(),
         Icon::Information, 0, nullptr},
    };

    // One employee already exists, so a successful save must give before + 1.
    const int before = employees();
    open();
    press(Qt::Key_F2);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.fill();
        prompts.shown.clear();
        // Before each Save the test moves to tab 3, or to tab 1 for the address steps. A later
        // tab() of 0 therefore shows that the window switched tabs itself.
        control<QTabWidget>("SSTab1")->setCurrentIndex(s.tab == 1 ? 1 : 3);
        press(Qt::Key_F5);
        if (s.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_EQ(employees(), before + 1);
            EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
            continue;
        }
        // A failed check shows exactly one prompt, leaves the window in Save mode and inserts
        // nothing.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, s.message);
        EXPECT_EQ(prompts.shown[0].icon, s.icon);
        EXPECT_EQ(tab(), s.tab);
        EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        EXPECT_EQ(employees(), before);
    }
}

// Two routes lead to New: pressing it directly, and pressing it after Edit and Cancel. Each must
// insert a new row under the offered serial and leave the first employee's row unchanged.
TEST_F(OlderEmployeeWindowTest, NewRecordIsInsertedEvenAfterACancelledEdit)
{
    const QString first = m_serial;
    const auto before = employeeRow(first);
    struct Case
    {
        const char *name;
        std::vector<int> keys; // pressed after the employee is shown
    };
    const Case cases[] = {{"New", {Qt::Key_F2}},
                          {"Edit, Cancel, New", {Qt::Key_F3, Qt::Key_F8, Qt::Key_F2}}};
    // The running row count doubles as a unique name and code for each inserted employee.
    int stored = employees();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(first);
        for (int key : c.keys)
            press(key);
        const QString offered = text("TxCode");
        EmployeeRecord e = sampleEmployee();
        e.name = QStringLiteral("new employee %1").arg(stored);
        e.code = QString::number(stored);
        e.serial = offered;
        employees::ui::showRecord(*m_window, e, true);
        // Cleared so that the single page opened by this save can be counted.
        desktop.opened.clear();
        press(Qt::Key_F5);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        ++stored;
        EXPECT_EQ(employees(), stored);
        // The name is stored upper-case, so the comparison uppercases the entered one.
        EXPECT_EQ(employeeRow(offered).at("emp_name"), e.name.toUpper().toStdString());
        EXPECT_EQ(employeeRow(first), before);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        EXPECT_FALSE(control("TxName")->isEnabled());
        // A new employee opens exactly one page, the jemail page under kPage.
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_TRUE(desktop.opened[0].startsWith(kPage + QStringLiteral("/quillpath/jemail.php?")));
    }
}

// Edit then Save updates the loaded row in place. The address is stored upper-case, and the count
// stays 1 because the fixture holds one employee.
TEST_F(OlderEmployeeWindowTest, EditSavesTheLoadedEmployee)
{
    const QString serial = m_serial;
    open(serial);
    press(Qt::Key_F3);
    box("TxAddress1")->setText(QStringLiteral("new lane"));
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial).at("emp_address"), "NEW LANE");
    EXPECT_EQ(employees(), 1);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
}

// Rights per user id: 1 and 16 enter and discontinue; 18 enters and edits leave counts but cannot
// discontinue; 25 can do none of these.
TEST_F(OlderEmployeeWindowTest, RightsFollowTheUserId)
{
    struct Case
    {
        const char *user;
        bool enters; // New, Save and Edit
        bool keepsLeave;
        bool discontinues;
    };
    const Case cases[] = {
        {"1", true, false, true},
        {"16", true, false, true},
        {"18", true, true, false},
        {"25", false, false, false},
    };
    const QString serial = m_serial;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        useUser(QString::fromLatin1(c.user));
        open(serial);
        prompts.shown.clear();
        press(Qt::Key_F3);
        EXPECT_EQ(button("CmNew")->text(),
                  c.enters ? QStringLiteral("Save - F5") : QStringLiteral("New - F2"));
        EXPECT_EQ(control("TxCasual")->isEnabled(), c.keepsLeave);
        EXPECT_EQ(control("TxEarned")->isEnabled(), c.keepsLeave);
        // A refused user gets kNotAllowedToEnter once for each of Edit, Save and New, and the
        // button stays in New mode.
        EXPECT_EQ(prompts.texts(),
                  c.enters ? QStringList() : QStringList{employees::kNotAllowedToEnter});
        // Save is refused to the user that New and Edit refuse, whatever the mode.
        prompts.shown.clear();
        press(Qt::Key_F5);
        EXPECT_EQ(prompts.texts(),
                  c.enters ? QStringList() : QStringList{employees::kNotAllowedToEnter});
        prompts.shown.clear();
        press(Qt::Key_F2);
        EXPECT_EQ(button("CmNew")->text(),
                  c.enters ? QStringLiteral("Save - F5") : QStringLiteral("New - F2"));
        EXPECT_EQ(prompts.texts(),
                  c.enters ? QStringList() : QStringList{employees::kNotAllowedToEnter});
        // F8 cancels whatever mode the keys left before the window is reopened for the discontinue
        // check.
        press(Qt::Key_F8);

        open(serial);
        prompts.shown.clear();
        // Answering Cancel to the question means even permitted users change nothing, so
        // emp_disable must still be "0".
        prompts.answers = {Answer::Cancel};
        click("CmDiscontinue");
        EXPECT_EQ(prompts.texts(), c.discontinues
                                       ? QStringList{employees::kDisableQuestion}
                                       : QStringList{employees::kNotAllowedToDiscontinue});
        EXPECT_EQ(employeeRow(serial).at("emp_disable"), "0");
    }
}

// The name "A & B" checks URL encoding: spaces become %20 and the ampersand %26. The phone added
// through addOlderMobile appears as the ph parameter.
TEST_F(OlderEmployeeWindowTest, DiscontinueSetsTheFlagThenOpensThePageOnce)
{
    const QString serial = m_serial;
    addOlderMobile(serial, QStringLiteral("9400000001"));
    db().exec(QStringLiteral("update hr_employee set emp_name='A & B' where emp_slno=?"),
              {serial});
    const auto before = employeeRow(serial);
    open(serial);
    prompts.answers = {Answer::Ok};
    click("CmDiscontinue");
    EXPECT_EQ(prompts.texts(), QStringList{employees::kDisableQuestion});
    auto after = employeeRow(serial);
    EXPECT_EQ(after.at("emp_disable"), "1");
    // emp_disable is set back to its old value and the whole rows are compared, which proves no
    // other column changed.
    after["emp_disable"] = before.at("emp_disable");
    EXPECT_EQ(after, before);
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QStringLiteral("DISCONTINUED"));
    EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
    EXPECT_EQ(desktop.opened,
              QStringList{kPage
                          + QStringLiteral("/quillpath/pemail.php?empcode=E0009&empname=A%20%26%20B"
                                           "&unit=HEAD%20OFFICE&dept=EDITORIAL&des=SUB%20EDITOR"
                                           "&email=anil%40example.org&ph=9400000001")});
}

// The three cases run in order, and the last one marks the employee discontinued. In every case
// the button is disabled, and a click shows no prompt and opens no page.
TEST_F(OlderEmployeeWindowTest, DiscontinueDoesNothingWithoutAnEmployeeToDiscontinue)
{
    const QString serial = m_serial;
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString opened; // PassCode
    };
    const Case cases[] = {
        {"empty window", [] {}, QString()},
        {"a serial that names no employee", [] {}, QStringLiteral("EQMTVM0000099")},
        {"discontinued already",
         [&] { setEmployeeColumn(serial, QStringLiteral("emp_disable"), 1); }, serial},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        open(c.opened);
        EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
        click("CmDiscontinue");
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
}

// The flag is set behind the window's back after it loaded. Confirming gives the question and then
// kAlreadyDiscontinued, and the label stays empty.
TEST_F(OlderEmployeeWindowTest, DiscontinuedMeanwhileSaysNothingWasSavedAndOpensNoPage)
{
    const QString serial = m_serial;
    open(serial);
    // Another workstation discontinues the employee while the window shows him.
    setEmployeeColumn(serial, QStringLiteral("emp_disable"), 1);
    prompts.answers = {Answer::Ok};
    click("CmDiscontinue");
    EXPECT_EQ(prompts.texts(),
              (QStringList{employees::kDisableQuestion, employees::kAlreadyDiscontinued}));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QString());
}

// Updates of hr_employee fail only while failing is alive. The inner block ends it before the
// assertions, so the emp_disable check reads the real row.
TEST_F(OlderEmployeeWindowTest, FailedDiscontinuationShowsTheServersTextAndOpensNoPage)
{
    open(m_serial);
    {
        testdb::FailingStatements failing(QStringLiteral("hr_employee"),
                                          QStringLiteral("update"));
        prompts.answers = {Answer::Ok};
        click("CmDiscontinue");
    }
    // The second prompt, after the question, carries the database error text, which must not be
    // empty.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_FALSE(prompts.shown[1].text.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(employeeRow(m_serial).at("emp_disable"), "0");
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QString());
    EXPECT_TRUE(button("CmDiscontinue")->isEnabled());
}

// Edit on a window that loaded no employee followed by Save must report kNoSuchEmployee, insert
// nothing and stay in Save mode.
TEST_F(OlderEmployeeWindowTest, EditOfAnEmptyWindowSavesNothing)
{
    open();
    press(Qt::Key_F3);
    EmployeeRecord e = sampleEmployee();
    e.code = QStringLiteral("0077");
    employees::ui::showRecord(*m_window, e, true);
    press(Qt::Key_F5);
    EXPECT_EQ(prompts.texts(), QStringList{employees::kNoSuchEmployee});
    EXPECT_EQ(employees(), 1);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
}

// Enter moves focus from each control to a fixed target and tab. For the two check boxes, the tick
// decides the target: ticked additional PF goes to its rate box, unticked skips to the ESI flag.
TEST_F(OlderEmployeeWindowTest, EnterMovesFromTheSmallHandlersControls)
{
    struct Case
    {
        const char *from;
        std::function<void()> arrange;
        const char *to;
        int tab;
    };
    const auto tick = [this](const char *name, bool on) {
        control<QCheckBox>(name)->setChecked(on);
    };
    const Case cases[] = {
        {"CbCategory", [] {}, "TxAddress1", 1},
        {"CmMStatus", [] {}, "TxFatherName", 1},
        {"DtDob", [] {}, "DtDoj", 0},
        {"DtDoj", [] {}, "TxProductCode", 0},
        {"ChPension", [] {}, "TxPFAcNo", 3},
        {"ChPF", [] {}, "TxBankAcNo", 3},
        {"ChAddPFFlag", [&] { tick("ChAddPFFlag", true); }, "TxAdditionalPFRate", 3},
        {"ChAddPFFlag", [&] { tick("ChAddPFFlag", false); }, "ChEmpEsiFlag", 3},
        {"ChEmpEsiFlag", [&] { tick("ChEmpEsiFlag", true); }, "TxBasicPay", 3},
        {"ChEmpEsiFlag", [&] { tick("ChEmpEsiFlag", false); }, "TxInterimRelief", 3},
    };
    open(m_serial);
    press(Qt::Key_F3);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        c.arrange();
        QWidget *from = control(c.from);
        platform::focusOn(from);
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), QString::fromLatin1(c.to));
        EXPECT_EQ(tab(), c.tab);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    // The employer's share follows the employee's at the key.
    EXPECT_FALSE(control<QCheckBox>("ChEmplrEsiFlag")->isChecked());
}

// Each listed box must be tied to a stored column and limited to between 1 and 999 characters.
TEST_F(OlderEmployeeWindowTest, TypedBoxesHoldNoMoreThanTheirColumns)
{
    open(m_serial);
    press(Qt::Key_F3);
    for (const char *name : {"TxName", "TxAddress1", "TxPanNo", "TxMembershipNo"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::storedIn(box(name)).isEmpty());
        EXPECT_GT(platform::characterLimit(box(name)), 0);
        EXPECT_LT(platform::characterLimit(box(name)), 1000);
    }
}

// A 40000-byte JPEG must come back byte for byte from storage. After reopening, the upload button
// stays disabled and the picture stays framed.
TEST_F(OlderEmployeeWindowTest, UploadStoresTheJpegByteForByteAndShowsItNextTime)
{
    const QByteArray jpeg = photos::jpegOfSize(40000);
    m_dialog.path = photos::writeFile(m_dir, QStringLiteral("photo.jpg"), jpeg);
    open(m_serial);
    ASSERT_TRUE(button("CmUploadImage")->isEnabled());
    click("CmUploadImage");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(storedPhoto(), jpeg);
    EXPECT_FALSE(button("CmUploadImage")->isEnabled());
    EXPECT_TRUE(framed());
    open(m_serial);
    EXPECT_FALSE(button("CmUploadImage")->isEnabled());
    EXPECT_TRUE(framed());
}

// Cancelling the dialog is silent, a non-picture gets kPhotoNotPicture, and a missing detail row
// gets kPhotoNoEmployee. In every case nothing is stored and the button stays enabled.
TEST_F(OlderEmployeeWindowTest, FailedUploadIsReportedAndKeepsTheButton)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        std::function<void()> arrange;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"the dialog cancelled", QByteArray(), [] {}, QString()},
        {"a text file", QByteArray("not a picture at all"), [] {},
         employees::ui::kPhotoNotPicture},
        {"no detail row", photos::jpegOfSize(5000),
         [this] {
             // This delete persists for any later cases. storedPhoto then reports "(no row)",
             // which the shared check accepts.
             db().exec(QStringLiteral("delete from hr_emp_det where emp_slno=?"), {m_serial});
         },
         employees::ui::kPhotoNoEmployee},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // A null file leaves the dialog path empty, which stands for the clerk cancelling the file
        // dialog.
        m_dialog.path = c.file.isNull()
                            ? QString()
                            : photos::writeFile(m_dir, QStringLiteral("pick.jpg"), c.file);
        open(m_serial);
        prompts.shown.clear();
        click("CmUploadImage");
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_TRUE(storedPhoto().isEmpty() || storedPhoto() == "(no row)");
        EXPECT_TRUE(button("CmUploadImage")->isEnabled());
        EXPECT_FALSE(framed());
    }
}

// The double's factory is registered before the click, so CmServiceBook creates the double.
// Enrolment opens a window named Enrollment whose code and name boxes hold the shown employee.
TEST_F(OlderEmployeeWindowTest, ServiceBookAndEnrolmentGetTheShownEmployee)
{
    platform::Windows::registerFactory(QStringLiteral("frmEmpServiceHistory"),
                                       [] { return new ServiceBookDouble(); });
    open(m_serial);
    click("CmServiceBook");
    EXPECT_EQ(ServiceBookDouble::handed,
              (QStringList{m_serial, QStringLiteral("ANIL KUMAR"), QStringLiteral("E0009")}));
    ASSERT_TRUE(button("CmEnrollFP")->isEnabled());
    click("CmEnrollFP");
    QWidget *enrolment = platform::Windows::find(QStringLiteral("Enrollment"));
    ASSERT_NE(enrolment, nullptr);
    EXPECT_EQ(enrolment->findChild<QLineEdit *>(QStringLiteral("TxCode"))->text(), m_serial);
    EXPECT_EQ(enrolment->findChild<QLineEdit *>(QStringLiteral("TxName"))->text(),
              QStringLiteral("ANIL KUMAR"));
}

// Clicks land at x=5, mid-height, to hit each check box's indicator. Unticking the employee ESI
// flag unticks the employer's. Additional PF toggles its rate box, which shows "0.00" when enabled
// again.
TEST_F(OlderEmployeeWindowTest, SmallHandlersFollowTheirControls)
{
    open(m_serial);
    press(Qt::Key_F3);
    auto *employee = control<QCheckBox>("ChEmpEsiFlag");
    auto *employer = control<QCheckBox>("ChEmplrEsiFlag");
    ASSERT_TRUE(employee->isChecked() && employer->isChecked());
    QTest::mouseClick(employee, Qt::LeftButton, {}, QPoint(5, employee->height() / 2));
    EXPECT_FALSE(employer->isChecked());
    auto *addPf = control<QCheckBox>("ChAddPFFlag");
    QTest::mouseClick(addPf, Qt::LeftButton, {}, QPoint(5, addPf->height() / 2));
    EXPECT_FALSE(control("TxAdditionalPFRate")->isEnabled());
    QTest::mouseClick(addPf, Qt::LeftButton, {}, QPoint(5, addPf->height() / 2));
    EXPECT_TRUE(control("TxAdditionalPFRate")->isEnabled());
    EXPECT_EQ(text("TxAdditionalPFRate"), QStringLiteral("0.00"));

    // The Ok answer makes a double-click on Frame3 copy the communication address into the
    // permanent one.
    prompts.answers = {Answer::Ok};
    box("TxAddress1")->setText(QStringLiteral("new lane"));
    QTest::mouseDClick(control("Frame3"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "Do you want to make Communication Address as Permenant "
                                   "Address... ")});
    EXPECT_EQ(text("TxPAddress1"), QStringLiteral("new lane"));

    // Enter in the gender list with nothing chosen reminds and stays.
    control<QComboBox>("CmGender")->setCurrentIndex(-1);
    control("CmGender")->setFocus();
    prompts.shown.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Select Gender.  ")});
    EXPECT_EQ(focused(), QStringLiteral("CmGender"));
}

// F9 closes the window mid-entry. The typed name is not saved, so the count stays 1.
TEST_F(OlderEmployeeWindowTest, F9ClosesWhileARecordIsEnteredWithoutSaving)
{
    open();
    press(Qt::Key_F2);
    box("TxName")->setText(QStringLiteral("unsaved"));
    press(Qt::Key_F9);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(employees(), 1);
}

// The upload signs in with the account settings of the main connection; no account or
// password is written into the program.
TEST(OlderEmployeeSource, HoldsNoDatabaseAccountOrPassword)
{
    // Case-insensitive markers of a written-in account. A match in any .cpp or .h file fails and
    // names that file.
    const QRegularExpression account(
        QStringLiteral("UID=|PWD=|wendhaven|meadowlarkin|\"root\""),
        QRegularExpression::CaseInsensitiveOption);
    int files = 0;
    for (const char *folder : {"legacy", "employees"}) {
        QDirIterator it(QStringLiteral(TARVELO_SOURCE_DIR "/src/") + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++files;
            EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(account)) << file.fileName().toStdString();
        }
    }
    // Requiring more than 10 files keeps a wrong or empty source path from passing with nothing
    // checked.
    EXPECT_GT(files, 10);
}

#include "frmemployee2_test.moc"
