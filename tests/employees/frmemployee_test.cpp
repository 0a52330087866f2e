/*
 * Drives the employee form from end to end: keyboard entry along the Enter chain, the order of the
 * save checks, view and edit modes, lookups, discontinuation, per-user rights, and handing the
 * shown employee to the service book and fingerprint enrolment. Tests open the form blank or on an
 * employee stored with storeEmployee. Answers are queued in prompts.answers before the key that
 * raises a prompt, and results are read from the widgets and from the database through
 * employeeRow, rowsOf and testdb::count. A new employee's serial comes from a counter read with
 * counterValue; a successful new save moves it on by one and a refused save leaves it.
 * servicebook::Double is registered under the service-book window's name so that the values the
 * form passes to its SetForm slot can be read back.
 */
#include "employeewindow.h"

#include "employees/problem.h"
#include "platform/format.h"
#include "platform/ui/sheet.h"
#include "support/user_builders.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include <functional>

using namespace employeebuilders;
using platform::Answer;
using platform::Icon;
using Row = std::map<std::string, std::string>;

namespace {

// The serial a new employee is given from the fresh counter; after one successful save the counter
// reads the next serial.
const QString kSerial = QStringLiteral("EQMTVM0000001");
// Expected when Edit is pressed with no stored employee loaded; the trailing spaces are part of
// the comparison.
const QString kNoStoredEmployee =
    QStringLiteral("Please open a saved employee before you press Edit.   ");

} // namespace

namespace servicebook {

// Stands in for the service book: keeps what the employee form hands over.
class Double : public QWidget
{
    Q_OBJECT

public:
    // The object name matches the name registered with registerFactory in the service-book test,
    // so the form's request for that window yields this class.
    Double() { setObjectName(QStringLiteral("frmEmpServiceHistory")); }
    // Static, so the test can read it after the form has created and used its own instance; its
    // value persists between tests in the same process.
    inline static QStringList handed;

public Q_SLOTS:
    // Declared as a slot so that it can be reached by name through Qt's meta-object system; it
    // records serial, name and code in that order.
    void SetForm(const QString &serial, const QString &name, const QString &code)
    {
        handed = {serial, name, code};
    }
};

} // namespace servicebook

TEST_F(EmployeeWindowTest, NewEmployeeEnteredByKeyboardAlongTheEnterChainIsSaved)
{
    open();
    press(Qt::Key_F2);
    ASSERT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    EXPECT_EQ(text("TxCode"), kSerial);
    ASSERT_EQ(focused(), QStringLiteral("TxEmpCodeChar"));

    // The asserts after this helper show where it must leave the form: on tab 2, in the
    // qualification editor.
    typeDetailsAndFamily();
    ASSERT_EQ(tab(), 2);
    ASSERT_EQ(focused(), QStringLiteral("TxMove"));
    enter("b.a");
    enter("2011");
    enter("Kerala University");
    enter(); // an empty qualification ends the list
    ASSERT_EQ(tab(), 3);
    ASSERT_EQ(focused(), QStringLiteral("TxPanNo"));

    enter("ABCDE1234F");
    // Space ticks the focused check box and the next Enter moves on.
    press(Qt::Key_Space); // ChPension
    enter();
    enter("KR/1234/99");
    enter(); // ChPF stays unticked
    enter("001234567890");
    enter("ESI-77");
    enter(); // ChAddPFFlag unticked: on to the ESI tick
    ASSERT_EQ(focused(), QStringLiteral("ChEmpEsiFlag"));
    press(Qt::Key_Space);
    enter();
    ASSERT_EQ(focused(), QStringLiteral("TxBasicPay"));
    enter("12500");
    // These Enters step past boxes left at their defaults to reach the addition editor.
    enter();
    enter();
    enter();
    ASSERT_EQ(focused(), QStringLiteral("TxAddMove"));
    ASSERT_TRUE(lookUp("CONV"));
    enter("250");
    ASSERT_EQ(focused(), QStringLiteral("DTAddMove"));
    enter(); // "Do You Want to Set the End Date. ": Yes
    press(Qt::Key_F5);

    // The whole entry raises only these two prompts, the address-copy question and the end-date
    // question, so any refusal along the way would show up here.
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Do you want to make Communication Address as "
                                          "Permenant Address... "),
                           QStringLiteral("Do You Want to Set the End Date. ")}));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_EQ(text("TxCode"), kSerial);
    // The counter has moved on by exactly one, and only because the save succeeded.
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000002"));

    const Row stored = employeeRow(kSerial);
    const Row expected = {
        {"emp_name", "ANIL KUMAR"}, {"emp_code_char", "E"}, {"emp_code", "0009"},
        {"emp_dept_code", "DPTQMTVM0001"}, {"emp_desig_code", "DESQMTVM0001"},
        {"emp_unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_class_code", "CLS0001"},
        {"emp_type", "EMPT000000001"}, {"emp_group_code", "EGRP0001"}, {"emp_gender", "0"},
        {"emp_blood_group", "O+VE"}, {"emp_mail", "anil@example.org"}, {"emp_sal_code", "WB0001"},
        {"emp_worktime_code", "SFT0001"}, {"emp_product_code", "DLY"}, {"emp_cat_code", "1"},
        {"emp_address", "TC 12/345"}, {"emp_pin", "682001"}, {"emp_p_address", "TC 12/345"},
        {"emp_p_address2", "MARKET ROAD"}, {"emp_p_mobile", "9847000001"}, {"emp_m_status", "1"},
        {"emp_father_name", "Krishnan"}, {"emp_e_relation", "Wife"}, {"emp_pan", "ABCDE1234F"},
        {"emp_pension", "1"}, {"emp_pf_flag", "0"}, {"emp_esi_flag", "1"},
        {"emp_empr_esi_flag", "1"}, {"emp_basic", "12500"}, {"emp_bank", "001234567890"},
    };
    // Each column is traced separately, and a column missing from the row reads "(missing)"
    // instead of throwing from at(), so one gap is reported alongside the other columns.
    for (const auto &[column, value] : expected) {
        SCOPED_TRACE(column);
        EXPECT_EQ(stored.count(column) ? stored.at(column) : "(missing)", value);
    }
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_qual,emp_year,emp_uty,qual_slno from hr_emp_qual")),
              (std::vector<Row>{{{"emp_qual", "B.A"}, {"emp_year", "2011"},
                                 {"emp_uty", "Kerala University"}, {"qual_slno", "1"}}}));
    // Built the same way as the end-date box's default, today plus twelve months, but in the
    // table's year-month-day form.
    const std::string end =
        QDate::currentDate().addMonths(12).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_add_code,emp_add_amt,emp_end_date from "
                                    "hr_emp_otheradditions")),
              (std::vector<Row>{{{"emp_add_code", "OTH0000000006"}, {"emp_add_amt", "250"},
                                 {"emp_end_date", end}}}));
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_det"), QStringLiteral("emp_slno=?"), {kSerial}),
              1);
    // desktop.opened records each request the form makes to open something outside the program;
    // exactly one is expected, containing the employee's code in lower case.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.front().contains(
        QStringLiteral("/quillpath/jemail.php?empcode=e0009")))
        << desktop.opened.front().toStdString();
}

