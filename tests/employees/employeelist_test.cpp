/*
 * Tests the employee list. EmployeeList queries the company's employees through a filter,
 * employeeListCells formats each row into twenty cells, and static lookups list units,
 * departments, designations and blood groups. The window frmEmployeeList2 drives all of these
 * through its boxes, keys and sheet. The fixture seeds five employees, of whom only E0001, E0002
 * and T0001 are ever listed for company QM; the flagged employee and the one of company QN never
 * appear. A second fixture opens the window by name, with a stub registered in place of the
 * employee form so that double clicks and F2 can be checked through the stub's recorded calls,
 * while a prompts double answers messages and save dialogs.
 */
#include "employees/employeelist.h"
#include "employees/ui/registration.h"
#include "employees/ui/frmEmployeeList2.h"
#include "shell/rights.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "sheetclicks.h"
#include "shell/session.h"
#include "shell/ui/tag.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using employees::EmployeeList;
using employees::EmployeeListFilter;
using namespace employeebuilders;

namespace {

const QString kAnil = QStringLiteral("EQMTVM0000001");     // E0002, head office, active
const QString kBeena = QStringLiteral("EQMTVM0000002");    // E0001, city office, discontinued
const QString kChandran = QStringLiteral("EQMTVM0000003"); // T0001, no detail row
// The listed code is the code character (E by default) followed by the code, and rows come ordered
// by that code, so Beena's E0001 comes before Anil's E0002.
const QStringList kEveryone = {"E0001", "E0002", "T0001"};

// A company mobile number of the provider the list looks at.
void addCug(const QString &serial, const QString &number, int status = 0)
{
    // Status defaults to 0, a live number. SetUp gives Beena a number with status 1, which the
    // list does not show.
    platform::Db::shared().exec(
        QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                       "tel_provider_code,tel_status) values (?,?,'PSPTVM0000002',?)"),
        {number, serial, status});
}

class EmployeeListTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("ADVERTISEMENT"));
        addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("REPORTER"));
        addBloodGroup(QStringLiteral("BLD0001"), QStringLiteral("O+VE"));
        addBloodGroup(QStringLiteral("BLD0002"), QStringLiteral("B+VE"));
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=2 "
                                 "where unit_code='CRP'"));

        ListedEmployee anil;
        anil.serial = kAnil;
        anil.code = QStringLiteral("0002");
        anil.name = QStringLiteral("ANIL KUMAR");
        anil.dept = QStringLiteral("DPTQMTVM0001");
        anil.desig = QStringLiteral("DESQMTVM0001");
        anil.type = QStringLiteral("EMPT000000001");
        anil.bloodGroup = QStringLiteral("O+VE");
        anil.gender = 0;
        anil.mobile = QStringLiteral("9847000001");
        anil.mail = QStringLiteral("anil@example.org");
        anil.phone = QStringLiteral("0484 2345678");
        anil.joined = QDate(2015, 6, 1);
        anil.born = QDate(1990, 12, 31);
        anil.pf = QStringLiteral("KR/1234/99");
        anil.bank = QStringLiteral("001234567890");
        anil.scale = QStringLiteral("WB0001");
        anil.scaleDate = QDate(2023, 8, 1);
        anil.basic = 12500;
        anil.photo = QByteArray("\xff\xd8 a photo", 10);
        addListedEmployee(anil);

        ListedEmployee beena;
        beena.serial = kBeena;
        beena.code = QStringLiteral("0001");
        beena.name = QStringLiteral("BEENA JOSE");
        beena.unit = QStringLiteral("CRP");
        beena.dept = QStringLiteral("DPTQMTVM0002");
        beena.desig = QStringLiteral("DESQMTVM0002");
        beena.type = QStringLiteral("EMPT000000003");
        beena.bloodGroup = QStringLiteral("B+VE");
        beena.gender = 1;
        beena.mobile = QStringLiteral("9847000020");
        beena.mail = QStringLiteral("beena@example.org");
        beena.joined = QDate(2019, 1, 15);
        beena.esi = QStringLiteral("ESI-9");
        beena.disabled = 1;
        beena.exited = QDate(2024, 3, 31);
        addListedEmployee(beena);

        ListedEmployee chandran;
        chandran.serial = kChandran;
        chandran.codeChar = QStringLiteral("T");
        chandran.code = QStringLiteral("0001");
        chandran.name = QStringLiteral("CHANDRAN");
        chandran.dept = QStringLiteral("DPTQMTVM0001");
        chandran.desig = QStringLiteral("DESQMTVM0002");
        chandran.type = QStringLiteral("EMPT000000001");
        chandran.gender = -1; // none chosen
        chandran.exited = QDate(2023, 1, 1); // stored, but the employee is active
        // With no detail row Chandran counts as neither having nor lacking a photo, so he drops
        // out of both the Yes and the No photo filters.
        chandran.detailRow = false;
        addListedEmployee(chandran);

        ListedEmployee otherCompany;
        otherCompany.serial = QStringLiteral("EQNTVM0000001");
        otherCompany.code = QStringLiteral("0003");
        otherCompany.name = QStringLiteral("DEVI");
        otherCompany.company = QStringLiteral("QN");
        addListedEmployee(otherCompany);

        ListedEmployee flagged;
        flagged.serial = QStringLiteral("EQMTVM0000005");
        flagged.code = QStringLiteral("0005");
        flagged.name = QStringLiteral("ELDHO");
        flagged.flag = 1;
        addListedEmployee(flagged);

        // Two live numbers list the employee once; a closed number is not shown.
        addCug(kAnil, QStringLiteral("9400000001"));
        addCug(kAnil, QStringLiteral("9400000002"));
        addCug(kBeena, QStringLiteral("9400000003"), 1);
    }

    // Collects the codes that EmployeeList returns for company QM, in the order the query returns
    // them.
    QStringList codes(const EmployeeListFilter &filter)
    {
        QStringList listed;
        for (const auto &row : EmployeeList(db()).rows(filter, QStringLiteral("QM")))
            listed << row.code;
        return listed;
    }
};

} // namespace

