/*
 * Checks the selection boxes a report window puts over plain line edits and date boxes. It covers
 * how an F1 lookup fills a box and its companions, how typing or Delete drops a choice, and how
 * take() accepts, resolves or refuses typed text. BoxesWindow lays out one control of each kind
 * under its object name and wraps each with its box. The fixture seeds two units and a department,
 * then shows the window and makes it active so key clicks and modal lists reach it. Tests read
 * codes and serials back from the box objects and check that the session's help values stay empty.
 */
#include "reports/ui/selectionboxes.h"

#include "platform/ui/datebox.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/tag.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using shell::ui::setTag;
using shell::ui::Tag;
using testsupport::lookUpWithF1;

namespace {

// Every kind of box over plain controls, as a report window lays them out.
class BoxesWindow : public QWidget
{
public:
    // Builds the plain controls first, then wraps them; the unit-code box also takes CmShow, which
    // Enter moves to once a unit is chosen.
    BoxesWindow()
    {
        auto *layout = new QVBoxLayout(this);
        // Makes a named line edit and adds it to the layout, so the controls stack in the order
        // created.
        const auto box = [&](const char *name) {
            auto *b = new QLineEdit(this);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
            return b;
        };
        TxPeriod = box("TxPeriod");
        // The date boxes start in January 2020, so a test can tell dates the period box wrote from
        // dates it left.
        DtFrom = new platform::DateBox(QDate(2020, 1, 1), this);
        DtTo = new platform::DateBox(QDate(2020, 1, 31), this);
        layout->addWidget(DtFrom);
        layout->addWidget(DtTo);
        TxEmpCode = box("TxEmpCode");
        TxName = box("TxName");
        TxUnitCode = box("TxUnitCode");
        TxUnit = box("TxUnit");
        TxDeptCode = box("TxDeptCode");
        TxDeductionCode = box("TxDeductionCode");
        TxDeduction = box("TxDeduction");
        TxEmpType = box("TxEmpType");
        CmShow = new QPushButton(QStringLiteral("Show - F5"), this);
        layout->addWidget(CmShow);

        period = new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
        employee = new shell::ui::EmployeeCodeBox(TxEmpCode, {.name = TxName});
        // One class in two kinds: TxUnitCode takes a typed code and then shows the unit name,
        // while TxUnit matches names.
        unitCode = new reports::ui::UnitBox(TxUnitCode, reports::UnitBoxKind::UnitCode, CmShow);
        unit = new reports::ui::UnitBox(TxUnit, reports::UnitBoxKind::Unit);
        department = new reports::ui::DepartmentBox(TxDeptCode);
        // The pay-head box writes the code into TxDeductionCode and the name into TxDeduction,
        // listing deductions only.
        payHead = new reports::ui::PayHeadBox(TxDeductionCode, TxDeduction,
                                               reports::PayHeadList::Deductions);
        type = new reports::ui::EmployeeTypeBox(TxEmpType);
    }

    QLineEdit *TxPeriod, *TxEmpCode, *TxName, *TxUnitCode, *TxUnit, *TxDeptCode,
        *TxDeductionCode, *TxDeduction, *TxEmpType;
    platform::DateBox *DtFrom, *DtTo;
    QPushButton *CmShow;
    reports::ui::PeriodBox *period;
    shell::ui::EmployeeCodeBox *employee;
    reports::ui::UnitBox *unitCode, *unit;
    reports::ui::DepartmentBox *department;
    reports::ui::PayHeadBox *payHead;
    reports::ui::EmployeeTypeBox *type;
};

// Records a SAL marker for a unit and company; the period lookup shows the text and takes the day
// as the period's last date.
void insertMarker(const QString &unit, const QString &comp, const QDate &day,
                  const QString &period)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,entry_date,"
                       "entry_period) values (?,?,'SAL',?,?)"),
        {unit, comp, day, period});
}