// Presses F5 after each added entry and checks that only the first unmet check fires, with its
// text, icon, tab and focused control. Nothing is stored and no serial is spent until every check
// passes.
TEST_F(EmployeeWindowTest, SaveChecksTheEntriesInOrderShowingTheTabAndControlOfTheFirstGap)
{
    // One row per save attempt. An empty message marks the attempt expected to save, for which
    // icon, tab and focus are not checked.
    struct Step
    {
        const char *name;
        std::function<void()> fill; // what the clerk adds before this Save
        QString message;            // empty: saved
        Icon icon;
        int tab;
        const char *focus;
    };
    // set writes plain text. choose also sets the Tag property, which holds the code for boxes
    // whose text shows a name.
    const auto set = [this](const char *name, const QString &value) { box(name)->setText(value); };
    const auto choose = [this](const char *name, const QString &code, const QString &shown) {
        box(name)->setProperty("Tag", code);
        box(name)->setText(shown);
    };
    // The steps build on each other, each fill adding to what earlier steps entered. A second
    // address line of blanks still counts as empty even with the third line filled, and several
    // checks send focus back to tab 0 after tab 1.
    const Step steps[] = {
        {"every box empty", [] {}, QStringLiteral("Please Enter the Employee Code.   "),
         Icon::Critical, 0, "TxEmpCodeChar"},
        {"letters of the code", [&] { set("TxEmpCodeChar", "E"); },
         QStringLiteral("Please Enter the Employee Code.   "), Icon::Critical, 0, "TxEmpCode"},
        {"number of the code", [&] { set("TxEmpCode", "12"); },
         QStringLiteral("Please Enter the Employee Name.  "), Icon::Information, 0, "TxName"},
        {"name", [&] { set("TxName", "Bindu"); }, QStringLiteral("Please Enter the Department.  "),
         Icon::Information, 0, "TxDeptCode"},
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
         QStringLiteral("Please Select the Employee Type.   "), Icon::Critical, 0, "TxEmpType"},
        {"scale-paid type", [&] { choose("TxEmpType", "EMPT000000001", "PERMANENT"); },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress1"},
        {"first address line", [&] { set("TxAddress1", "tc 1"); },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress2"},
        {"second line only blanks",
         [&] {
             set("TxAddress2", "   ");
             set("TxAddress3", "kochi");
         },
         QStringLiteral("Please Enter the Address.  "), Icon::Information, 1, "TxAddress2"},
        {"second line", [&] { set("TxAddress2", "market road"); },
         QStringLiteral("Please Select the Clas.  "), Icon::Information, 0, "TxClass"},
        {"class", [&] { choose("TxClass", "CLS0001", "CLASS A"); },
         QStringLiteral("Please Select the Employee Category.   "), Icon::Critical, 0,
         "CbCategory"},
        {"category", [&] { control<QComboBox>("CbCategory")->setCurrentIndex(0); },
         QStringLiteral("Please Select the Employee Marital Status.   "), Icon::Critical, 1,
         "CmMStatus"},
        {"marital status", [&] { control<QComboBox>("CmMStatus")->setCurrentIndex(0); },
         QStringLiteral("Please Select Group.   "), Icon::Critical, 0, "TxGroup"},
        // An employee of no unit or company would be in no list and no run.
        {"group", [&] { choose("TxGroup", "EGRP0001", "JOURNALISTS"); },
         QStringLiteral("Please Select the Unit.   "), Icon::Information, 0, "TxUnitCode"},
        {"unit", [&] { EXPECT_TRUE(lookUpIn("TxUnitCode", "HEAD")); },
         QStringLiteral("Please Select the Company.   "), Icon::Information, 0, "TxCompCode"},
        {"company", [&] { EXPECT_TRUE(lookUpIn("TxCompCode", "QM")); }, QString(),
         Icon::Information, 0, nullptr},
    };

    open();
    press(Qt::Key_F2);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.fill();
        prompts.shown.clear();
        // Tab 3 is selected before each Save so that the tab checked after a refusal shows the
        // form moving to the tab of the gap.
        control<QTabWidget>("SSTab1")->setCurrentIndex(3);
        press(Qt::Key_F5);
        if (s.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 1);
            EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
            continue;
        }
        // ASSERT so that shown[0] is never read from an empty list.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, s.message);
        EXPECT_EQ(prompts.shown[0].icon, s.icon);
        EXPECT_EQ(tab(), s.tab);
        EXPECT_EQ(focused(), QString::fromLatin1(s.focus));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 0);
        // A refused save spends no serial.
        EXPECT_EQ(counterValue(), kSerial);
    }
    // Only the final step saved, so the counter has moved on exactly once across all the steps.
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000002"));
}