// particular picks the detail checked, in the order photo, finger print, PF, ESI, bank, scale and
// basic (0 to 6), and presence picks 0 yes, 1 no or 2 both; either one set without the other
// filters nothing. The search is trimmed, matched in capitals and found anywhere in the name or
// code, so "e000" finds both E codes. A quote in the search returns nothing and raises no error.
// Active and inactive follow the disabled flag and ignore a stored exit date, and ticking neither
// or both lists everyone.
TEST_F(EmployeeListTest, FiltersNarrowTheCompanysEmployees)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeListFilter &)> set;
        QStringList codes;
    };
    const Case cases[] = {
        {"no filter: the company's employees by code", [](auto &) {}, kEveryone},
        {"unit", [](auto &f) { f.unitCode = "TVM"; }, {"E0002", "T0001"}},
        {"a unit that nobody is posted in", [](auto &f) { f.unitCode = "NRT"; }, {}},
        {"department", [](auto &f) { f.deptCode = "DPTQMTVM0002"; }, {"E0001"}},
        {"designation", [](auto &f) { f.desigCode = "DESQMTVM0002"; }, {"E0001", "T0001"}},
        {"employee type", [](auto &f) { f.typeCode = "EMPT000000003"; }, {"E0001"}},
        {"blood group by its name", [](auto &f) { f.bloodGroup = "O+VE"; }, {"E0002"}},
        {"search in the name, in capitals", [](auto &f) { f.search = "anil"; }, {"E0002"}},
        {"search in the code, trimmed", [](auto &f) { f.search = "  t00 "; }, {"T0001"}},
        {"search anywhere in the code", [](auto &f) { f.search = "e000"; }, {"E0001", "E0002"}},
        {"a quote in the search is only text", [](auto &f) { f.search = "o'brien"; }, {}},
        {"photo yes", [](auto &f) { f.particular = 0, f.presence = 0; }, {"E0002"}},
        {"photo no: no detail row is neither", [](auto &f) { f.particular = 0, f.presence = 1; },
         {"E0001"}},
        {"photo both", [](auto &f) { f.particular = 0, f.presence = 2; }, kEveryone},
        {"finger print no", [](auto &f) { f.particular = 1, f.presence = 1; },
         {"E0001", "E0002"}},
        {"pf no yes", [](auto &f) { f.particular = 2, f.presence = 0; }, {"E0002"}},
        {"esi no yes", [](auto &f) { f.particular = 3, f.presence = 0; }, {"E0001"}},
        {"bank no", [](auto &f) { f.particular = 4, f.presence = 1; }, {"E0001", "T0001"}},
        {"scale yes", [](auto &f) { f.particular = 5, f.presence = 0; }, {"E0002"}},
        {"basic no", [](auto &f) { f.particular = 6, f.presence = 1; }, {"E0001", "T0001"}},
        {"a particular without yes or no", [](auto &f) { f.particular = 0; }, kEveryone},
        {"yes without a particular", [](auto &f) { f.presence = 0; }, kEveryone},
        {"active", [](auto &f) { f.active = true; }, {"E0002", "T0001"}},
        {"inactive", [](auto &f) { f.inactive = true; }, {"E0001"}},
        {"active and inactive", [](auto &f) { f.active = f.inactive = true; }, kEveryone},
        {"filters together",
         [](auto &f) {
             // Department DPTQMTVM0001 leaves Anil and Chandran, and having no PF number leaves
             // Chandran alone.
             f.deptCode = "DPTQMTVM0001";
             f.particular = 2, f.presence = 1;
         },
         {"T0001"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EmployeeListFilter filter;
        c.set(filter);
        EXPECT_EQ(codes(filter), c.codes);
    }
}

TEST_F(EmployeeListTest, RowsCarryTheTwentyColumns)
{
    // Anil has two live numbers and the test does not depend on which one the query picks, so it
    // accepts either and then uses that value in the expected cells.
    const auto rows = EmployeeList(db()).rows({}, QStringLiteral("QM"));
    ASSERT_EQ(rows.size(), 3u);
    const QStringList cug = {"9400000001", "9400000002"};
    EXPECT_TRUE(cug.contains(rows[1].cug)) << rows[1].cug.toStdString();

    struct Case
    {
        size_t index;
        QStringList cells; // columns 1 to 20
    };
    // Element 0 of the cells is skipped. Dates are written dd-MM-yyyy, gender 0 reads Male and 1
    // reads Female, column 10 holds the serial, and Beena's exit date shows because she is
    // disabled.
    const Case cases[] = {
        {0, {"1", "E0001", "BEENA JOSE", "REPORTER", "ADVERTISEMENT", "CITY OFFICE", "",
             "9847000020", "beena@example.org", kBeena, "", "15-01-2019", "", "ESI-9", "", "",
             "Female", "B+VE", "", "31-03-2024"}},
        {1, {"2", "E0002", "ANIL KUMAR", "SUB EDITOR", "EDITORIAL", "HEAD OFFICE", rows[1].cug,
             "9847000001", "anil@example.org", kAnil, "0484 2345678", "01-06-2015",
             "KR/1234/99", "", "001234567890", "01-08-2023", "Male", "O+VE", "31-12-1990", ""}},
        // No gender chosen shows none; an active employee shows no exit date.
        {2, {"3", "T0001", "CHANDRAN", "REPORTER", "EDITORIAL", "HEAD OFFICE", "", "", "",
             kChandran, "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cells.value(1).toStdString());
        // The second argument is the serial number shown in column 1, here 1, 2 and 3.
        const auto cells = employees::employeeListCells(rows[c.index], int(c.index) + 1);
        EXPECT_EQ(QStringList(cells.begin() + 1, cells.end()), c.cells);
    }
}

// Each lookup returns SQL with bound parameters, and column 1 of its result is the name. The typed
// text is trimmed and matched anywhere in the name, so " city " finds CITY OFFICE and "ert" finds
// ADVERTISEMENT; an empty text lists every entry.
TEST_F(EmployeeListTest, LookupsFindTheTypedNameAnywhere)
{
    struct Case
    {
        const char *name;
        shell::LookupQuery query;
        QStringList names;
    };
    const Case cases[] = {
        {"every unit", EmployeeList::unitLookup(""), {"HEAD OFFICE", "CITY OFFICE"}},
        {"units holding the text", EmployeeList::unitLookup(" city "), {"CITY OFFICE"}},
        {"departments", EmployeeList::departmentLookup("ert"), {"ADVERTISEMENT"}},
        {"designations", EmployeeList::designationLookup(""), {"REPORTER", "SUB EDITOR"}},
        {"a quote finds nothing", EmployeeList::designationLookup("o'"), {}},
        {"blood groups", EmployeeList::bloodGroupLookup(), {"B+VE", "O+VE"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names;
        for (platform::Reader r = db().query(c.query.sql, c.query.params); !r.eof(); r.next())
            names << r.text(1);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(EmployeeListTest, OnlyUsersOneAndSixteenStartANewEmployee)
{
    // Of these users only 1 and 16 hold the right to start a new employee from the list.
    const std::pair<int, bool> cases[] = {{1, true}, {16, true}, {18, false}, {389, false}};
    for (const auto &[user, allowed] : cases) {
        SCOPED_TRACE(user);
        EXPECT_EQ(shell::rights::allowed(shell::rights::Right::NewEmployeeFromList, user), allowed);
    }
}

namespace {

// Stands in for the employee form: records the public procedures called on it.
class StubEmployeeForm : public QWidget
{
    Q_OBJECT

public:
    // The object name frmEmployee lets Windows::find locate the stub as if it were the real form.
    // The recorded calls are static, so they outlive each stub and are cleared by the tests.
    StubEmployeeForm() { setObjectName(QStringLiteral("frmEmployee")); }
    inline static QStringList calls;

public Q_SLOTS:
    // The view call records the session's PassCode, which shows which serial the list put there
    // before calling; the tests clear PassCode beforehand so a stale value cannot pass.
    void CmCancel_Click() { calls << QStringLiteral("view ") + mdlTarvelo::session().PassCode; }
    void CmNew_Click() { calls << QStringLiteral("new"); }
    void ShowEmployee(const QString &serial) { calls << QStringLiteral("show ") + serial; }
};

class EmployeeListWindowTest : public EmployeeListTest
{
public:
    // The stub factory is registered after registerWindows, since registering the windows again
    // would put the real form back. TearDown does exactly that so later tests get the real form.
    void SetUp() override
    {
        EmployeeListTest::SetUp();
        employees::ui::registerWindows();
        platform::Windows::registerFactory(QStringLiteral("frmEmployee"),
                                           [] { return new StubEmployeeForm(); });
        StubEmployeeForm::calls.clear();
        open();
    }
    void TearDown() override
    {
        closeAll();
        employees::ui::registerWindows(); // the real form again for the other tests
    }

    // Closing first means each case starts with one fresh list window and no form left open.
    // Making the window active lets key clicks sent to it reach its shortcuts.
    void open()
    {
        closeAll();
        m_window = platform::Windows::showByName(QStringLiteral("frmEmployeeList2"));
        ASSERT_NE(m_window, nullptr);
        QApplication::setActiveWindow(m_window);
        m_sheet = control<platform::Sheet>("FbookEmployee");
    }
    // Every instance of both windows is unloaded by name. Deferred deletions are then delivered
    // three times, so windows whose deletion was deferred are gone before the next window opens.
    void closeAll()
    {
        for (const char *name : {"frmEmployeeList2", "frmEmployee"}) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        m_window = nullptr;
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        // A missing control is reported with EXPECT rather than ASSERT, so the test goes on with a
        // null pointer instead of returning from a helper that returns a value.
        T *c = m_window ? m_window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    void key(int k, QWidget *to = nullptr) { QTest::keyClick(to ? to : m_window, Qt::Key(k)); }

    // Reads the codes in column 2 from row 2 down to the first empty cell. The sheet keeps rows
    // below the list, as the growth test shows, so stopping at a blank is what separates the list
    // from those rows.
    QStringList listed() const
    {
        QStringList codes;
        for (int row = 2; row <= m_sheet->worksheet().maxRows(); ++row) {
            if (m_sheet->text(row, 2).isEmpty())
                break;
            codes << m_sheet->text(row, 2);
        }
        return codes;
    }

    // Names that several entries share: EDITORIAL and SUB EDITOR are also QN's, PRESS is QN's
    // and QVR's only, and CLERK names two designations of QM.
    static void addSharedNames()
    {
        addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("EDITORIAL"),
                      QStringLiteral("QN"));
        addDesignation(QStringLiteral("DESQNTVM0001"), QStringLiteral("SUB EDITOR"),
                       QStringLiteral("QN"));
        addDepartment(QStringLiteral("DPTQNTVM0002"), QStringLiteral("PRESS"),
                      QStringLiteral("QN"));
        addDepartment(QStringLiteral("DPTQVRTVM0001"), QStringLiteral("PRESS"),
                      QStringLiteral("QVR"));
        addDesignation(QStringLiteral("DESQMTVM0003"), QStringLiteral("CLERK"));
        addDesignation(QStringLiteral("DESQMTVM0004"), QStringLiteral("CLERK"));
    }

    // F1 in a box with the lookup list answered: the row starting with `name` is chosen.
    void lookUp(QLineEdit *box, const QString &name)
    {
        EXPECT_TRUE(testsupport::lookUpWithF1(m_window, box, name));
    }

    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
    platform::Sheet *m_sheet = nullptr;
};

} // namespace

// When the window opens, the sheet holds only the heading row: twenty columns, white bold text on
// a dark fill, with the serial column 10 hidden. The seven items in CbItems match the seven
// particulars, and neither presence box has a choice until one is made.
TEST_F(EmployeeListWindowTest, OpensWithTheHeadingRowAndListsOnF5)
{
    const platform::Worksheet &ws = m_sheet->worksheet();
    EXPECT_EQ(ws.maxCols(), 20);
    EXPECT_EQ(ws.maxRows(), 1);
    QStringList headings;
    for (int c = 1; c <= 20; ++c)
        headings << ws.text(1, c);
    EXPECT_EQ(headings, QStringList({"Sl No", "Code", "Name", "Designation", "Department", "Unit",
                                     "CUG", "Mobile", "e-mail", "", "Phone", "D O J", "PF AC No",
                                     "ESI A/C No", "Bank A/C No", "Scale Date", "Gender",
                                     "Blood Group", "DOB", "DOExit"}));
    const platform::CellFormat &heading = ws.format(1, 20);
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.textColor, (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(heading.fill, (platform::Rgb{0, 64, 64}));
    EXPECT_TRUE(ws.colHidden(10));
    EXPECT_EQ(control<QComboBox>("CbItems")->count(), 7);
    EXPECT_EQ(control<QComboBox>("CbItems")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>("CbOptions")->currentIndex(), -1);

    key(Qt::Key_F5);
    EXPECT_EQ(listed(), kEveryone);
    EXPECT_EQ(m_sheet->text(2, 1), "1");
    EXPECT_EQ(m_sheet->text(4, 1), "3");
    EXPECT_EQ(m_sheet->text(2, 10), kBeena);
    EXPECT_EQ(m_sheet->text(2, 20), "31-03-2024");
}

// Each case reopens the window and lists everyone with F5 first, so an action that does not
// refresh leaves the full list. Typing a partial unit name lists nobody, the search and the
// employee type wait for Enter or F5, and Down in each presence box picks its first entry.
TEST_F(EmployeeListWindowTest, FiltersRefreshAsTheirTriggersSay)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeListWindowTest &)> act;
        QStringList codes;
    };
    const Case cases[] = {
        {"typing a unit that names none lists nobody",
         [](auto &t) { QTest::keyClicks(t.box("TxUnitName"), "HEAD"); }, {}},
        {"a unit chosen refreshes", [](auto &t) { t.lookUp(t.box("TxUnitName"), "CITY"); },
         {"E0001"}},
        {"Delete in the unit box empties it and refreshes",
         [](auto &t) {
             t.lookUp(t.box("TxUnitName"), "CITY");
             t.key(Qt::Key_Delete, t.box("TxUnitName"));
         },
         kEveryone},
        {"the search waits for Enter", [](auto &t) { QTest::keyClicks(t.box("TxSearch"), "anil"); },
         kEveryone},
        {"Enter in the search refreshes",
         [](auto &t) {
             QTest::keyClicks(t.box("TxSearch"), "anil");
             t.key(Qt::Key_Return, t.box("TxSearch"));
         },
         {"E0002"}},
        {"a tick on Inactive refreshes",
         [](auto &t) {
             QTest::mouseClick(t.template control<QCheckBox>("ChInactive"), Qt::LeftButton);
         },
         {"E0001"}},
        {"a tick on Active refreshes",
         [](auto &t) {
             QTest::mouseClick(t.template control<QCheckBox>("ChActive"), Qt::LeftButton);
         },
         {"E0002", "T0001"}},
        {"a choice in both presence boxes refreshes",
         [](auto &t) {
             t.key(Qt::Key_Down, t.template control<QComboBox>("CbItems"));   // Photo
             t.key(Qt::Key_Down, t.template control<QComboBox>("CbOptions")); // Yes
         },
         {"E0002"}},
        {"Delete clears a presence box's choice",
         [](auto &t) {
             auto *options = t.template control<QComboBox>("CbOptions");
             t.key(Qt::Key_Down, t.template control<QComboBox>("CbItems"));
             t.key(Qt::Key_Down, options);
             t.key(Qt::Key_Delete, options);
             EXPECT_EQ(options->currentIndex(), -1);
             t.key(Qt::Key_F5);
         },
         kEveryone},
        {"an employee type waits for the next refresh",
         [](auto &t) { t.lookUp(t.box("TxEmpType"), "CONTRACT"); }, kEveryone},
        {"F5 applies the employee type",
         [](auto &t) {
             t.lookUp(t.box("TxEmpType"), "CONTRACT");
             t.key(Qt::Key_F5);
         },
         {"E0001"}},
        {"each key in the blood group box refreshes",
         [](auto &t) { QTest::keyClicks(t.box("TxBloodGroup"), "O+VE"); }, {"E0002"}},
        {"Delete in the blood group box empties it and refreshes",
         [](auto &t) {
             QTest::keyClicks(t.box("TxBloodGroup"), "O+VE");
             t.key(Qt::Key_Delete, t.box("TxBloodGroup"));
             EXPECT_TRUE(t.box("TxBloodGroup")->text().isEmpty());
         },
         kEveryone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        key(Qt::Key_F5);
        c.act(*this);
        EXPECT_EQ(listed(), c.codes);
    }
}

TEST_F(EmployeeListWindowTest, TheLookupBoxesAreTakenAsTheyReadOrRefusedByF5AndEnter)
{
    // Judging by its values, each case names a box, text first chosen with F1, text then typed,
    // the codes expected, the box text expected, the message expected and whether the entry is
    // refused. Text is trimmed and matched case-insensitively on name or code, so "crp" becomes
    // CITY OFFICE. A name this company shares with another resolves to this company's entry. A
    // name held only by other companies, or twice by this one, is refused with a "more than one"
    // message, and so is text that names nothing.
    addSharedNames();
    const QStringList lookupBoxes{"TxUnitName", "TxDeptName", "TxDesigName", "TxEmpType"};
    const QString noUnit = QStringLiteral(
        "There is no unit \"CORAPET\". Choose one with F1, or empty the box for every unit.");
    const QString noType =
        QStringLiteral("There is no employee type \"CONTRACTS\". Choose one with F1, or empty "
                       "the box for every employee type.");
    const std::vector<testsupport::BoxCase> cases = {
        {"an empty unit box: every unit", "TxUnitName", {}, {}, kEveryone, {}, {}, false},
        {"an exact unit name", "TxUnitName", {}, QStringLiteral("city office "), {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"another unit typed over a chosen one", "TxUnitName", QStringLiteral("HEAD"),
         QStringLiteral("CORAPET"), {}, QStringLiteral("CORAPET"), noUnit, true},
        {"a chosen unit", "TxUnitName", QStringLiteral("CITY"), {}, {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"a unit's code", "TxUnitName", {}, QStringLiteral("crp"), {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"a department typed by its name", "TxDeptName", {}, QStringLiteral("advertisement"),
         {"E0001"}, QStringLiteral("ADVERTISEMENT"), {}, false},
        {"a department's code", "TxDeptName", {}, QStringLiteral("DPTQMTVM0002"), {"E0001"},
         QStringLiteral("ADVERTISEMENT"), {}, false},
        {"a designation typed over a chosen one", "TxDesigName", QStringLiteral("SUB"),
         QStringLiteral("REPORTER"), {"E0001", "T0001"}, QStringLiteral("REPORTER"), {}, false},
        {"an employee type typed by its name", "TxEmpType", {}, QStringLiteral("contract"),
         {"E0001"}, QStringLiteral("CONTRACT"), {}, false},
        {"another employee type text", "TxEmpType", {}, QStringLiteral("CONTRACTS"), {},
         QStringLiteral("CONTRACTS"), noType, true},
        {"a department's name another company shares: this company's", "TxDeptName", {},
         QStringLiteral("editorial"), {"E0002", "T0001"}, QStringLiteral("EDITORIAL"), {}, false},
        {"a designation's name another company shares: this company's", "TxDesigName", {},
         QStringLiteral("Sub Editor "), {"E0002"}, QStringLiteral("SUB EDITOR"), {}, false},
        {"a name only other companies share", "TxDeptName", {}, QStringLiteral("PRESS"), {},
         QStringLiteral("PRESS"),
         QStringLiteral("There is more than one department \"PRESS\". Choose one with F1."),
         true},
        {"a name two of this company's entries share", "TxDesigName", {}, QStringLiteral("clerk"),
         {}, QStringLiteral("clerk"),
         QStringLiteral("There is more than one designation \"clerk\". Choose one with F1."),
         true},
    };
    // Every case runs twice: once refreshed by F5 sent to the window, and once by Enter sent to
    // the focused box.
    for (const int key : {int(Qt::Key_F5), int(Qt::Key_Return)}) {
        SCOPED_TRACE(key == Qt::Key_F5 ? "F5" : "Enter in the box");
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        box("TxUnitName")->setFocus();
        testsupport::runBoxCases(
            m_window, lookupBoxes, cases, prompts,
            [this, key] {
                // The assertion makes sure Enter reaches a line edit and not some other focused
                // control.
                QWidget *to = key == Qt::Key_F5 ? m_window : QApplication::focusWidget();
                ASSERT_TRUE(qobject_cast<QLineEdit *>(to) || to == m_window);
                QTest::keyClick(to, Qt::Key(key));
            },
            [this] { return listed(); });
    }
}

// With no refreshing key at all, each keystroke makes the list follow the box text. Text that
// names exactly one entry by name or code lists that entry's employees, and anything else lists
// nobody, without a message. Unlike F5 and Enter, a typed code such as TVM is not replaced by the
// unit's name.
TEST_F(EmployeeListWindowTest, AtEveryKeyTheListFollowsWhatTheBoxesShowOrListsNobody)
{
    addSharedNames();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    const std::vector<testsupport::BoxCase> cases = {
        {"a chosen unit", "TxUnitName", QStringLiteral("CITY"), {}, {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"a unit's name typed over a chosen one", "TxUnitName", QStringLiteral("HEAD"),
         QStringLiteral("CITY OFFICE"), {"E0001"}, QStringLiteral("CITY OFFICE"), {}, false},
        {"another unit typed over a chosen one", "TxUnitName", QStringLiteral("HEAD"),
         QStringLiteral("CORAPET"), {}, QStringLiteral("CORAPET"), {}, false},
        {"a part of a unit's name", "TxUnitName", {}, QStringLiteral("CITY"), {},
         QStringLiteral("CITY"), {}, false},
        {"a unit's code", "TxUnitName", {}, QStringLiteral("TVM"), {"E0002", "T0001"},
         QStringLiteral("TVM"), {}, false},
        {"a department's code typed over a chosen one", "TxDeptName", QStringLiteral("EDIT"),
         QStringLiteral("DPTQMTVM0002"), {"E0001"}, QStringLiteral("DPTQMTVM0002"), {}, false},
        {"a department's name in small letters", "TxDeptName", {},
         QStringLiteral("advertisement"), {"E0001"}, QStringLiteral("advertisement"), {}, false},
        {"a designation's name typed over a chosen one", "TxDesigName", QStringLiteral("SUB"),
         QStringLiteral("REPORTER"), {"E0001", "T0001"}, QStringLiteral("REPORTER"), {}, false},
        {"a department's name another company shares", "TxDeptName", {},
         QStringLiteral("EDITORIAL"), {"E0002", "T0001"}, QStringLiteral("EDITORIAL"), {}, false},
        {"a name two of this company's entries share", "TxDesigName", {}, QStringLiteral("CLERK"),
         {}, QStringLiteral("CLERK"), {}, false},
    };
    testsupport::runBoxCases(
        m_window, {"TxUnitName", "TxDeptName", "TxDesigName", "TxEmpType"}, cases, prompts,
        [] {}, [this] { return listed(); });
}

TEST_F(EmployeeListWindowTest, AfterAChoiceEveryEditListsAndExportsWhatTheUnitBoxShows)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    // After CITY is chosen, each edit case checks the listed codes and the file name proposed for
    // the export, which ends in the code of the unit the box then shows.
    testsupport::runEditCases(
        m_window, box("TxUnitName"), QStringLiteral("CITY"),
        testsupport::unitEditCases({"E0001"}, {"E0002", "T0001"},
                                   [](const QString &code) {
                                       return QStringLiteral("Employee List - ") + code;
                                   }),
        prompts, [this] { return listed(); });
}

// A lookup writes the name into the box and the code into its tag, refreshes the list, and leaves
// the session's help values 1 and 2 empty.
TEST_F(EmployeeListWindowTest, LookupPutsCodeAndNameIntoTheBox)
{
    QLineEdit *unit = box("TxUnitName");
    lookUp(unit, QStringLiteral("CITY"));
    EXPECT_EQ(unit->text(), "CITY OFFICE");
    EXPECT_EQ(shell::ui::Tag(unit), "CRP");
    EXPECT_EQ(listed(), QStringList({"E0001"}));
    EXPECT_TRUE(mdlTarvelo::session().HelpValue[1].isEmpty());
    EXPECT_TRUE(mdlTarvelo::session().HelpValue[2].isEmpty());

    // A lookup that finds nothing opens no list and leaves the box as it was.
    QLineEdit *dept = box("TxDeptName");
    QTest::keyClicks(dept, "ZZZ");
    // F1 on text that matches nothing opens no list and shows no message, and the typed text stays
    // in the box.
    key(Qt::Key_F1, dept);
    EXPECT_EQ(dept->text(), "ZZZ");
    EXPECT_TRUE(prompts.shown.empty());
}

// Rows of the sheet map to listed positions, so row 2 is E0001 and row 3 is E0002, whatever column
// is clicked. The heading row and rows below the list open nothing, F3 opens the current row, and
// the form exists only when a call was recorded.
TEST_F(EmployeeListWindowTest, DoubleClickOpensTheEmployeeOfTheRowInViewMode)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeListWindowTest &)> act;
        QStringList calls;
    };
    const Case cases[] = {
        {"a listed employee", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 3, 3); },
         {"view " + kAnil}},
        {"another column of the row",
         [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 2, 7); },
         {"view " + kBeena}},
        {"the heading row", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 1, 3); }, {}},
        {"a row below the list", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 6, 3); },
         {}},
        {"F3 on the current row",
         [](auto &t) {
             t.m_sheet->setCurrentCell(4, 2);
             t.key(Qt::Key_F3);
         },
         {"view " + kChandran}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        StubEmployeeForm::calls.clear();
        mdlTarvelo::session().PassCode.clear();
        key(Qt::Key_F5);
        c.act(*this);
        EXPECT_EQ(StubEmployeeForm::calls, c.calls);
        EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployee")) != nullptr,
                  !c.calls.isEmpty());
    }
}