// Every employee is added under company QM; the displayed code is codeChar followed by code, so E
// and 0001 show as E0001.
void addEmployee(const QString &serial, const QString &codeChar, const QString &code,
                 const QString &name, int disable = 0)
{
    salarytest::NewEmployee e;
    e.serial = serial;
    e.compCode = QStringLiteral("QM");
    e.codeChar = codeChar;
    e.code = code;
    e.name = name;
    e.disable = disable;
    salarytest::insertEmployee(e);
}

} // namespace

// Seeds TVM before CRP by priority and the one department D1; an activation failure stops the test
// in SetUp.
class SelectionBoxesTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral(
            "insert into tarvelo.unitmaster (unit_code,unit_name,unit_priority) values "
            "('TVM','HEAD OFFICE',1),('CRP','CORPORATE',2)"));
        db().exec(QStringLiteral(
            "insert into hr0910.hr_department (dept_code,dept_name) values ('D1','ACCOUNTS')"));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens the list with F1, types search into it and reports whether a row was taken; the tests
    // expect false when nothing is listed.
    bool lookUp(QWidget *box, const QString &search = QString())
    {
        return lookUpWithF1(&window, box, search);
    }

    // The session's help values; tests check that lookups leave them empty.
    const std::array<QString, 11> &help() { return mdlTarvelo::session().HelpValue; }

    testsupport::PromptsDouble prompts;
    BoxesWindow window;
};

