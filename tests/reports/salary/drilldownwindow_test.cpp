#include "reports/salary/ui/frmrptSalarySplitup.h"

#include "splitupbuilders.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/employees/ui/registration.h"
#include "reports/salary/ui/registration.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace splituptest;
using reports::employees::SplitUpHandOver;
using reports::salary::DrillDownBuild;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kWindow = QStringLiteral("frmrptSalarySplitup");
const QString kEmployeeForm = QStringLiteral("frmEmployee");

const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP")};
// Posted in a unit user 25 may not enter.
const Staff kFarook{QStringLiteral("S0004"), QStringLiteral("FAROOK"), QStringLiteral("0004"),
                    QStringLiteral("NRT")};

frmrptSalarySplitup *drillDown()
{
    return qobject_cast<frmrptSalarySplitup *>(platform::Windows::find(kWindow));
}

void unloadAll(const QStringList &names)
{
    for (const QString &name : names)
        while (QWidget *w = platform::Windows::find(name))
            platform::unloadWindow(w);
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList serials(const platform::Worksheet &sheet)
{
    QStringList found;
    for (int r = 5; r <= sheet.lastRow(); ++r) {
        if (!sheet.text(r, 2).isEmpty())
            found << sheet.text(r, 2);
    }
    return found;
}

} // namespace

class DrillDownWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        mdlTarvelo::session().UserId = kUser;
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, kFarook}) {
            insertStaff(s);
            insertSnapshot(s);
            insertLine(s, kBasic, 1000.50, 0);
        }
        testdb::connect().exec(
            QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                           "tel_provider_code) values ('9400000001','S0001','PSPTVM0000012')"));
        reports::salary::registerWindows();
        platform::Windows::registerFactory(kEmployeeForm, [] {
            auto *form = new QWidget;
            form->setObjectName(kEmployeeForm);
            return form;
        });
    }

    void TearDown() override
    {
        unloadAll({kWindow, kEmployeeForm, QStringLiteral("frmrptEmployeeSummaryList")});
        DbTest::TearDown();
    }

    static SplitUpHandOver handOver(const QString &period, int mode)
    {
        SplitUpHandOver h;
        h.units = {QStringLiteral("TVM"), QStringLiteral("CRP")};
        h.mode = mode;
        h.active = true;
        h.period = period;
        h.from = kFrom;
        h.to = kTo;
        return h;
    }

    frmrptSalarySplitup *open()
    {
        auto *w = qobject_cast<frmrptSalarySplitup *>(platform::Windows::showByName(kWindow));
        EXPECT_NE(w, nullptr);
        return w;
    }

    template<class T>
    static T *control(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static const platform::Worksheet &sheet(QWidget *w)
    {
        return control<platform::Sheet>(w, "FbSalary")->worksheet();
    }

    testsupport::PromptsDouble prompts;
};

TEST_F(DrillDownWindowTest, GetValuesPicksTheBuilderAndLaysTheSheetOut)
{
    const QString period = QStringLiteral("01-Apr-2026 To 30-Apr-2026");
    struct Case
    {
        const char *name;
        QString period;
        int mode;
        DrillDownBuild build;
        QString ninth;
        QStringList listed;
    };
    const Case cases[] = {
        {"a period", period, 1, DrillDownBuild::ForPeriod, QStringLiteral("BASIC"),
         {"S0001", "S0002"}},
        {"no period, the split-up", QString(), 1, DrillDownBuild::ByStatus, QString(),
         {"S0001", "S0002"}},
        {"no period, the mobile numbers", QString(), 0, DrillDownBuild::Cug,
         QStringLiteral("CUG No"), {"S0001"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmrptSalarySplitup *w = open();
        ASSERT_NE(w, nullptr);
        w->GetValues(handOver(c.period, c.mode));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->currentBuild(), c.build);
        EXPECT_EQ(control<QLineEdit>(w, "TxPeriod")->text(), c.period);
        EXPECT_EQ(sheet(w).text(3, 9), c.ninth);
        EXPECT_EQ(serials(sheet(w)), c.listed);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral("|")).toStdString();
    }
    // "Detailed Report" shows every pay-head column of the next Show.
    frmrptSalarySplitup *w = drillDown();
    w->GetValues(handOver(period, 1));
    const auto hiddenHeads = [&] {
        int hidden = 0;
        for (int col = 9; col <= sheet(w).maxCols(); ++col)
            hidden += sheet(w).colWidthTwips(col) == 0 ? 1 : 0;
        return hidden;
    };
    EXPECT_GT(hiddenHeads(), 0);
    control<QCheckBox>(w, "ChDetails")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(w, "CmShow"), Qt::LeftButton);
    EXPECT_EQ(hiddenHeads(), 0);
    EXPECT_EQ(serials(sheet(w)), (QStringList{"S0001", "S0002"}));
}