TEST_F(EmployeeWindowTest, RequiredBoxesKeepTheFocusWhenEnterFindsThemEmpty)
{
    checkRequiredBoxes();
}

TEST_F(EmployeeWindowTest, AUnitOrCompanyTypedThatIsNotOnItsListIsRefusedAsAnEmptyOne)
{
    checkCodesTypedOffTheirLists();
}

// Choosing a unit by lookup fills code and name without a prompt. Delete in the unit box clears
// both boxes and shows the unit reminder straight away.
TEST_F(EmployeeWindowTest, UnitBoxRemindsWhenLeftEmptyAndDeleteEmptiesCodeAndName)
{
    open();
    press(Qt::Key_F2);
    box("TxUnitCode")->setFocus();
    ASSERT_TRUE(lookUp("CITY"));
    EXPECT_EQ(text("TxUnitCode"), QStringLiteral("CRP"));
    EXPECT_EQ(text("TxUnitName"), QStringLiteral("CITY OFFICE"));
    EXPECT_TRUE(prompts.shown.empty());
    press(Qt::Key_Delete);
    EXPECT_EQ(text("TxUnitCode"), QString());
    EXPECT_EQ(text("TxUnitName"), QString());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Select the Unit.   ")});
}

// Leaving the mobile box with Enter asks whether to copy the communication address over the
// permanent one. OK overwrites every permanent box and moves to marital status; Cancel keeps them
// and moves to the first permanent address line.
TEST_F(EmployeeWindowTest, CommunicationAddressCopiedOnOkAndLeftOnCancel)
{
    struct Case
    {
        const char *name;
        Answer answer;
        QString permanent;
        const char *focus;
    };
    const Case cases[] = {
        {"OK copies every box, empty ones too", Answer::Ok, QStringLiteral("tc 5"), "CmMStatus"},
        {"Cancel copies nothing", Answer::Cancel, QStringLiteral("old house"), "TxPAddress1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        press(Qt::Key_F2);
        box("TxAddress1")->setText(QStringLiteral("tc 5"));
        box("TxPAddress1")->setText(QStringLiteral("old house"));
        box("TxPPhone")->setText(QStringLiteral("0471 1"));
        box("TxMobile")->setFocus();
        prompts.answers = {c.answer};
        press(Qt::Key_Return);
        EXPECT_EQ(text("TxPAddress1"), c.permanent);
        // The communication phone was never filled, so OK copies an empty value over the permanent
        // phone.
        EXPECT_EQ(text("TxPPhone"), c.answer == Answer::Ok ? QString() : QStringLiteral("0471 1"));
        EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    }
}

TEST_F(EmployeeWindowTest, ViewAndEditModesFollowTheButtonsAndTheirKeys)
{
    const QString serial = storeEmployee(sampleEmployee());
    open(serial);
    EXPECT_EQ(text("TxName"), QStringLiteral("ANIL KUMAR"));
    // Checks the states that one mode implies: the main button's caption, a sample of data
    // controls, Edit and Close against Cancel, and TxCasual, which stays disabled in both modes
    // here.
    const auto mode = [this](bool editing) {
        EXPECT_EQ(button("CmNew")->text(), editing ? QStringLiteral("Save - F5")
                                                   : QStringLiteral("New - F2"));
        for (const char *name : {"TxName", "TxAddress1", "CmGender", "ChSun", "TxBasicPay"})
            EXPECT_EQ(control(name)->isEnabled(), editing) << name;
        EXPECT_EQ(button("CmEdit")->isEnabled(), !editing);
        EXPECT_EQ(button("CmClose")->isEnabled(), !editing);
        EXPECT_EQ(button("CmCancel")->isEnabled(), editing);
        EXPECT_FALSE(control("TxCasual")->isEnabled());
    };
    {
        SCOPED_TRACE("view mode after the load");
        mode(false);
    }
    press(Qt::Key_F3);
    {
        SCOPED_TRACE("F3 edits");
        mode(true);
    }
    box("TxAddress1")->setText(QStringLiteral("new street"));
    press(Qt::Key_F8);
    {
        // F8 only leaves edit mode; the typed text stays on screen, but the stored row keeps the
        // old value.
        SCOPED_TRACE("F8 cancels and leaves the typed text on screen, unsaved");
        mode(false);
        EXPECT_EQ(text("TxAddress1"), QStringLiteral("new street"));
        EXPECT_EQ(employeeRow(serial).at("emp_address"), "TC 12/345");
    }
    press(Qt::Key_F3);
    box("TxAddress1")->setText(QStringLiteral("new street"));
    press(Qt::Key_F5);
    {
        SCOPED_TRACE("F5 saves the change");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        mode(false);
        // The save stores the address upper-cased.
        EXPECT_EQ(employeeRow(serial).at("emp_address"), "NEW STREET");
    }
    // In view mode the main button acts as New: every field is cleared, including the Tag and the
    // radio button, and TxCode shows the counter's next serial.
    press(Qt::Key_F5);
    {
        SCOPED_TRACE("F5 in view mode starts a new employee");
        mode(true);
        EXPECT_EQ(text("TxName"), QString());
        EXPECT_EQ(text("TxCode"), QStringLiteral("EQMTVM0000002"));
        EXPECT_EQ(tag("TxEmpType"), QString());
        EXPECT_FALSE(control<QRadioButton>("ChWed")->isChecked());
    }
    // F9 closes the form without storing the blank new employee, so the table still holds one row.
    press(Qt::Key_F9);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 1);
}