TEST_F(SelectionBoxesTest, PeriodTakesTheFirstDayFromTheTextAndTheLastFromTheMarker)
{
    insertMarker(QStringLiteral("TVM"), QStringLiteral("QM"), QDate(2014, 4, 30),
                 QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
    // TVM with company QM has exactly one marker, so the lookup lists it and takes it.
    ASSERT_TRUE(lookUp(window.TxPeriod));
    // DtFrom comes from the text's first day and DtTo from the marker's entry date, 30 April here.
    EXPECT_EQ(window.DtFrom->date(), QDate(2014, 4, 1));
    EXPECT_EQ(window.DtTo->date(), QDate(2014, 4, 30));
    EXPECT_EQ(window.TxPeriod->text(), QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
    EXPECT_TRUE(help()[1].isEmpty());
    EXPECT_TRUE(help()[2].isEmpty());

    // Typing changes the text alone.
    window.TxPeriod->setText(QStringLiteral("April"));
    EXPECT_EQ(window.DtFrom->date(), QDate(2014, 4, 1));
    EXPECT_EQ(window.DtTo->date(), QDate(2014, 4, 30));
}

TEST_F(SelectionBoxesTest, PeriodLookupListsOnlyTheCurrentUnitsMarkers)
{
    insertMarker(QStringLiteral("CRP"), QStringLiteral("QM"), QDate(2014, 4, 30),
                 QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
    insertMarker(QStringLiteral("TVM"), QStringLiteral("QN"), QDate(2014, 5, 31),
                 QStringLiteral("01-May-2014 To 31-May-2014"));
    window.TxPeriod->setText(QStringLiteral("typed"));
    // A help value left from elsewhere must not be taken either.
    mdlTarvelo::session().HelpValue[2] = QStringLiteral("01-Jun-2014 To 30-Jun-2014");
    // Neither marker matches, one being CRP's and the other company QN's, so nothing is listed and
    // the text and dates keep their values.
    EXPECT_FALSE(lookUp(window.TxPeriod));
    EXPECT_EQ(window.TxPeriod->text(), QStringLiteral("typed"));
    EXPECT_EQ(window.DtFrom->date(), QDate(2020, 1, 1));
    EXPECT_EQ(window.DtTo->date(), QDate(2020, 1, 31));
}

TEST_F(SelectionBoxesTest, EmployeeSearchListsCodesAndNamesThatHoldTheText)
{
    addEmployee(QStringLiteral("S1"), QStringLiteral("E"), QStringLiteral("0001"),
                QStringLiteral("SHAJI"));
    addEmployee(QStringLiteral("S2"), QStringLiteral("SH"), QStringLiteral("0002"),
                QStringLiteral("ANIL"));
    addEmployee(QStringLiteral("S3"), QStringLiteral("E"), QStringLiteral("0003"),
                QStringLiteral("BEENA"));
    // ASHOK is disabled and must never appear in the list.
    addEmployee(QStringLiteral("S4"), QStringLiteral("E"), QStringLiteral("0004"),
                QStringLiteral("ASHOK"), 1);
    // The apostrophe checks that a quote in the typed text is matched as a plain character.
    addEmployee(QStringLiteral("S5"), QStringLiteral("E"), QStringLiteral("0005"),
                QStringLiteral("O'NEIL"));

    struct Case
    {
        QString typed;
        QString search; // typed into the list to pick a row
        bool listed;
        QString code;
        QString name;
        QString serial;
    };
    const Case cases[] = {
        // By name: ANIL (SH0002) comes first, then SHAJI; ASHOK has left.
        {QStringLiteral("sh"), QString(), true, QStringLiteral("SH0002"), QStringLiteral("ANIL"),
         QStringLiteral("S2")},
        {QStringLiteral(" sh "), QStringLiteral("SHA"), true, QStringLiteral("E0001"),
         QStringLiteral("SHAJI"), QStringLiteral("S1")},
        {QStringLiteral("o'n"), QString(), true, QStringLiteral("E0005"),
         QStringLiteral("O'NEIL"), QStringLiteral("S5")},
        {QString(), QString(), true, QStringLiteral("SH0002"), QStringLiteral("ANIL"),
         QStringLiteral("S2")},
    };
    // Each lookup fills code, name and serial from the row taken. Blanks around the typed text are
    // dropped, and empty text lists everyone, ANIL first by name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        window.TxEmpCode->setText(c.typed);
        EXPECT_EQ(lookUp(window.TxEmpCode, c.search), c.listed);
        EXPECT_EQ(window.TxEmpCode->text(), c.code);
        EXPECT_EQ(window.TxName->text(), c.name);
        EXPECT_EQ(window.employee->serial(), c.serial);
        // None of these help values may be set by the lookup.
        for (size_t v : {1, 2, 7})
            EXPECT_TRUE(help()[v].isEmpty()) << v;
    }
    // No lookup in this test raises a prompt.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join(QLatin1Char('|')).toStdString();

    // One more character drops the name and the serial.
    QTest::keyClick(window.TxEmpCode, Qt::Key_End);
    QTest::keyClicks(window.TxEmpCode, QStringLiteral("1"));
    EXPECT_EQ(window.TxEmpCode->text(), QStringLiteral("SH00021"));
    EXPECT_TRUE(window.TxName->text().isEmpty());
    EXPECT_TRUE(window.employee->serial().isEmpty());

    // A search that finds nobody leaves everything as it was.
    window.TxEmpCode->setText(QStringLiteral("zzz"));
    window.TxName->setText(QStringLiteral("KEPT"));
    // The serial is read from the tag on the code box, so setting the tag sets what serial()
    // reports.
    setTag(window.TxEmpCode, QStringLiteral("S9"));
    EXPECT_FALSE(lookUp(window.TxEmpCode));
    EXPECT_EQ(window.TxEmpCode->text(), QStringLiteral("zzz"));
    EXPECT_EQ(window.TxName->text(), QStringLiteral("KEPT"));
    EXPECT_EQ(window.employee->serial(), QStringLiteral("S9"));
}

TEST_F(SelectionBoxesTest, ShiftF1OpensTheLookupToo)
{
    addEmployee(QStringLiteral("S1"), QStringLiteral("E"), QStringLiteral("0001"),
                QStringLiteral("SHAJI"));
    bool listed = false;
    // The list is modal, so the key click below blocks until it closes; a zero timer fires inside
    // its event loop, presses Return and takes the only row.
    QTimer::singleShot(0, [&listed] {
        if (auto *list = QApplication::activeModalWidget()) {
            listed = true;
            QTest::keyClick(list->focusWidget(), Qt::Key_Return);
        }
    });
    QTest::keyClick(window.TxEmpCode, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(listed);
    EXPECT_EQ(window.TxEmpCode->text(), QStringLiteral("E0001"));
}

TEST_F(SelectionBoxesTest, CodeBoxesFillTheirTextAndCodeAndDeleteEmptiesThem)
{
    struct Case
    {
        const char *name;
        QLineEdit *box;
        QString search;
        QString text;
        std::function<QString()> code;
        bool deleteEmpties;
    };
    BoxesWindow &w = window;
    // The department needs no search with D1 the only one; Delete does not empty it because the
    // box is read-only.
    const Case cases[] = {
        {"TxUnitCode", w.TxUnitCode, QStringLiteral("COR"), QStringLiteral("CORPORATE"),
         [&w] { return w.unitCode->code(); }, true},
        {"TxUnit", w.TxUnit, QStringLiteral("COR"), QStringLiteral("CORPORATE"),
         [&w] { return w.unit->code(); }, true},
        {"TxEmpType", w.TxEmpType, QStringLiteral("TRA"), QStringLiteral("TRAINEE"),
         [&w] { return w.type->code(); }, true},
        {"TxDeptCode", w.TxDeptCode, QString(), QStringLiteral("ACCOUNTS"),
         [&w] { return w.department->code(); }, false},
    };
    // Expected codes, in the order of cases, indexed by i.
    const QString codes[] = {QStringLiteral("CRP"), QStringLiteral("CRP"),
                             QStringLiteral("EMPT000000004"), QStringLiteral("D1")};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(lookUp(c.box, c.search));
        EXPECT_EQ(c.box->text(), c.text);
        EXPECT_EQ(c.code(), codes[i++]);
        EXPECT_TRUE(help()[1].isEmpty());
        EXPECT_TRUE(help()[2].isEmpty());
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Delete);
        EXPECT_EQ(c.box->text().isEmpty(), c.deleteEmpties);
        EXPECT_EQ(c.code().isEmpty(), c.deleteEmpties);
        EXPECT_EQ(Tag(c.box).isEmpty(), c.deleteEmpties);
    }

    // The pay-head box fills code and name; Delete in the code box clears both texts and the code.
    ASSERT_TRUE(lookUp(w.TxDeductionCode, QStringLiteral("PROV")));
    EXPECT_EQ(w.TxDeductionCode->text(), QStringLiteral("OTH0000000014"));
    EXPECT_EQ(w.TxDeduction->text(), QStringLiteral("PROVIDENT FUND"));
    EXPECT_EQ(w.payHead->code(), QStringLiteral("OTH0000000014"));
    QTest::keyClick(w.TxDeductionCode, Qt::Key_Delete);
    EXPECT_TRUE(w.TxDeductionCode->text().isEmpty());
    EXPECT_TRUE(w.TxDeduction->text().isEmpty());
    EXPECT_TRUE(w.payHead->code().isEmpty());
}

TEST_F(SelectionBoxesTest, EditsDropTheCodeAndTheDepartmentKeepsItsChoice)
{
    BoxesWindow &w = window;
    ASSERT_TRUE(lookUp(w.TxUnitCode, QStringLiteral("COR")));
    ASSERT_TRUE(lookUp(w.TxUnit, QStringLiteral("COR")));
    ASSERT_TRUE(lookUp(w.TxEmpType, QStringLiteral("TRA")));
    ASSERT_TRUE(lookUp(w.TxDeductionCode, QStringLiteral("PROV")));
    ASSERT_TRUE(lookUp(w.TxDeptCode));

    // Appending a character after a choice drops the chosen code. TxUnit keeps the typed text,
    // while the pay-head name box is emptied.
    for (QLineEdit *box : {w.TxUnitCode, w.TxUnit, w.TxEmpType, w.TxDeductionCode}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("X"));
    }
    EXPECT_TRUE(w.unitCode->code().isEmpty());
    EXPECT_TRUE(w.unit->code().isEmpty());
    EXPECT_EQ(w.TxUnit->text(), QStringLiteral("CORPORATEX"));
    EXPECT_TRUE(w.type->code().isEmpty());
    EXPECT_TRUE(w.TxDeduction->text().isEmpty());
    EXPECT_TRUE(w.payHead->code().isEmpty());

    // The department box cannot be typed in and keeps its choice.
    EXPECT_TRUE(w.TxDeptCode->isReadOnly());
    EXPECT_EQ(w.department->code(), QStringLiteral("D1"));

    // A unit lookup that finds nothing leaves the box as it was.
    ASSERT_TRUE(lookUp(w.TxUnit, QStringLiteral("COR")));
    // With every unit deleted the lookup lists nothing and returns false, and the earlier choice
    // stays.
    db().exec(QStringLiteral("delete from tarvelo.unitmaster"));
    EXPECT_FALSE(lookUp(w.TxUnit));
    EXPECT_EQ(w.TxUnit->text(), QStringLiteral("CORPORATE"));
    EXPECT_EQ(w.unit->code(), QStringLiteral("CRP"));
}

