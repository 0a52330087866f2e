/*
 * Tests the older employee list in two layers: the row query driven by an OlderListFilter, and the
 * frmEmployeeList window that shows those rows in a sheet. One fixture seeds three employees that
 * differ in unit, company, department, designation, type, photo, fingerprint and status, so each
 * filter picks a known subset. The window fixture builds on it: it puts a stub under the
 * frmEmployee name so view and new requests are recorded rather than opened. A PromptsDouble
 * captures messages and save dialogs. Each window test reopens the window through open() so
 * earlier box text and listings do not carry over.
 */
#include "../employees/sheetclicks.h"
#include "legacy/olderemployeelist.h"
#include "legacy/ui/registration.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace employeebuilders;
using legacy::OlderEmployeeList;
using legacy::OlderListFilter;

namespace {

const QString kAnil = QStringLiteral("EQMTVM0000001"); // E0002, TVM, photo, active
const QString kBeena = QStringLiteral("EQMTVM0000002"); // E0001, CRP, fingerprint, inactive
const QString kDevi = QStringLiteral("EQNTVM0000001"); // E0003, company QN, no detail row

class OlderEmployeeListTest : public DbTest
{
protected:
    // Beena gets the second department and designation added here, so the department and
    // designation filters each single out one employee. Devi has no detail row, so unfiltered
    // listings must still include an employee without one.
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("ADVERTISEMENT"));
        addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("REPORTER"));
        ListedEmployee anil;
        anil.serial = kAnil;
        anil.code = QStringLiteral("0002");
        anil.name = QStringLiteral("ANIL KUMAR");
        anil.dept = QStringLiteral("DPTQMTVM0001");
        anil.desig = QStringLiteral("DESQMTVM0001");
        anil.type = QStringLiteral("EMPT000000001");
        anil.phone = QStringLiteral("0484 2345678");
        // Anil is the only employee with photo bytes, so he alone matches "photo yes". Beena's
        // fingerprint likewise makes her the only "fingerprint yes" employee.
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
        beena.fingerprint = QByteArray("template");
        // Beena is the only disabled employee, which the active and inactive cases rely on.
        beena.disabled = 1;
        addListedEmployee(beena);
        ListedEmployee devi;
        devi.serial = kDevi;
        devi.code = QStringLiteral("0003");
        devi.name = QStringLiteral("DEVI");
        devi.company = QStringLiteral("QN");
        devi.detailRow = false;
        addListedEmployee(devi);
    }

    // Collects the serial column of each row in the order rows() returns them. Because QStringList
    // equality is order-sensitive, every expected list also fixes the row order.
    static QStringList serials(const OlderListFilter &filter)
    {
        QStringList out;
        for (const legacy::OlderListCells &cells :
            OlderEmployeeList::rows(platform::Db::shared(), filter))
            out << cells[legacy::kOlderSerialColumn];
        return out;
    }
};

// Each case sets one filter field on an otherwise default filter. "nothing" and "both ticks" both
// return all three employees, so ticking both status boxes is the same as ticking neither. An
// option with no item chosen also filters nothing. The search trims and ignores case, so " jose "
// finds BEENA JOSE, and it matches the shown code E0003 as well as names. A search holding quotes
// and an or-clause is taken as plain text and matches nobody.
TEST_F(OlderEmployeeListTest, EachFilterAloneFindsOnlyItsEmployees)
{
    struct Case
    {
        const char *name;
        std::function<void(OlderListFilter &)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"nothing", [](auto &) {}, {kAnil, kBeena, kDevi}},
        {"unit", [](auto &f) { f.unitCode = "CRP"; }, {kBeena}},
        {"company", [](auto &f) { f.compCode = "QN"; }, {kDevi}},
        {"department", [](auto &f) { f.deptCode = "DPTQMTVM0001"; }, {kAnil}},
        {"designation", [](auto &f) { f.desigCode = "DESQMTVM0002"; }, {kBeena}},
        {"type", [](auto &f) { f.typeCode = "EMPT000000003"; }, {kBeena}},
        {"search by name", [](auto &f) { f.search = " jose "; }, {kBeena}},
        {"search by code", [](auto &f) { f.search = "E0003"; }, {kDevi}},
        {"a quote searched", [](auto &f) { f.search = "x' or '1'='1"; }, {}},
        {"photo yes", [](auto &f) { f.item = 0, f.option = 0; }, {kAnil}},
        {"photo no", [](auto &f) { f.item = 0, f.option = 1; }, {kBeena, kDevi}},
        {"photo both", [](auto &f) { f.item = 0, f.option = 2; }, {kAnil, kBeena, kDevi}},
        {"fingerprint yes", [](auto &f) { f.item = 1, f.option = 0; }, {kBeena}},
        {"fingerprint no", [](auto &f) { f.item = 1, f.option = 1; }, {kAnil, kDevi}},
        {"yes without an item", [](auto &f) { f.option = 0; }, {kAnil, kBeena, kDevi}},
        {"active", [](auto &f) { f.active = true; }, {kAnil, kDevi}},
        {"inactive", [](auto &f) { f.inactive = true; }, {kBeena}},
        {"both ticks", [](auto &f) { f.active = f.inactive = true; }, {kAnil, kBeena, kDevi}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh filter for each case keeps fields set by earlier cases from narrowing later
        // ones.
        OlderListFilter f;
        c.set(f);
        EXPECT_EQ(serials(f), c.expected);
    }
}