TEST_F(DrillDownWindowTest, ADoubleClickOnAnEmployeeRowOpensThatEmployee)
{
    frmrptSalarySplitup *w = open();
    w->GetValues(handOver(QString(), 1));
    auto *fb = control<platform::Sheet>(w, "FbSalary");
    mdlTarvelo::session().PassCode.clear();
    Q_EMIT fb->dblClicked(3, 2); // the head row: "Emp SlNo" names nobody
    Q_EMIT fb->dblClicked(4, 1); // a unit heading
    EXPECT_EQ(platform::Windows::find(kEmployeeForm), nullptr);
    EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
    ASSERT_EQ(sheet(w).text(7, 2), kBeena.serial);
    Q_EMIT fb->dblClicked(7, 6);
    EXPECT_NE(platform::Windows::find(kEmployeeForm), nullptr);
    EXPECT_EQ(mdlTarvelo::session().PassCode, kBeena.serial);
}

TEST_F(DrillDownWindowTest, AClosedWindowComesBackFresh)
{
    frmrptSalarySplitup *w = open();
    w->GetValues(handOver(QString(), 0));
    control<QCheckBox>(w, "ChDetails")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(w, "CmClose"), Qt::LeftButton);
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(drillDown(), nullptr);
    frmrptSalarySplitup *again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(control<QCheckBox>(again, "ChDetails")->isChecked());
    EXPECT_TRUE(again->storedSelection().units.isEmpty());
    EXPECT_TRUE(control<QLineEdit>(again, "TxPeriod")->text().isEmpty());
}

TEST_F(DrillDownWindowTest, TheHeadCountSummarysDoubleClickOpensTheDrillDown)
{
    reports::employees::registerWindows();
    QWidget *summary = platform::Windows::showByName(QStringLiteral("frmrptEmployeeSummaryList"));
    ASSERT_NE(summary, nullptr);
    QApplication::setActiveWindow(summary);
    ASSERT_TRUE(QTest::qWaitForWindowActive(summary));
    QTest::keyClick(summary, Qt::Key_F5);
    prompts.shown.clear(); // the summary's own "completed"
    auto *fb = control<platform::Sheet>(summary, "FbookEmployee");
    const platform::Worksheet &counts = fb->worksheet();
    int unitRow = 0;
    int totalRow = 0;
    for (int r = 1; r <= counts.lastRow(); ++r) {
        if (counts.text(r, 2) == QStringLiteral("TVM"))
            unitRow = r;
        if (counts.text(r, 2) == QStringLiteral("Total"))
            totalRow = r;
    }
    ASSERT_GT(unitRow, 0);
    ASSERT_GT(totalRow, 0);
    struct Case
    {
        const char *name;
        int row;
        QStringList units;
        QStringList listed;
    };
    const Case cases[] = {
        {"a unit's figure", unitRow, {"TVM"}, {"S0001"}},
        // The user may not enter NRT: its employee stays out of the total's drill-down.
        {"the total row", totalRow, {"TVM", "CRP"}, {"S0001", "S0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Q_EMIT fb->dblClicked(c.row, 3);
        frmrptSalarySplitup *w = drillDown();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->storedSelection().units, c.units);
        EXPECT_EQ(w->currentBuild(), DrillDownBuild::ByStatus);
        EXPECT_EQ(serials(sheet(w)), c.listed);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral("|")).toStdString();
}