TEST_F(SelectionBoxesTest, ShowTakesAnEmptyBoxAChoiceOrTheOneEntryATypedTextNames)
{
    addEmployee(QStringLiteral("S1"), QStringLiteral("E"), QStringLiteral("0001"),
                QStringLiteral("SHAJI"));
    addEmployee(QStringLiteral("S2"), QStringLiteral("E"), QStringLiteral("0002"),
                QStringLiteral("ANIL"));
    addEmployee(QStringLiteral("S3"), QStringLiteral("E"), QStringLiteral("0003"),
                QStringLiteral("ANIL"));
    // Two employees named ANIL and one disabled employee set up the ambiguous and left-out cases.
    addEmployee(QStringLiteral("S4"), QStringLiteral("E"), QStringLiteral("0004"),
                QStringLiteral("GONE"), 1);
    BoxesWindow &w = window;
    struct Case
    {
        const char *name;
        QLineEdit *box;
        shell::ui::LookupBox *lookupBox;
        QString typed;
        QString message; // none when the box is taken
        QString shown;
        std::function<QString()> read; // what the report then reads
        QString code;
    };
    const auto unitCode = [&w] { return w.unit->code(); };
    const auto serial = [&w] { return w.employee->serial(); };
    // Empty or blank text is taken with no code, which means every unit. Text naming exactly one
    // entry is taken, and the box then shows that entry's name or code. Anything else is refused
    // with one prompt, keeping the focus and the typed text.
    const Case cases[] = {
        {"an empty box", w.TxUnit, w.unit, {}, {}, {}, unitCode, {}},
        {"blanks alone", w.TxUnit, w.unit, QStringLiteral("   "), {}, {}, unitCode, {}},
        {"a unit name as the server compares it", w.TxUnit, w.unit,
         QStringLiteral(" corporate  "), {}, QStringLiteral("CORPORATE"), unitCode,
         QStringLiteral("CRP")},
        {"a unit code", w.TxUnitCode, w.unitCode, QStringLiteral("tvm"), {},
         QStringLiteral("HEAD OFFICE"), [&w] { return w.unitCode->code(); },
         QStringLiteral("TVM")},
        {"part of a unit name", w.TxUnit, w.unit, QStringLiteral("CORP"),
         QStringLiteral("There is no unit \"CORP\". Choose one with F1, or empty the box for "
                        "every unit."),
         QStringLiteral("CORP"), unitCode, {}},
        {"a type name", w.TxEmpType, w.type, QStringLiteral("Trainee"), {},
         QStringLiteral("TRAINEE"), [&w] { return w.type->code(); },
         QStringLiteral("EMPT000000004")},
        {"a pay-head name", w.TxDeductionCode, w.payHead, QStringLiteral("PROVIDENT FUND"), {},
         QStringLiteral("OTH0000000014"), [&w] { return w.payHead->code(); },
         QStringLiteral("OTH0000000014")},
        {"a displayed code", w.TxEmpCode, w.employee, QStringLiteral("e0001"), {},
         QStringLiteral("E0001"), serial, QStringLiteral("S1")},
        {"the name of one employee", w.TxEmpCode, w.employee, QStringLiteral("SHAJI"), {},
         QStringLiteral("E0001"), serial, QStringLiteral("S1")},
        {"the name of two employees", w.TxEmpCode, w.employee, QStringLiteral("ANIL"),
         QStringLiteral("There is more than one employee \"ANIL\". Choose one with F1."),
         QStringLiteral("ANIL"), serial, {}},
        {"an employee the list leaves out", w.TxEmpCode, w.employee, QStringLiteral("E0004"),
         QStringLiteral("There is no employee \"E0004\". Choose one with F1, or empty the box "
                        "for every employee."),
         QStringLiteral("E0004"), serial, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        c.box->setText(c.typed);
        // take() returns true exactly when the case expects no message.
        EXPECT_EQ(c.lookupBox->take(), c.message.isEmpty());
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(c.box->hasFocus());
        }
        EXPECT_EQ(c.box->text(), c.shown);
        EXPECT_EQ(c.read(), c.code);
    }
}