TEST_F(EmployeeListWindowTest, AFormAlreadyOpenIsToldTheNextEmployee)
{
    key(Qt::Key_F5);
    // The second double click finds the form already open, so it calls ShowEmployee with the next
    // serial instead of opening the form again in view mode.
    employeestest::doubleClickCell(m_sheet, 3, 3);
    employeestest::doubleClickCell(m_sheet, 2, 3);
    EXPECT_EQ(StubEmployeeForm::calls, (QStringList{"view " + kAnil, "show " + kBeena}));
}

TEST_F(EmployeeListWindowTest, NewOpensTheFormForUsersOneAndSixteen)
{
    struct Case
    {
        QString user;
        QStringList calls;
        QStringList messages;
    };
    const Case cases[] = {
        {"1", {"new"}, {}},
        {"16", {"new"}, {}},
        {"18", {}, {frmEmployeeList2::kNotAllowed}},
        {"5", {}, {frmEmployeeList2::kNotAllowed}},
    };
    // F2 calls CmNew_Click on the form for users 1 and 16. Any other user gets the kNotAllowed
    // message with a critical icon, and no form is opened.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        open();
        StubEmployeeForm::calls.clear();
        prompts.shown.clear();
        mdlTarvelo::session().UserId = c.user;
        key(Qt::Key_F2);
        EXPECT_EQ(StubEmployeeForm::calls, c.calls);
        EXPECT_EQ(prompts.texts(), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Critical);
        }
    }
}

