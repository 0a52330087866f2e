/*
 * A database fixture for the salary window tests. SetUp points the session at company QX, inserts
 * payroll settings for unit TVM, the company row, two units and two employees; the helpers then
 * find the window's named controls, answer the F1 list, press Generate and count detail rows.
 * Every test gets its own copy of `prompts`, which records the messages the window puts up.
 */
#pragma once

#include "salary/ui/frmGenerateSalary.h"

#include "platform/ui/datebox.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "support/doubles.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace generatetest {

// Shared by SetUp and the tests that include this header: kE1 is the serial SetUp gives ANIL
// KUMAR, kE2 the one it gives BEENA MATHEW.
inline const QString kComp = QStringLiteral("QX");
inline const QString kE1 = QStringLiteral("EQXTVM0000001");
inline const QString kE2 = QStringLiteral("EQXTVM0000002");

inline QString longDate(const QDate &d)
{
    // The C locale keeps month names English whatever the machine's locale: 1 May 2026 gives
    // 01-May-2026.
    return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy"));
}

} // namespace generatetest

// The salary window over a company QX of two employees, ANIL KUMAR (0001, TVM) and BEENA
// MATHEW (0002, CRP).
class GenerateSalaryWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        using namespace generatetest;
        using namespace salarytest;
        DbTest::SetUp();
        // The same QX that the rows below carry, so the window works on the company these tests
        // build.
        mdlTarvelo::session().CompCode = kComp;
        insertPayrollSettings(QStringLiteral("TVM"), kComp, NewRates{});
        db().exec(QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name) "
                                 "values ('QX','QX PUBLICATIONS')"));
        db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name) values "
                                 "('TVM','HEAD OFFICE'),('CRP','CORPORATE')"));
        addEmployee(kE1, QStringLiteral("0001"), QStringLiteral("ANIL KUMAR"),
                    QStringLiteral("TVM"));
        addEmployee(kE2, QStringLiteral("0002"), QStringLiteral("BEENA MATHEW"),
                    QStringLiteral("CRP"));
    }

    // Every employee added here gets type EMPT000000003; `disable` is 0 unless a test passes
    // another value.
    void addEmployee(const QString &serial, const QString &code, const QString &name,
                     const QString &unit, int disable = 0)
    {
        salarytest::NewEmployee e;
        e.serial = serial;
        e.code = code;
        e.name = name;
        e.postingUnit = unit;
        e.disable = disable;
        e.type = QStringLiteral("EMPT000000003");
        salarytest::insertEmployee(e);
    }

    template<class T>
    T *control(QWidget &w, const char *name)
    {
        // Looks up by object name. A control not found marks the test failed with its name, but
        // nullptr still comes back and the test goes on.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    QString text(QWidget &w, const char *label) { return control<QLabel>(w, label)->text(); }

    // F1 in the employee box; the list answers with its highlighted row after the
    // code is typed into its search box. Returns the number of rows the list showed.
    QStringList lookup(QWidget &w, const QString &code = QString())
    {
        QStringList listed;
        // Started before F1 is pressed: the modal list runs its own event loop, and that loop
        // fires the zero-delay timeout while the key click is still under way, so the lambda finds
        // the list as the active modal widget.
        QTimer driver; // gone with this call, also when no list opens
        driver.setSingleShot(true);
        QObject::connect(&driver, &QTimer::timeout, [&listed, code] {
            auto *list = qobject_cast<frmListView *>(QApplication::activeModalWidget());
            // If no list is up when the timer fires, nothing is added and lookup returns an empty
            // list.
            if (!list)
                return;
            // Single-shot, so at most one count is recorded, as text.
            listed << QString::number(list->records());
            auto *search = list->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            // With no code, Return alone takes the row highlighted when the list opens.
            if (!code.isEmpty())
                QTest::keyClicks(search, code);
            QTest::keyClick(search, Qt::Key_Return);
        });
        driver.start(0);
        QTest::keyClick(control<QLineEdit>(w, "TxEmpCode"), Qt::Key_F1);
        return listed;
    }

    void generate(QWidget &w, bool ticked = true)
    {
        // The slip box is set before the click, ticked unless the caller passes false.
        control<QCheckBox>(w, "ChSalarySlip")->setChecked(ticked);
        QTest::mouseClick(control<QPushButton>(w, "CmGenerate"), Qt::LeftButton);
    }

    int snapshots(const QString &where = QString(), const platform::Params &params = {})
    {
        // With no `where`, every row of hr_emp_sal_det is counted; the run tests expect one row
        // for each employee the run covered.
        return testdb::count(QStringLiteral("hr0910.hr_emp_sal_det"), where, params);
    }

    testsupport::PromptsDouble prompts;
};