// The employee list open beside the form lists an employee saved there as stored, for the
// filters it listed with last: a search typed into the list and not yet taken (Enter) is not
// applied by the save.
TEST_F(EmployeeWindowTest, TheListBesideTheFormShowsTheEmployeeAsSaved)
{
    const QString serial = storeEmployee(sampleEmployee());
    // The list window is opened by name beside the form, and F5 in it lists the stored employee.
    QWidget *list = platform::Windows::showByName(QStringLiteral("frmEmployeeList2"));
    ASSERT_NE(list, nullptr);
    auto *sheet = list->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"));
    const auto listedName = [sheet] { return sheet->text(2, 3); };
    QApplication::setActiveWindow(list);
    QTest::keyClick(list, Qt::Key_F5);
    ASSERT_EQ(listedName(), QStringLiteral("ANIL KUMAR"));
    // The search text is typed but not taken, so the list's active filter stays the one it last
    // listed with.
    list->findChild<QLineEdit *>(QStringLiteral("TxSearch"))->setText(QStringLiteral("NOBODY"));

    open(serial);
    press(Qt::Key_F3);
    box("TxName")->setText(QStringLiteral("ANIL KUMAR R"));
    press(Qt::Key_F5);
    ASSERT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    ASSERT_EQ(employeeRow(serial).at("emp_name"), "ANIL KUMAR R");
    EXPECT_EQ(listedName(), QStringLiteral("ANIL KUMAR R"));
    // Unloaded so that the list window does not carry over into the next test.
    platform::unloadWindow(list);
}

// ShowEmployee is called by name, as another window would call it. In view mode it loads the
// chosen employee; during an edit it changes nothing, so the typed text and edit mode survive.
TEST_F(EmployeeWindowTest, AnOpenFormShowsTheNextEmployeeChosenUnlessAnEntryIsUnderWay)
{
    const QString first = storeEmployee(sampleEmployee());
    employees::EmployeeRecord other = sampleEmployee();
    other.name = QStringLiteral("BEENA RAJ");
    other.code = QStringLiteral("9001");
    const QString second = storeEmployee(other);
    open(first);
    // DirectConnection makes the call run at once, so the checks right after it see its result.
    QMetaObject::invokeMethod(m_window, "ShowEmployee", Qt::DirectConnection, Q_ARG(QString, second));
    EXPECT_EQ(text("TxName"), QStringLiteral("BEENA RAJ"));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    press(Qt::Key_F3);
    box("TxAddress1")->setText(QStringLiteral("typed, not saved"));
    QMetaObject::invokeMethod(m_window, "ShowEmployee", Qt::DirectConnection, Q_ARG(QString, first));
    EXPECT_EQ(text("TxName"), QStringLiteral("BEENA RAJ"));
    EXPECT_EQ(text("TxAddress1"), QStringLiteral("typed, not saved"));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
}