TEST_F(EmployeeListWindowTest, ExportWritesTheListWithItsTwentyHeadings)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        QString unitCode;
        QString unitName;
        QString proposed;
        QStringList codes;
    };
    const Case cases[] = {
        {"no unit chosen", "", "", "Employee List - ", kEveryone},
        {"a unit chosen", "TVM", "HEAD OFFICE", "Employee List - TVM", {"E0002", "T0001"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        prompts.shown.clear();
        prompts.saveRequests.clear();
        // The tag and text are set directly, with no lookup, so F5 filters by the tag's unit code.
        shell::ui::setTag(box("TxUnitName"), c.unitCode);
        box("TxUnitName")->setText(c.unitName);
        key(Qt::Key_F5);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".xls");
        prompts.savePaths.push_back(path);
        // F11 proposes "Employee List - " followed by the unit code, which is empty when no unit
        // is chosen, saves to the path queued in the double, and confirms with one message. The
        // file is then read back, and its heading row and codes must match the sheet.
        key(Qt::Key_F11);

        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        EXPECT_EQ(prompts.saveRequests[0].fileName, c.proposed);
        EXPECT_EQ(prompts.texts(), QStringList({"Export complete."}));
        QString error;
        const QJsonObject sheet = xlsreadback::sheet(xlsreadback::read(path, &error));
        ASSERT_FALSE(sheet.isEmpty()) << error.toStdString();
        EXPECT_EQ(sheet.value("name").toString(), "Employee List");
        ASSERT_GE(sheet.value("nrows").toInt(), c.codes.size() + 1);
        EXPECT_EQ(xlsreadback::rowTexts(sheet, 1),
                  QStringList({"Sl No", "Code", "Name", "Designation", "Department", "Unit", "CUG",
                               "Mobile", "e-mail", "", "Phone", "D O J", "PF AC No", "ESI A/C No",
                               "Bank A/C No", "Scale Date", "Gender", "Blood Group", "DOB",
                               "DOExit"}));
        for (int i = 0; i < c.codes.size(); ++i)
            EXPECT_EQ(xlsreadback::rowTexts(sheet, i + 2).at(1), c.codes[i]);
    }
}

