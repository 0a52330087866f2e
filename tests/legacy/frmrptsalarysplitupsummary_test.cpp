#include "legacy/ui/frmrptSalarySplitupSummary.h"

#include "legacy/ui/registration.h"

#include "../reports/deductionwindow.h"
#include "../reports/splitupkeys.h"
#include "../reports/salary/splitupbuilders.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace splituptest;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");

// kBeena carries a fourth field, the unit CRP.
const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP")};

} // namespace

class SalarySplitupSummaryWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        mdlTarvelo::session().UserId = kUser;
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena}) {
            insertStaff(s);
            insertLine(s, kBasic, 1000.50, 0);
            insertLine(s, kPf, 0, 120.25);
        }
        deductionwindow::registerStandIn();
        open();
    }

    void TearDown() override
    {
        delete window.data();
        deductionwindow::unload();
        DbTest::TearDown();
    }

    // Builds the window directly rather than through the registry, which only IsShownByNameOnly
    // uses. The ASSERT returns from this helper alone.
    void open()
    {
        window = new frmrptSalarySplitupSummary;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // No failure is recorded here; a missing child simply comes back as null.
    template<class T>
    T *control(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbSalary"); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    platform::DateBox *picker(const char *name) { return control<platform::DateBox>(name); }

    void click(const char *button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // The serials of the sheet's employee rows, top down.
    QStringList listed()
    {
        QStringList serials;
        // Scans from row 5, the first employee row, to the last used row, keeping the non-empty
        // serials in column 2.
        for (int r = 5; r <= sheet()->worksheet().lastRow(); ++r) {
            if (!sheet()->text(r, 2).isEmpty())
                serials << sheet()->text(r, 2);
        }
        return serials;
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptSalarySplitupSummary> window;
};

// The lists table maps each frame to its grid, its select-all button and its tab page. This window
// has no group list, so groupList() is null.
TEST_F(SalarySplitupSummaryWindowTest, OpensWithItsControlsListsAndTheEmptySheet)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmrptSalarySplitupSummary"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Salary Split"));
    auto *tabs = control<QTabWidget>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    const char *captions[] = {"Unit", "Comp", "Dept", "Desig", "Type", "Options"};
    ASSERT_EQ(tabs->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(captions[i]));
    const struct
    {
        const char *frame;
        const char *grid;
        const char *button;
        int page;
    } lists[] = {
        {"FrProduct", "GrUnit", "CmSelectAllUnit", 0},
        {"Frame2", "GrCompany", "CmSelectAllCompany", 1},
        {"Frame3", "GrDepartment", "CmSelectAllDept", 2},
        {"Frame4", "GrDesignation", "CmSelectAllDesig", 3},
        {"Frame5", "GrType", "CmSelectAllType", 4},
        {"Frame12", "GrProducts", "CmProducts", 5},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.frame);
        auto *frame = control<QWidget>(l.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(tabs->widget(l.page)->isAncestorOf(frame));
        EXPECT_NE(frame->findChild<QWidget *>(QString::fromLatin1(l.grid)), nullptr);
        EXPECT_NE(frame->findChild<QPushButton *>(QString::fromLatin1(l.button)), nullptr);
    }
    EXPECT_EQ(window->unitList()->tickedCodes(), (QStringList{"TVM", "CRP"}));
    EXPECT_EQ(window->designationList()->codes(), (QStringList{"G1", "G2"})); // by code
    EXPECT_EQ(window->groupList(), nullptr);

    QWidget *options = tabs->widget(5);
    const struct
    {
        const char *name;
        const char *caption;
    } boxes[] = {{"ChFrom", "DOJ From"},
                 {"ChTo", "DOJ To"},
                 {"ChActive", "Active"},
                 {"ChInactive", "Inactive"}};
    for (const auto &b : boxes) {
        auto *check = options->findChild<QCheckBox *>(QString::fromLatin1(b.name));
        ASSERT_NE(check, nullptr) << b.name;
        EXPECT_EQ(check->text(), QString::fromLatin1(b.caption));
    }
    EXPECT_EQ(control<QGroupBox>("Frame7")->title(), QStringLiteral("Date of Join"));
    EXPECT_NE(options->findChild<QGroupBox *>(QStringLiteral("Frame9")), nullptr);
    for (const char *name : {"DTPicker1", "DTPicker2"})
        EXPECT_NE(options->findChild<platform::DateBox *>(QString::fromLatin1(name)), nullptr) << name;

    const struct
    {
        const char *name;
        const char *caption;
    } buttons[] = {{"CmShow", "Show - F5"}, {"CmExport", "Export - F11"},
                   {"CmClose", "Close - F9"}};
    // left starts at -1 so that the first button passes; each later button must then sit to the
    // right of the one before.
    int left = -1;
    for (const auto &b : buttons) {
        auto *button = control<QPushButton>(b.name);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.caption));
        EXPECT_GT(button->x(), left) << b.name; // left to right
        left = button->x();
    }
    bool labelled = false;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labelled = labelled || label->text() == QStringLiteral("Employee Code");
    EXPECT_TRUE(labelled);
    for (const char *name : {"TxPeriod", "TxEmpCode", "TxName"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    // Both date boxes open on today's date.
    EXPECT_EQ(picker("DtFrom")->date(), QDate::currentDate());
    EXPECT_EQ(picker("DtTo")->date(), QDate::currentDate());

    EXPECT_EQ(sheet()->text(1, 1), QStringLiteral("Tarvelo"));
    EXPECT_TRUE(sheet()->text(2, 1).isEmpty());
    EXPECT_EQ(sheet()->text(3, 6), QStringLiteral("Designation"));
    EXPECT_EQ(sheet()->text(3, 7), QStringLiteral("BASIC"));
    // The last used column of header row 3 is the net-salary column.
    EXPECT_EQ(sheet()->text(3, sheet()->worksheet().maxCols()), QStringLiteral("NET SAL"));
}

TEST_F(SalarySplitupSummaryWindowTest, F2OpensANewDeductionF5AndF11PressTheirButtonsF9AndEscClose)
{
    // F9 and Esc close the window, so it is rebuilt whenever the QPointer has gone null. Flushing
    // DeferredDelete after each key lets a closed window be destroyed before the next round checks
    // it.
    for (const splitupkeys::Key &k : splitupkeys::kKeys) {
        SCOPED_TRACE(k.name);
        if (!window)
            open();
        splitupkeys::expectAnswered(window, k, [this, &k] {
            box("TxPeriod")->setFocus();
            QTest::keyClick(box("TxPeriod"), Qt::Key(k.key));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }, prompts);
        // The deduction window opened by F2 is unloaded, so the next key starts with none open.
        deductionwindow::unload();
    }
}

TEST_F(SalarySplitupSummaryWindowTest, ThePeriodLookupSetsTheRangeWhichShowReportsAloneOfItsBoxes)
{
    // Slots 1 and 2 are preset to stale results. With no finalized period, the lookup returns
    // false and neither the box nor the dates take those values.
    auto &help = mdlTarvelo::session().HelpValue;
    // Nothing finalized: the boxes stay as they were, whatever results are left over.
    help[1] = QStringLiteral("2020-01-31");
    help[2] = QStringLiteral("01-Jan-2020 To 31-Jan-2020");
    EXPECT_FALSE(testsupport::lookUpWithF1(window, box("TxPeriod"), QString()));
    EXPECT_TRUE(box("TxPeriod")->text().isEmpty());
    EXPECT_EQ(picker("DtFrom")->date(), QDate::currentDate());
    EXPECT_EQ(picker("DtTo")->date(), QDate::currentDate());

    // Once a salary marker for QM covers kFrom to kTo, the lookup fills the period text and both
    // dates, and empties the two slots.
    insertSalMarker(QStringLiteral("QM"), kFrom, kTo);
    ASSERT_TRUE(testsupport::lookUpWithF1(window, box("TxPeriod"), QString()));
    EXPECT_EQ(box("TxPeriod")->text(), QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    EXPECT_EQ(picker("DtFrom")->date(), kFrom);
    EXPECT_EQ(picker("DtTo")->date(), kTo);
    EXPECT_TRUE(help[1].isEmpty());
    EXPECT_TRUE(help[2].isEmpty());

    // An employee chosen, the products, status and joining-date boxes changed: the
    // report still covers both employees.
    // Its list gives the unit the wider column.
    std::vector<int> widths;
    ASSERT_TRUE(testsupport::lookUpWithF1(
        window, box("TxEmpCode"), QStringLiteral("ANIL"),
        [&widths](frmListView *list) { widths = testsupport::columnWidths(list); }));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL"));
    // The employee list has 11 columns: index 3 is Designation at 2500 and index 5 is Unit at
    // 3000.
    ASSERT_EQ(widths.size(), 11u);
    EXPECT_EQ(widths[3], 2500); // "Designation"
    EXPECT_EQ(widths[5], 3000); // "Unit"
    QTest::mouseClick(window->productList()->selectAllButton(), Qt::LeftButton);
    control<QCheckBox>("ChActive")->setChecked(true);
    control<QCheckBox>("ChFrom")->setChecked(true);
    prompts.shown.clear();
    click("CmShow");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Pay Split Up Generation Completed")});
    EXPECT_EQ(listed(), (QStringList{"S0001", "S0002"}));
    EXPECT_EQ(sheet()->text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
    const int net = sheet()->worksheet().maxCols();
    // Rows 5 and 8 both show 880.00 in the net column, for a net of 880.25.
    EXPECT_EQ(sheet()->text(5, net), QStringLiteral("880.00")); // 880.25
    EXPECT_EQ(sheet()->text(8, net), QStringLiteral("880.00"));

    // Typing in the employee box drops the choice.
    QTest::keyClick(box("TxEmpCode"), Qt::Key_X);
    EXPECT_TRUE(box("TxName")->text().isEmpty());
}

TEST_F(SalarySplitupSummaryWindowTest, AnEmployeeLookupFindingNobodyChangesNothing)
{
    ASSERT_TRUE(testsupport::lookUpWithF1(window, box("TxEmpCode"), QStringLiteral("BEENA")));
    ASSERT_EQ(box("TxName")->text(), QStringLiteral("BEENA"));
    auto &help = mdlTarvelo::session().HelpValue;
    // Slots 1, 2 and 7 hold another employee's values, which must not reach the boxes when the
    // lookup finds nobody.
    help[1] = QStringLiteral("E0001");
    help[2] = QStringLiteral("ANIL");
    help[7] = QStringLiteral("S0001");
    // No active employee of the company holds the text: no list, the boxes stay.
    QSignalBlocker quiet(box("TxEmpCode"));
    box("TxEmpCode")->setText(QStringLiteral("ZZZ"));
    EXPECT_FALSE(testsupport::lookUpWithF1(window, box("TxEmpCode"), QString()));
    EXPECT_EQ(box("TxEmpCode")->text(), QStringLiteral("ZZZ"));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("BEENA"));
}

// Show runs first so that the export has rows to write.
TEST_F(SalarySplitupSummaryWindowTest, ExportWritesOneSheetNamedAsTheCaptionAndCancelWritesNothing)
{
    picker("DtFrom")->setDate(kFrom);
    picker("DtTo")->setDate(kTo);
    click("CmShow");
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("x.xls"));
    prompts.shown.clear();

    // A nullopt path cancels the save dialog: one request is made with the caption as file name,
    // no message is shown and nothing is written to the directory.
    prompts.savePaths.push_back(std::nullopt);
    click("CmExport");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Salary Split"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    prompts.savePaths.push_back(path);
    click("CmExport");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The file holds exactly one sheet, named as the window caption, and its row 5 starts 1,
    // S0001, E0001, ANIL.
    ASSERT_EQ(book.value(QStringLiteral("sheets")).toArray().size(), 1);
    const QJsonObject written = xlsreadback::sheet(book);
    EXPECT_EQ(written.value(QStringLiteral("name")).toString(), QStringLiteral("Salary Split"));
    EXPECT_EQ(xlsreadback::rowTexts(written, 5).mid(0, 4),
              (QStringList{"1", "S0001", "E0001", "ANIL"}));
}

TEST_F(SalarySplitupSummaryWindowTest, AFailedShowIsReportedLeavesNoViewAndTheButtonsUsable)
{
    picker("DtFrom")->setDate(kFrom);
    picker("DtTo")->setDate(kTo);
    // Renaming the salary table makes Show fail; it is renamed back before any ASSERT so later
    // tests find it. Afterwards no table named like EmpView is left, every button stays enabled
    // and the sheet lists nobody. A second Show then lists both employees.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary to hr0910.hr_emp_salary_away"));
    click("CmShow");
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary_away to hr0910.hr_emp_salary"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_salary")))
        << prompts.lastText().toStdString();
    EXPECT_EQ(testdb::count(QStringLiteral("information_schema.tables"),
                            QStringLiteral("table_name like 'EmpView%'")),
              0);
    for (const char *b : {"CmShow", "CmExport", "CmClose"})
        EXPECT_TRUE(control<QPushButton>(b)->isEnabled()) << b;
    EXPECT_TRUE(listed().isEmpty());

    click("CmShow");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Pay Split Up Generation Completed"));
    EXPECT_EQ(listed(), (QStringList{"S0001", "S0002"}));
}

TEST_F(SalarySplitupSummaryWindowTest, IsShownByNameOnly)
{
    // The fixture's window is deleted first, so the window checked afterwards is the one
    // showByName returned.
    delete window.data();
    legacy::ui::registerWindows();
    QWidget *shown = platform::Windows::showByName(QStringLiteral("frmrptSalarySplitupSummary"));
    ASSERT_NE(shown, nullptr);
    window = qobject_cast<frmrptSalarySplitupSummary *>(shown);
    EXPECT_FALSE(window.isNull());
}