// Loads a first employee carrying some state, then shows a plain second one. It checks that
// status, exit date, Discontinue, company mobile, the upload button and the photo all reflect the
// second employee.
TEST_F(EmployeeWindowTest, AnotherEmployeeShownInTheFormKeepsNothingOfTheOneBefore)
{
    QByteArray photo;
    {
        // A 40 by 30 image, so that its size identifies the first employee's photo in the Picture1
        // check.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    struct Case
    {
        const char *name;
        std::function<void(const QString &serial)> first; // what the first employee has
    };
    const Case cases[] = {
        {"a discontinued one with an exit date and a photo",
         [this, &photo](const QString &serial) {
             db().exec(QStringLiteral("update hr_employee set emp_disable=1, "
                                      "emp_doe='2023-05-31' where emp_slno=?"),
                       {serial});
             db().exec(QStringLiteral("update hr_emp_det set emp_photo=? where emp_slno=?"),
                       {photo, serial});
         }},
        {"a discontinued one without an exit date",
         [this](const QString &serial) {
             db().exec(QStringLiteral("update hr_employee set emp_disable=1, emp_doe=NULL "
                                      "where emp_slno=?"),
                       {serial});
         }},
        {"an active one with a company mobile",
         [](const QString &serial) { addCompanyMobile(serial, QStringLiteral("9400012345"), 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty employee tables and an empty telephone master, so the
        // serials and the mobile belong to this case only.
        resetEmployees();
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        const QString first = storeEmployee(sampleEmployee());
        employees::EmployeeRecord active = sampleEmployee();
        active.name = QStringLiteral("BEENA RAJ");
        active.code = QStringLiteral("9001");
        const QString second = storeEmployee(active);
        c.first(first);
        open(first);
        prompts.shown.clear();
        QMetaObject::invokeMethod(m_window, "ShowEmployee", Qt::DirectConnection,
                                  Q_ARG(QString, second));

        EXPECT_EQ(text("TxName"), QStringLiteral("BEENA RAJ"));
        EXPECT_TRUE(control<QLabel>("LbStatus")->text().isEmpty());
        EXPECT_FALSE(control("LbExit")->isVisible());
        EXPECT_FALSE(control("DtExit")->isVisible());
        EXPECT_TRUE(button("CmDiscontinue")->isEnabled());
        EXPECT_FALSE(control("TxCug")->isVisible());
        EXPECT_TRUE(control<QLabel>("TxCug")->text().isEmpty());
        EXPECT_TRUE(button("CmUploadImage")->isEnabled());
        // Picture1 must not keep the first employee's 40 by 30 photo.
        EXPECT_NE(control<QLabel>("Picture1")->pixmap().size(), QSize(40, 30))
            << "the photo of the employee shown before";
        // Discontinue offers today, never the exit date of the employee shown before.
        click("CmDiscontinue");
        ASSERT_TRUE(control("DtExit")->isVisible());
        EXPECT_EQ(control<platform::DateBox>("DtExit")->date(), QDate::currentDate());
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }
}

// The stored employee is moved to another unit; it still opens, but F3 is refused with
// kOtherUnitEdit, and the form stays in view mode with its boxes disabled.
TEST_F(EmployeeWindowTest, EditOfAnEmployeeOfAnotherUnitIsRefusedAtOnce)
{
    const QString serial = storeEmployee(sampleEmployee());
    db().exec(QStringLiteral("update hr_employee set unit_code='CRP' where emp_slno=?"),
              {serial});
    open(serial);
    press(Qt::Key_F3);
    EXPECT_EQ(prompts.texts(), QStringList{employees::kOtherUnitEdit});
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(box("TxName")->isEnabled());
}

TEST_F(EmployeeWindowTest, EditNeedsAStoredEmployee)
{
    open();
    press(Qt::Key_F3);
    EXPECT_EQ(prompts.texts(),
              QStringList{kNoStoredEmployee});
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
}

// For each user id the test checks whether F3 and F2 are allowed, whether the leave credits become
// editable, and whether Discontinue is allowed. In the cases listed, only user "18" gets the leave
// credits and is refused Discontinue, and user "7" may neither enter nor discontinue.
TEST_F(EmployeeWindowTest, RightsFollowTheUserId)
{
    struct Case
    {
        const char *user;
        bool enters;       // New, Save and Edit
        bool keepsLeave;   // the leave credits in edit mode
        bool discontinues;
    };
    const Case cases[] = {
        {"1", true, false, true},
        {"16", true, false, true},
        {"18", true, true, false},
        {"7", false, false, false},
    };
    // One employee is stored for all the cases, and each case reopens it.
    const QString serial = storeEmployee(sampleEmployee());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        useUser(QString::fromLatin1(c.user));
        open(serial);
        prompts.shown.clear();
        press(Qt::Key_F3);
        if (c.enters) {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_EQ(control("TxCasual")->isEnabled(), c.keepsLeave);
            EXPECT_EQ(control("TxEarned")->isEnabled(), c.keepsLeave);
            // F8 leaves edit mode so that Discontinue is tried from view mode for every user.
            press(Qt::Key_F8);
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text, employees::kNotAllowedToEnter);
            EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
            // A refused Edit leaves the form shown with its data controls disabled.
            EXPECT_TRUE(control("TxName")->isVisible() && !control("TxName")->isEnabled());
        }

        prompts.shown.clear();
        click("CmDiscontinue");
        if (c.discontinues) {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_TRUE(control("DtExit")->isVisible());
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{employees::kNotAllowedToDiscontinue});
            EXPECT_FALSE(control("DtExit")->isVisible());
        }

        prompts.shown.clear();
        press(Qt::Key_F2);
        EXPECT_EQ(button("CmNew")->text(),
                  c.enters ? QStringLiteral("Save - F5") : QStringLiteral("New - F2"));
        EXPECT_EQ(prompts.texts(),
                  c.enters ? QStringList() : QStringList{employees::kNotAllowedToEnter});

        // The service book and Close need no right.
        press(Qt::Key_F8);
        click("CmServiceBook");
        click("CmClose");
        // Close unloads the form, so the next case's open starts afresh.
        EXPECT_FALSE(loaded());
    }
}

TEST_F(EmployeeWindowTest, LeaveCreditsChangedByUser18AreStored)
{
    const QString serial = storeEmployee(sampleEmployee());
    useUser(QStringLiteral("18"));
    open(serial);
    press(Qt::Key_F3);
    box("TxCasual")->setText(QStringLiteral("2.5"));
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    // The leave credit is stored exactly as typed.
    EXPECT_EQ(employeeRow(serial).at("emp_casual_leave"), "2.5");
}

// His save and another workstation's work each wait for a record the other holds: the database
// undoes his save, which says so, and the form stays as it was, so that Save pressed again
// saves him.
TEST_F(EmployeeWindowTest, ASaveTheDatabaseUndidForAnotherWorkstationsWorkSavesWhenPressedAgain)
{
    const QString serial = storeEmployee(sampleEmployee());
    open(serial);
    press(Qt::Key_F3);
    box("TxAddress1")->setText(QStringLiteral("NEW ROAD"));
    {
        // The other workstation writes qualifications of his, more rows than his save writes
        // before it reaches them, and then asks for his row.
        userbuilders::CrossingWorkstation other(
            [&](platform::Db &own) {
                for (int n = 0; n < 20; ++n)
                    own.exec(QStringLiteral("insert into hr0910.hr_emp_qual (unit_code,emp_slno,"
                                            "emp_qual,qual_slno) values ('TVM',?,'OTHER',?)"),
                             {serial, 100 + n});
            },
            [&](platform::Db &own) {
                own.query(QStringLiteral("select emp_name from hr0910.hr_employee where "
                                         "emp_slno=? for update"),
                          {serial});
            });
        // holding() confirms the other session took its first step before F5 starts the save.
        ASSERT_TRUE(other.holding());
        press(Qt::Key_F5);
        // crossed() reports that the two sessions waited on each other; if not, the other
        // session's error is printed.
        EXPECT_TRUE(other.crossed()) << other.error().toStdString();
    }
    // Exactly one prompt, naming the employee by code letter and number.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Employee E0009 was not saved: his save and the work of another "
                             "workstation each waited for a record that the other held, and the "
                             "database undid his save. Nothing of it was stored; save him again."));
    // Nothing of the undone save reached the row.
    EXPECT_EQ(employeeRow(serial).at("emp_address"), "TC 12/345");

    prompts.shown.clear();
    // The form is unchanged, so this second press saves the same edit without any prompt.
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial).at("emp_address"), "NEW ROAD");
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual"), QStringLiteral("emp_qual='OTHER'")), 0);
}

