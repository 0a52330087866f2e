/*
 * Checks that after a run started by a click, each key returned by captionKeys for the window's
 * captions gives the same result as a click on its button. RunKeysTest seeds the session's company
 * and unit, payroll settings, the company and unit names and two employees. For each key the
 * window is run twice from scratch: once the button is clicked and the messages and sheet texts
 * are recorded, then the key is pressed and the same state is expected.
 */
#include "allwindowstest.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/listlookup.h"
#include "support/salary_builders.h"
#include "support/typedsave.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class RunKeysTest : public WorkAreaTest
{
protected:
    void SetUp() override
    {
        WorkAreaTest::SetUp();
        using namespace salarytest;
        mdlTarvelo::session().CompCode = QStringLiteral("QX");
        mdlTarvelo::session().UnitCode = QStringLiteral("TVM");
        insertPayrollSettings(QStringLiteral("TVM"), QStringLiteral("QX"), NewRates{});
        db().exec(QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name) "
                                 "values ('QX','QX PUBLICATIONS')"));
        db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name) values "
                                 "('TVM','HEAD OFFICE')"));
        NewEmployee e;
        e.type = QStringLiteral("EMPT000000003");
        insertEmployee(e);
        // The builder is reused, so the second employee keeps the first one's type and differs
        // only by serial, code and name.
        e.serial = QStringLiteral("EQXTVM0000002");
        e.code = QStringLiteral("0002");
        e.name = QStringLiteral("BEENA MATHEW");
        insertEmployee(e);
    }
};

} // namespace

// A run or build started by a click on its button, in the program's work area: once it ends,
// every key that a caption of the window names does what a click on its button does, without
// a click into the window first.
TEST_F(RunKeysTest, WhenARunEndsTheKeysOfTheCaptionsAnswerWithoutAClick)
{
    struct Case
    {
        const char *how;
        const char *window;
        const char *go;
        std::function<void(QWidget *window)> prepare;
    };
    // Sets the period of the salary cases to 1 May 2026 before the run.
    const auto period = [](QWidget *w) {
        w->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(QDate(2026, 5, 1));
    };
    const Case cases[] = {
        {"the salary run of the company", "frmGenerateSalary", "CmGenerate", period},
        {"the salary run of one employee", "frmGenerateSalary", "CmGenerate",
         [&period](QWidget *w) {
             period(w);
             auto *code = w->findChild<QLineEdit *>(QStringLiteral("TxEmpCode"));
             EXPECT_TRUE(testsupport::lookUpWithF1(w->window(), code, QStringLiteral("BEENA")));
         }},
        {"the deletion of a run", "frmGenerateSalary", "CmDelete", period},
        {"the fill-in run", "frmUpdateAttendance", "CmUpdate", {}},
        {"the professional-tax statement", "frmrptPTaxStatement", "CmShow", {}},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.window);
        // The window after its run, its sheets marked where a build would clear them.
        const auto ran = [&]() -> QWidget * {
            QWidget *window = platform::Windows::showByName(name);
            if (c.prepare)
                c.prepare(window);
            QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(c.go)),
                              Qt::LeftButton);
            QCoreApplication::processEvents();
            // Marking the sheets after the run lets a later build that clears them show up in
            // state(); clearing the prompts keeps only what the key or click says.
            testsupport::markSheets(window);
            prompts.shown.clear();
            return window;
        };
        // What the window shows after a key or a click: its messages, and its caption and
        // sheets while it is loaded.
        const auto state = [&] {
            QStringList shown = prompts.texts();
            QWidget *window = platform::Windows::find(name);
            // "unloaded" stands for a window the key or click closed, so a Close by key compares
            // equal to a Close by click.
            shown << (window ? testsupport::sheetTexts(window) : QStringList{"unloaded"});
            return shown;
        };
        QWidget *window = ran();
        // This first run only reads the keys. The window is closed before the assert, so a failing
        // case leaves no window open for the next one.
        const auto keys = captionKeys(window);
        closeAll();
        ASSERT_FALSE(keys.empty()) << c.window;
        for (const auto &[key, button] : keys) {
            SCOPED_TRACE(std::string(c.how) + " then "
                         + QKeySequence(key).toString().toStdString() + " for "
                         + button.toStdString());
            window = ran();
            QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
            const QStringList clicked = state();
            closeAll();
            // A fresh run for the key keeps the click's effects out of what the key is compared
            // with.
            window = ran();
            // The focus must already be inside the window without a click, which is what the test
            // is about.
            EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
            press(key);
            EXPECT_EQ(state(), clicked);
            closeAll();
        }
    }
}
