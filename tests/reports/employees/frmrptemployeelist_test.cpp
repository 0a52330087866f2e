#include "reports/employees/ui/frmrptEmployeeList.h"

#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands in for the employee form: records what the list asks of it.
class EmployeeFormDouble : public QWidget
{
    Q_OBJECT

public:
    QStringList calls;

public Q_SLOTS:
    void ShowEmployee(const QString &serial) { calls << QStringLiteral("show ") + serial; }
    void CmCancel_Click() { calls << QStringLiteral("view ") + mdlTarvelo::session().PassCode; }
};

EmployeeFormDouble *openForm()
{
    return qobject_cast<EmployeeFormDouble *>(platform::Windows::find(QStringLiteral("frmEmployee")));
}

} // namespace

class EmployeeListWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        employeebuilders::addMasters();
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        for (const char *serial : {"S0001", "S0002"}) {
            employeebuilders::ListedEmployee e;
            e.serial = QString::fromLatin1(serial);
            e.code = e.serial.right(4);
            e.name = QStringLiteral("NAME ") + e.serial;
            // At opening every entry is ticked, so only employees with listed codes show.
            e.dept = QStringLiteral("DPTQMTVM0001");
            e.desig = QStringLiteral("DESQMTVM0001");
            e.type = QStringLiteral("EMPT000000001");
            employeebuilders::addListedEmployee(e);
            employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_group_code"),
                                                QStringLiteral("EGRP0001"));
        }
        platform::Windows::registerFactory(QStringLiteral("frmEmployee"),
                                           [] { return new EmployeeFormDouble; });
        window = new frmrptEmployeeList;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        delete openForm();
        delete window.data();
        DbTest::TearDown();
    }

    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbookEmployee"); }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptEmployeeList> window;
};

TEST_F(EmployeeListWindowTest, OpensWithEveryEntryTickedAndNoOptionChosen)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Employee List"));
    EXPECT_EQ(window->unitList()->tickedCodes(), QStringList{QStringLiteral("TVM")});
    EXPECT_EQ(window->groupList()->tickedCodes(), QStringList{QStringLiteral("EGRP0001")});
    auto *product = control<QComboBox>("CbProduct");
    EXPECT_EQ(product->currentIndex(), -1);
    EXPECT_EQ(product->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(product->itemText(1), QStringLiteral("DLY"));
    EXPECT_FALSE(control<QCheckBox>("ChFrom")->isChecked());
    EXPECT_TRUE(control<QWidget>("DtFrom")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("opComp")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("opUnit")->isChecked());
    EXPECT_EQ(sheet()->text(1, 1), shell::organisationName());
    EXPECT_EQ(sheet()->text(4, 12), QStringLiteral("Serial No"));
    const QTabWidget *tabs = control<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Unit, Company && Department"));
}

TEST_F(EmployeeListWindowTest, DateBoxesAndProductShapeTheChoices)
{
    auto *from = control<QCheckBox>("ChFrom");
    from->click();
    EXPECT_TRUE(window->request().joinedFrom.has_value());
    from->click();
    EXPECT_FALSE(control<QWidget>("DtFrom")->isEnabled());
    EXPECT_FALSE(window->request().joinedFrom.has_value());
    auto *product = control<QComboBox>("CbProduct");
    product->setCurrentIndex(1);
    EXPECT_EQ(window->request().product, QStringLiteral("DLY"));
    product->setCurrentIndex(0);
    EXPECT_TRUE(window->request().product.isEmpty());
}

TEST_F(EmployeeListWindowTest, F5ListsAndADoubleClickOpensOnlyEmployeeRows)
{
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(sheet()->text(5, 3), QStringLiteral("NAME S0001"));
    EXPECT_EQ(sheet()->text(6, 3), QStringLiteral("NAME S0002"));
    for (int row : {1, 3, 7}) {
        SCOPED_TRACE(row);
        window->openEmployee(row);
        EXPECT_EQ(openForm(), nullptr);
    }
    window->openEmployee(5);
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(openForm()->calls, QStringList{QStringLiteral("view S0001")});
    window->openEmployee(6);
    EXPECT_EQ(openForm()->calls,
              (QStringList{QStringLiteral("view S0001"), QStringLiteral("show S0002")}));
}

TEST_F(EmployeeListWindowTest, HeadingRowShowsTheFormWithNoEmployee)
{
    window->openEmployee(4);
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(mdlTarvelo::session().PassCode, QStringLiteral("Serial No"));
}

#include "frmrptemployeelist_test.moc"