// Where a separate name box exists, the code goes into the code box's text. Otherwise the code
// goes into the box's Tag and the name into its text. HelpValue slots 1 and 2 are expected empty
// after each lookup, so a later lookup cannot reuse a choice.
TEST_F(EmployeeWindowTest, LookupsFillCodeAndNameAndLeaveTheBoxesWhenNothingIsListed)
{
    struct Case
    {
        const char *box;
        QString search;
        QString code;       // the code box's text, or the box's Tag
        const char *nameBox; // the name's box, or the code box itself when the Tag keeps the code
        QString name;
    };
    const Case cases[] = {
        {"TxUnitCode", "CITY", "CRP", "TxUnitName", "CITY OFFICE"},
        {"TxCompCode", "QVR", "QVR", "TxCompName", "QVR PRINTERS"},
        {"TxDeptCode", "EDIT", "DPTQMTVM0001", "TxDeptName", "EDITORIAL"},
        {"TxDesigCode", "SUB", "DESQMTVM0001", "TxDesigName", "SUB EDITOR"},
        {"TxClass", "CLASS", "CLS0001", "TxClass", "CLASS A"},
        {"TxEmpType", "TRAIN", "EMPT000000004", "TxEmpType", "TRAINEE"},
        {"TxGroup", "JOUR", "EGRP0001", "TxGroup", "JOURNALISTS"},
        {"TxBloodGroup", "O+", "BLD0001", "TxBloodGroup", "O+VE"},
        {"TxSalaryScale", "10000", "WB0001", "TxSalaryScale", "10000 - 500 - 15000"},
        {"TxWorkTime", "GEN", "SFT0001", "TxWorkTime", "GENERAL"},
        {"TxProductCode", "THE", "DLY", "TxProductCode", "THE DAILY"},
    };
    open();
    press(Qt::Key_F2);
    auto &help = mdlTarvelo::session().HelpValue;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        box(c.box)->setFocus();
        ASSERT_TRUE(lookUp(c.search));
        // A case that names the same box for code and name is one whose code is kept in the Tag.
        const bool tagged = QString::fromLatin1(c.box) == QString::fromLatin1(c.nameBox);
        EXPECT_EQ(tagged ? tag(c.box) : text(c.box), c.code);
        EXPECT_EQ(text(c.nameBox), c.name);
        EXPECT_EQ(help[1], QString());
        EXPECT_EQ(help[2], QString());
    }
    // After the lookups, which include the salary scale, DtScale shows today.
    EXPECT_EQ(control<platform::DateBox>("DtScale")->date(), QDate::currentDate());

    {
        SCOPED_TRACE("a designation text that no name holds opens no list");
        // Planted values that must not be applied when no list opens; the designation name box
        // stays empty.
        help[1] = QStringLiteral("STALE");
        help[2] = QStringLiteral("STALE NAME");
        box("TxDesigCode")->setFocus();
        box("TxDesigCode")->setText(QStringLiteral("ZZZ"));
        EXPECT_FALSE(lookUp());
        EXPECT_EQ(text("TxDesigCode"), QStringLiteral("ZZZ"));
        EXPECT_EQ(text("TxDesigName"), QString());
    }
    {
        SCOPED_TRACE("an empty class master leaves the class as it was");
        // With the class table emptied, F1 on the class box opens nothing, and the earlier choice
        // stays in Tag and text.
        db().exec(QStringLiteral("delete from hr_class"));
        box("TxClass")->setFocus();
        EXPECT_FALSE(lookUp());
        EXPECT_EQ(tag("TxClass"), QStringLiteral("CLS0001"));
        EXPECT_EQ(text("TxClass"), QStringLiteral("CLASS A"));
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

// The first Discontinue click shows DtExit and focuses it without asking. The second asks
// kDisableQuestion and, after OK, the exit-date question, and stores only when both are answered
// OK. Cancel at the first question hides the date; Cancel at the second keeps the date shown and
// focused.
TEST_F(EmployeeWindowTest, DiscontinueShowsTheExitDateThenAsksTwiceAndStores)
{
    struct Case
    {
        const char *name;
        std::deque<Answer> answers;
        bool stored;
        bool dateShown; // the exit date still shown afterwards
        const char *focus;
    };
    const QDate exit(2024, 2, 29);
    const Case cases[] = {
        {"OK twice stores", {Answer::Ok, Answer::Ok}, true, true, nullptr},
        {"Cancel at the first question", {Answer::Cancel}, false, false, nullptr},
        {"Cancel at the exit date", {Answer::Ok, Answer::Cancel}, false, true, "DtExit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetEmployees();
        const QString serial = storeEmployee(sampleEmployee());
        open(serial);
        prompts.shown.clear();
        click("CmDiscontinue");
        ASSERT_TRUE(control("DtExit")->isVisible());
        EXPECT_EQ(focused(), QStringLiteral("DtExit"));
        EXPECT_TRUE(prompts.shown.empty());
        control<platform::DateBox>("DtExit")->setDate(exit);
        prompts.answers = c.answers;
        click("CmDiscontinue");
        QStringList asked = {employees::kDisableQuestion};
        // The exit-date question comes only after OK at the first one, which is the case exactly
        // when two answers were queued.
        if (c.answers.size() > 1)
            asked << QStringLiteral("Do you want to Set the Exit Date to 29-Feb-2024... ");
        EXPECT_EQ(prompts.texts(), asked);
        const Row row = employeeRow(serial);
        EXPECT_EQ(row.at("emp_disable"), c.stored ? "1" : "0");
        // employeeRow reads an unset exit date as the text "NULL".
        EXPECT_EQ(row.at("emp_doe"), c.stored ? "2024-02-29" : "NULL");
        EXPECT_EQ(control<QLabel>("LbStatus")->text(),
                  c.stored ? QStringLiteral("DISCONTINUED") : QString());
        EXPECT_EQ(control("DtExit")->isVisible(), c.dateShown);
        if (c.stored) {
            EXPECT_FALSE(control("DtExit")->isEnabled());
            EXPECT_FALSE(button("CmDiscontinue")->isEnabled());
        }
        if (c.focus) {
            EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
        }
    }
}

TEST_F(EmployeeWindowTest, DiscontinuedEmployeeShowsItsStateAndStoresANewExitDateFromEditMode)
{
    const QString serial = storeEmployee(sampleEmployee());
    // This update has no filter, but only the one employee stored above is affected.
    db().exec(QStringLiteral("update hr_employee set emp_disable=1, emp_doe='2023-05-31'"));
    open(serial);
    EXPECT_EQ(control<QLabel>("LbStatus")->text(), QStringLiteral("DISCONTINUED"));
    EXPECT_TRUE(control("DtExit")->isVisible());
    EXPECT_FALSE(control("DtExit")->isEnabled());
    EXPECT_FALSE(button("CmDiscontinue")->isEnabled());

    press(Qt::Key_F3);
    // Edit mode hides the stored exit date and enables Discontinue.
    EXPECT_FALSE(control("DtExit")->isVisible());
    ASSERT_TRUE(button("CmDiscontinue")->isEnabled());
    {
        SCOPED_TRACE("typed changes are not dropped by the discontinuation");
        box("TxAddress1")->setText(QStringLiteral("changed"));
        click("CmDiscontinue");
        // An unsaved typed change blocks the discontinuation with this prompt.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                       "Please Save or Cancel your changes before you "
                                       "Discontinue this Employee.   ")});
        // Typing the stored value back leaves no pending change, so the next click goes ahead.
        box("TxAddress1")->setText(QStringLiteral("TC 12/345"));
    }
    click("CmDiscontinue");
    ASSERT_TRUE(control("DtExit")->isVisible());
    // A discontinued employee is offered the stored exit date, not today.
    EXPECT_EQ(control<platform::DateBox>("DtExit")->date(), QDate(2023, 5, 31));
    control<platform::DateBox>("DtExit")->setDate(QDate(2023, 6, 30));
    click("CmDiscontinue");
    EXPECT_EQ(employeeRow(serial).at("emp_doe"), "2023-06-30");
    // After storing the new date the form is back in view mode.
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
}