// The names of a unit, the widest wider than the column the window designs for them: the file
// gives each column the room its widest value needs in either spreadsheet program, Gnumeric
// with its narrower columns and wider margins too, so no name shows cut.
TEST_F(EmployeeListWindowTest, TheExportGivesTheWidestNameRoomInEitherSpreadsheetProgram)
{
    const QStringList names = {"PRADEEP CHANDRAN", "LEKHA MOHAN", "SANTHOSH P", "DEEPA RAJAN"};
    for (int i = 0; i < names.size(); ++i) {
        ListedEmployee e;
        // Serials are zero-padded to seven digits and codes run from 0010 to 0013, so these
        // employees sort after the seeded ones.
        e.serial = QStringLiteral("EQMCRP%1").arg(i + 1, 7, 10, QLatin1Char('0'));
        e.code = QStringLiteral("%1").arg(i + 10, 4, 10, QLatin1Char('0'));
        e.name = names[i];
        e.unit = QStringLiteral("CRP");
        addListedEmployee(e);
    }
    shell::ui::setTag(box("TxUnitName"), QStringLiteral("CRP"));
    box("TxUnitName")->setText(QStringLiteral("CITY OFFICE"));
    key(Qt::Key_F5);
    const platform::Worksheet &ws = m_sheet->worksheet();
    QStringList listed;
    for (int row = 2; row <= ws.lastRow(); ++row)
        listed << ws.text(row, 3);
    ASSERT_TRUE(listed.contains(names[0])) << listed.join(QStringLiteral(", ")).toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List - CRP.xls"));
    prompts.savePaths.push_back(path);
    key(Qt::Key_F11);
    QString error;
    const QJsonObject sheet = xlsreadback::sheet(xlsreadback::read(path, &error));
    ASSERT_FALSE(sheet.isEmpty()) << error.toStdString();
    // The name column is written wider than its designed 20 characters.
    EXPECT_GT(sheet.value("widths").toObject().value("3").toInt(), 20 * 256);
    const QStringList narrow = xlsreadback::narrowColumns(sheet, ws);
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QStringLiteral("; ")).toStdString();
}