// Checks that columns 1 to 11 are filled. Column 1 is a running number, 2 the shown code ("0002"
// becomes "E0002"), 3 the name, 9 the phone and 10 the serial. Row 2 numbered "3" shows the
// numbering runs through all rows.
TEST_F(OlderEmployeeListTest, RowsCarryTheElevenColumns)
{
    const auto rows = OlderEmployeeList::rows(platform::Db::shared(), {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1], QStringLiteral("1"));
    EXPECT_EQ(rows[0][2], QStringLiteral("E0002"));
    EXPECT_EQ(rows[0][3], QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(rows[0][9], QStringLiteral("0484 2345678"));
    EXPECT_EQ(rows[0][10], kAnil);
    EXPECT_FALSE(rows[0][11].isEmpty());
    EXPECT_EQ(rows[2][1], QStringLiteral("3"));
}

// Stands in for the employee form: records the public procedures called on it.
class StubEmployeeForm : public QWidget
{
    Q_OBJECT

public:
    StubEmployeeForm() { setObjectName(QStringLiteral("frmEmployee")); }
    // Inline static, so the record outlives each stub instance the window creates. Tests clear it
    // before they act.
    inline static QStringList calls;

public Q_SLOTS:
    // A view request leaves the serial in the session's PassCode before this slot runs, so the
    // recorded text shows which employee would open.
    void CmCancel_Click() { calls << QStringLiteral("view ") + mdlTarvelo::session().PassCode; }
    void CmNew_Click() { calls << QStringLiteral("new"); }
    void ShowEmployee(const QString &serial) { calls << QStringLiteral("show ") + serial; }
};

class OlderListWindowTest : public OlderEmployeeListTest
{
public:
    // The stub is registered under frmEmployee after the legacy windows, so an employee form
    // opened from the list is the stub.
    void SetUp() override
    {
        OlderEmployeeListTest::SetUp();
        legacy::ui::registerWindows();
        platform::Windows::registerFactory(
            QStringLiteral("frmEmployee"), [] { return new StubEmployeeForm(); });
        StubEmployeeForm::calls.clear();
        open();
    }
    void TearDown() override { closeAll(); }
    void open()
    {
        // Closing first gives every open() a new window with empty boxes and sheet. Making it
        // active lets QTest key clicks reach it.
        closeAll();
        m_window = platform::Windows::showByName(QStringLiteral("frmEmployeeList"));
        ASSERT_NE(m_window, nullptr);
        QApplication::setActiveWindow(m_window);
        m_sheet = m_window->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"));
    }
    void closeAll()
    {
        for (const char *name : {"frmEmployeeList", "frmEmployee"}) {
            // Loops until find() returns null, so every open instance under either name is
            // unloaded.
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        // Several rounds of deferred deletes, so objects scheduled for deletion by others being
        // deleted are also gone before the next window opens.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLineEdit *box(const char *name) const
    {
        return m_window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void key(int k, QWidget *to = nullptr) { QTest::keyClick(to ? to : m_window, Qt::Key(k)); }
    // Row 1 holds the headings. Codes are read from column 2 down to the first empty code cell,
    // which gives exactly what the last listing showed.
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

    // Records messages and save requests. Queued savePaths answer the save dialogs in turn, and
    // std::nullopt acts as Cancel.
    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
    platform::Sheet *m_sheet = nullptr;
};

TEST_F(OlderListWindowTest, OpensWithTheHeadingsAndListsEveryCompanyOnF5)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Employee List"));
    EXPECT_EQ(m_sheet->text(1, 2), QStringLiteral("Code"));
    EXPECT_EQ(m_sheet->text(1, 11), QStringLiteral("Unit"));
    // The window lists nobody until F5 is pressed.
    EXPECT_TRUE(listed().isEmpty());
    key(Qt::Key_F5);
    EXPECT_EQ(listed(), QStringList({"E0002", "E0001", "E0003"}));
}

// Every case runs twice: once listing with F5 on the window, once with Enter in the box being
// edited. Each case gives a box, an entry chosen first (if any), the typed text, the codes
// expected, the box's final text, any message and whether the text is refused. A name or code that
// resolves is replaced by the entry's name: "qn weekly" and "QN" both end as "QN WEEKLY" and list
// E0003. Text naming no entry, such as "HEAD", is refused with a message and lists nobody.
TEST_F(OlderListWindowTest, TheLookupBoxesAreTakenAsTheyReadOrRefusedByF5AndEnter)
{
    const QStringList boxes{"TxCompName", "TxUnitName", "TxDesigName", "TxDeptName", "TxEmpType"};
    const QStringList everyone{"E0002", "E0001", "E0003"}; // by name
    const QString noUnit = QStringLiteral(
        "There is no unit \"HEAD\". Choose one with F1, or empty the box for every unit.");
    const QString noType =
        QStringLiteral("There is no employee type \"CONTRACTS\". Choose one with F1, or empty "
                       "the box for every employee type.");
    const std::vector<testsupport::BoxCase> cases = {
        {"an empty company box: every company", "TxCompName", {}, {}, everyone, {}, {}, false},
        {"a company typed by its name", "TxCompName", {}, QStringLiteral("qn weekly"), {"E0003"},
         QStringLiteral("QN WEEKLY"), {}, false},
        {"a company's code", "TxCompName", {}, QStringLiteral("QN"), {"E0003"},
         QStringLiteral("QN WEEKLY"), {}, false},
        {"a unit's code", "TxUnitName", {}, QStringLiteral("TVM"), {"E0002", "E0003"},
         QStringLiteral("HEAD OFFICE"), {}, false},
        {"a department's code typed over a chosen one", "TxDeptName", QStringLiteral("ADV"),
         QStringLiteral("DPTQMTVM0001"), {"E0002"}, QStringLiteral("EDITORIAL"), {}, false},
        {"another unit typed over a chosen one", "TxUnitName", QStringLiteral("CITY"),
         QStringLiteral("HEAD"), {}, QStringLiteral("HEAD"), noUnit, true},
        {"a chosen unit", "TxUnitName", QStringLiteral("CITY"), {}, {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"a department typed over a chosen one", "TxDeptName", QStringLiteral("ADV"),
         QStringLiteral("EDITORIAL"), {"E0002"}, QStringLiteral("EDITORIAL"), {}, false},
        {"a designation typed by its name", "TxDesigName", {}, QStringLiteral("reporter"),
         {"E0001"}, QStringLiteral("REPORTER"), {}, false},
        {"an employee type typed by its name", "TxEmpType", {}, QStringLiteral("contract"),
         {"E0001"}, QStringLiteral("CONTRACT"), {}, false},
        {"another employee type text", "TxEmpType", {}, QStringLiteral("CONTRACTS"), {},
         QStringLiteral("CONTRACTS"), noType, true},
    };
    for (const int k : {int(Qt::Key_F5), int(Qt::Key_Return)}) {
        SCOPED_TRACE(k == Qt::Key_F5 ? "F5" : "Enter in the box");
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        box("TxCompName")->setFocus();
        testsupport::runBoxCases(
            m_window, boxes, cases, prompts,
            [this, k] {
                // F5 goes to the window, Enter to whatever has focus. The assertion ensures Enter
                // lands in a line edit, not in some other control.
                QWidget *to = k == Qt::Key_F5 ? m_window : QApplication::focusWidget();
                ASSERT_TRUE(qobject_cast<QLineEdit *>(to) || to == m_window);
                QTest::keyClick(to, Qt::Key(k));
            },
            [this] { return listed(); });
    }
}

// With an empty trigger, the list must already follow the typing. At the keys, typed text is left
// as typed: "crp" stays "crp" while listing E0001. A partial name such as "HEAD" lists nobody
// without any message.
TEST_F(OlderListWindowTest, AtEveryKeyTheListFollowsWhatTheBoxesShowOrListsNobody)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    const std::vector<testsupport::BoxCase> cases = {
        {"a chosen unit", "TxUnitName", QStringLiteral("CITY"), {}, {"E0001"},
         QStringLiteral("CITY OFFICE"), {}, false},
        {"a unit's name typed over a chosen one", "TxUnitName", QStringLiteral("CITY"),
         QStringLiteral("HEAD OFFICE"), {"E0002", "E0003"}, QStringLiteral("HEAD OFFICE"), {},
         false},
        {"a part of a unit's name typed over a chosen one", "TxUnitName", QStringLiteral("CITY"),
         QStringLiteral("HEAD"), {}, QStringLiteral("HEAD"), {}, false},
        {"a company's name", "TxCompName", {}, QStringLiteral("QN WEEKLY"), {"E0003"},
         QStringLiteral("QN WEEKLY"), {}, false},
        {"a unit's code", "TxUnitName", {}, QStringLiteral("crp"), {"E0001"},
         QStringLiteral("crp"), {}, false},
        {"a designation's code", "TxDesigName", {}, QStringLiteral("DESQMTVM0002"), {"E0001"},
         QStringLiteral("DESQMTVM0002"), {}, false},
        {"a search", "TxSearch", {}, QStringLiteral("jo"), {"E0001"}, QStringLiteral("jo"), {},
         false},
    };
    testsupport::runBoxCases(
        m_window, {"TxSearch", "TxCompName", "TxUnitName", "TxDesigName", "TxDeptName"}, cases,
        prompts, [] {}, [this] { return listed(); });
}

// EDITORIAL now names one department in QM and one in QN, and PRESS names two in QM. Typed with no
// company, EDITORIAL is ambiguous: F5 refuses it with a message, and at the keys nobody is listed.
// With a company named by name or code, that company's entry is taken and the box shows its name:
// "qm daily" plus "editorial" lists E0002 and shows "EDITORIAL". Two PRESS entries within QM stay
// ambiguous.
TEST_F(OlderListWindowTest, ANameSeveralCompaniesShareIsTheEntryOfTheCompanyTheBoxNames)
{
    // EDITORIAL is QM's and QN's department, DEVI in QN's; QM has two PRESS departments.
    addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("EDITORIAL"),
                  QStringLiteral("QN"));
    addDepartment(QStringLiteral("DPTQMTVM0003"), QStringLiteral("PRESS"));
    addDepartment(QStringLiteral("DPTQMTVM0004"), QStringLiteral("PRESS"));
    setEmployeeColumn(kDevi, QStringLiteral("emp_dept_code"), QStringLiteral("DPTQNTVM0001"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    const QString several =
        QStringLiteral("There is more than one department \"%1\". Choose one with F1.");
    struct Case
    {
        const char *name;
        QString company; // typed into the company box
        QString department; // typed into the department box
        bool f5; // F5 after typing, else the list as it follows the keys
        QString message;
        QStringList listed;
        QString shown; // the department box's text at the end
    };
    const Case cases[] = {
        {"every company: refused by F5", {}, QStringLiteral("editorial"), true,
         several.arg(QStringLiteral("editorial")), {}, QStringLiteral("editorial")},
        {"every company: nobody listed at the keys", {}, QStringLiteral("EDITORIAL"), false, {},
         {}, QStringLiteral("EDITORIAL")},
        {"a company named: its entry", QStringLiteral("qm daily"), QStringLiteral("editorial"),
         true, {}, {"E0002"}, QStringLiteral("EDITORIAL")},
        {"a company's code: its entry", QStringLiteral("QN"), QStringLiteral("EDITORIAL"), true,
         {}, {"E0003"}, QStringLiteral("EDITORIAL")},
        {"a company named: its entry at the keys", QStringLiteral("QN"),
         QStringLiteral("EDITORIAL"), false, {}, {"E0003"}, QStringLiteral("EDITORIAL")},
        {"a company's two entries: refused", QStringLiteral("QM"), QStringLiteral("PRESS"), true,
         several.arg(QStringLiteral("PRESS")), {}, QStringLiteral("PRESS")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both boxes are cleared at the start of each case, so one case's company cannot carry
        // into the next.
        for (const char *name : {"TxCompName", "TxDeptName"})
            box(name)->clear();
        // The company is typed before the department, so it is known when the department text is
        // resolved. Focusing each box first sends the keys through its own handlers.
        for (const auto &[name, text] : {std::pair{"TxCompName", c.company},
                                        std::pair{"TxDeptName", c.department}}) {
            box(name)->setFocus();
            QTest::keyClicks(box(name), text);
        }
        // Cleared after the typing, so only what the optional F5 shows is compared.
        prompts.shown.clear();
        if (c.f5)
            key(Qt::Key_F5);
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(box("TxDeptName")->text(), c.shown);
    }
}

// The unit box starts with CITY chosen, and each edit case then checks the listing and the export.
// Expected file names are the unit code followed by " - Employee List".
TEST_F(OlderListWindowTest, AfterAChoiceEveryEditListsAndExportsWhatTheUnitBoxShows)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    testsupport::runEditCases(
        m_window, box("TxUnitName"), QStringLiteral("CITY"),
        testsupport::unitEditCases({"E0001"}, {"E0002", "E0003"},
            [](const QString &code) { return code + QStringLiteral(" - Employee List"); }),
        prompts, [this] { return listed(); });
}

TEST_F(OlderListWindowTest, ViewAndDoubleClickOpenTheEmployeeForm)
{
    struct Case
    {
        const char *name;
        std::function<void(OlderListWindowTest &)> act;
        QStringList calls;
    };
    // The sheet starts at row 2 after F5, so row 3 is Beena and row 4 is Devi. The heading row
    // still opens the form but leaves the pass code empty. Row 6 is below the three employees and
    // opens nothing. F3 views the current row.
    const Case cases[] = {
        {"a listed employee", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 3, 3); },
            {"view " + kBeena}},
        {"the heading row", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 1, 3); },
            {"view "}},
        {"a row below the list", [](auto &t) { employeestest::doubleClickCell(t.m_sheet, 6, 3); },
            {}},
        {"View on the current row",
            [](auto &t) {
                t.m_sheet->setCurrentCell(4, 2);
                t.key(Qt::Key_F3);
            },
            {"view " + kDevi}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening and listing again for each case gives every case the same three rows and no
        // form left open.
        open();
        StubEmployeeForm::calls.clear();
        key(Qt::Key_F5);
        c.act(*this);
        EXPECT_EQ(StubEmployeeForm::calls, c.calls);
    }
}

TEST_F(OlderListWindowTest, NewOnlyForUsersOneAndSixteen)
{
    const struct
    {
        const char *user;
        QStringList calls;
        int messages;
    } cases[] = {{"1", {"new"}, 0}, {"16", {"new"}, 0}, {"18", {}, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        open();
        StubEmployeeForm::calls.clear();
        prompts.shown.clear();
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        key(Qt::Key_F2);
        EXPECT_EQ(StubEmployeeForm::calls, c.calls);
        ASSERT_EQ(int(prompts.shown.size()), c.messages);
        if (c.messages) {
            EXPECT_EQ(
                prompts.lastText(), QStringLiteral("You are Not Allowed to do this task.   "));
            EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Critical);
        }
    }
}

TEST_F(OlderListWindowTest, ExportWritesTheWholeListWithoutAMessageAndNothingOnCancel)
{
    QTemporaryDir dir;
    key(Qt::Key_F5);
    const QString path = dir.filePath(QStringLiteral("list.xls"));
    // The first save request is cancelled, so no file may appear. The suggested name starts with a
    // space because no unit is chosen.
    prompts.savePaths.push_back(std::nullopt);
    key(Qt::Key_F11);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral(" - Employee List"));
    EXPECT_FALSE(QFile::exists(path));

    prompts.savePaths.push_back(path);
    key(Qt::Key_F11);
    // Unlike other exports, a successful export here shows no message at all.
    EXPECT_TRUE(prompts.shown.empty());
    QProcess p;
    // Reads the written workbook back with Python's xlrd. Four rows are a heading plus three
    // employees. Cell (3, 1) is zero-based, so it is the last employee's code.
    p.start(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
            QStringLiteral(
                "import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0);"
                " print(s.nrows, s.cell_value(3, 1))"),
            path});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("4 E0003"));
}

} // namespace

#include "frmemployeelist_test.moc"