TEST_F(EmployeeWindowTest, CheckBoxesDriveTheirPartners)
{
    open();
    press(Qt::Key_F2);
    auto *addPf = control<QCheckBox>("ChAddPFFlag");
    auto *rate = box("TxAdditionalPFRate");
    // Ticking ChAddPFFlag enables the rate and resets it to 0.00; unticking disables it but keeps
    // the value typed since.
    rate->setText(QStringLiteral("3.50"));
    QTest::mouseClick(addPf, Qt::LeftButton);
    EXPECT_TRUE(rate->isEnabled());
    EXPECT_EQ(rate->text(), QStringLiteral("0.00"));
    rate->setText(QStringLiteral("1.25"));
    QTest::mouseClick(addPf, Qt::LeftButton);
    EXPECT_FALSE(rate->isEnabled());
    EXPECT_EQ(rate->text(), QStringLiteral("1.25"));

    auto *employee = control<QCheckBox>("ChEmpEsiFlag");
    auto *employer = control<QCheckBox>("ChEmplrEsiFlag");
    // Each click on the employee's ESI tick gives the employer's tick the same state.
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        QTest::mouseClick(employee, Qt::LeftButton);
        EXPECT_EQ(employer->isChecked(), ticked);
    }
}

TEST_F(EmployeeWindowTest, AKeyInTheEmployeesEsiBoxSetsTheEmployersAsItsClickDoes)
{
    struct Case
    {
        const char *name;
        bool employee; // stored, and so shown when the key comes
        bool employer;
        Qt::Key key;
    };
    // In every case the employer's tick starts different from the employee's, so a key that sets
    // it is visible.
    const Case cases[] = {
        {"Enter, employee's ticked", true, false, Qt::Key_Return},
        {"a letter, employee's ticked", true, false, Qt::Key_X},
        {"a letter, employee's unticked", false, true, Qt::Key_X},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetEmployees();
        employees::EmployeeRecord e = sampleEmployee();
        e.employeeEsi = c.employee;
        e.employerEsi = c.employer;
        open(storeEmployee(e));
        press(Qt::Key_F3);
        auto *employee = control<QCheckBox>("ChEmpEsiFlag");
        auto *employer = control<QCheckBox>("ChEmplrEsiFlag");
        ASSERT_EQ(employer->isChecked(), c.employer);
        employee->setFocus();
        press(c.key);
        // The key leaves the employee's tick as stored and sets the employer's to match it.
        EXPECT_EQ(employee->isChecked(), c.employee);
        EXPECT_EQ(employer->isChecked(), c.employee);
    }
}