TEST_F(EmployeeListWindowTest, TheSheetGrowsByAHundredRowsAndIsNeverShrunk)
{
    // 150 employees with codes P0001 to P0150 sort between the E and T codes, making 153 listed,
    // with T0001 on row 154 just below the heading.
    for (int i = 1; i <= 150; ++i) {
        ListedEmployee e;
        e.serial = QStringLiteral("EQMCRP%1").arg(i, 7, 10, QLatin1Char('0'));
        e.codeChar = QStringLiteral("P");
        e.code = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        e.name = QStringLiteral("PRESS STAFF %1").arg(i);
        addListedEmployee(e);
    }
    key(Qt::Key_F5);
    EXPECT_EQ(listed().size(), 153);
    EXPECT_EQ(m_sheet->text(154, 2), "T0001");
    EXPECT_EQ(m_sheet->worksheet().maxRows(), 202);

    // A search that lists one employee leaves the sheet at 202 rows but empties row 154, so stale
    // codes do not linger below the shorter list.
    QTest::keyClicks(box("TxSearch"), "beena");
    key(Qt::Key_Return, box("TxSearch"));
    EXPECT_EQ(listed(), QStringList({"E0001"}));
    EXPECT_EQ(m_sheet->worksheet().maxRows(), 202);
    EXPECT_TRUE(m_sheet->text(154, 2).isEmpty());
}

#include "employeelist_test.moc"