TEST_F(SelectionBoxesTest, EnterInAnEmptyUnitCodeBoxRefusesAndKeepsTheFocus)
{
    window.TxUnitCode->setFocus();
    // TxUnitCode was built with CmShow as the next control, but Enter reaches it only after a unit
    // is chosen.
    QTest::keyClick(window.TxUnitCode, Qt::Key_Return);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Unit.   "));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_TRUE(window.TxUnitCode->hasFocus());

    // After a choice, Enter moves to CmShow and raises no further prompt.
    ASSERT_TRUE(lookUp(window.TxUnitCode));
    window.TxUnitCode->setFocus();
    QTest::keyClick(window.TxUnitCode, Qt::Key_Return);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(window.CmShow->hasFocus());
}

TEST_F(SelectionBoxesTest, AnEmployeeBoxFillsTheSixLabelsAndEditsEmptyThem)
{
    db().exec(QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name) "
                             "values ('QM','QM PUBLICATIONS')"));
    addEmployee(QStringLiteral("S1"), QStringLiteral("E"), QStringLiteral("0002"),
                QStringLiteral("ANIL"));
    addEmployee(QStringLiteral("S2"), QStringLiteral("E"), QStringLiteral("0001"),
                QStringLiteral("ZACHARIAH"));
    QWidget host;
    auto *code = new QLineEdit(&host);
    QLabel *labels[6];
    for (QLabel *&label : labels)
        label = new QLabel(&host);
    auto *box = new shell::ui::EmployeeCodeBox(
        code, {labels[0], labels[1], labels[2], labels[3], labels[4], labels[5]},
        shell::listedEmployees(shell::Listed::Active, shell::ListedBy::Code));
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(lookUpWithF1(&host, code, QString()));
    // By displayed code: E0001 first.
    EXPECT_EQ(code->text(), QStringLiteral("E0001"));
    EXPECT_EQ(labels[0]->text(), QStringLiteral("ZACHARIAH"));
    // Label 3 takes the unit name and label 4 the company name inserted above.
    EXPECT_EQ(labels[3]->text(), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(labels[4]->text(), QStringLiteral("QM PUBLICATIONS"));
    EXPECT_EQ(box->serial(), QStringLiteral("S2"));
    for (size_t v = 1; v <= 7; ++v)
        EXPECT_TRUE(help()[v].isEmpty()) << v;
    // Editing the code empties all six labels, not only the name.
    code->setText(QStringLiteral("E000"));
    for (QLabel *label : labels)
        EXPECT_TRUE(label->text().isEmpty());
}