TEST_F(EmployeeWindowTest, ServiceBookAndEnrolmentGetTheShownEmployee)
{
    // Registered under the service-book window's name, so the button's request creates this class
    // and SetForm records what it receives.
    platform::Windows::registerFactory(QStringLiteral("frmEmpServiceHistory"),
                                       [] { return new servicebook::Double(); });
    const QString serial = storeEmployee(sampleEmployee());
    open(serial);
    click("CmServiceBook");
    // The form hands over serial, name, and the code letter joined to its number.
    EXPECT_EQ(servicebook::Double::handed,
              (QStringList{serial, QStringLiteral("ANIL KUMAR"), QStringLiteral("E0009")}));

    ASSERT_TRUE(button("CmEnrollFP")->isEnabled());
    click("CmEnrollFP");
    QWidget *enrolment = platform::Windows::find(QStringLiteral("Enrollment"));
    ASSERT_NE(enrolment, nullptr);
    EXPECT_EQ(enrolment->windowTitle(), QStringLiteral("Fingerprint Enrollment"));
    // The enrolment window opens titled for fingerprint enrolment, with the shown employee's
    // serial and name filled in.
    EXPECT_EQ(enrolment->findChild<QLineEdit *>(QStringLiteral("TxCode"))->text(), serial);
    EXPECT_EQ(enrolment->findChild<QLineEdit *>(QStringLiteral("TxName"))->text(),
              QStringLiteral("ANIL KUMAR"));
}

TEST_F(EmployeeWindowTest, StoredFingerprintKeepsEnrolmentShut)
{
    const QString serial = storeEmployee(sampleEmployee());
    // Any stored fingerprint value disables enrolment, while the photo upload stays enabled.
    db().exec(QStringLiteral("update hr_emp_det set emp_fp_val='template' where emp_slno=?"),
              {serial});
    open(serial);
    EXPECT_FALSE(button("CmEnrollFP")->isEnabled());
    EXPECT_TRUE(button("CmUploadImage")->isEnabled());
}

#include "frmemployee_test.moc"
