#pragma once

#include "employees/ui/recordcontrols.h"
#include "employees/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/listlookup.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The employee form opened by name as the employee list opens it, over the test data
// of the employee builders; keys go to the control that has the focus, as typing does. On a
// real display (the display lane) keys and clicks are pressed as a clerk presses them
// (testsupport::clerk).
class EmployeeWindowTest : public DbTest
{
protected:
    // The employee form by default; the older employee window's tests name theirs.
    explicit EmployeeWindowTest(QString window = QStringLiteral("frmEmployee"))
        : m_name(std::move(window))
    {
    }

    void SetUp() override
    {
        DbTest::SetUp();
        employeebuilders::addMasters();
        employeebuilders::addBloodGroup(QStringLiteral("BLD0001"), QStringLiteral("O+VE"));
        employees::ui::registerWindows();
    }
    void TearDown() override { closeWindow(); }

    // A stored employee in view mode (the serial through PassCode), or an empty form.
    QWidget *open(const QString &serial = QString())
    {
        closeWindow();
        mdlTarvelo::session().PassCode = serial;
        m_window = platform::Windows::showByName(m_name);
        EXPECT_NE(m_window, nullptr);
        if (!m_window)
            return nullptr;
        if (testsupport::clerk::onDisplay()) {
            EXPECT_TRUE(testsupport::clerk::activate(m_window));
        } else {
            QApplication::setActiveWindow(m_window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
        }
        QMetaObject::invokeMethod(m_window, "CmCancel_Click", Qt::DirectConnection);
        return m_window;
    }
    void closeWindow()
    {
        for (const char *name :
             {"frmEmployee", "frmEmployee2", "frmEmpServiceHistory", "Enrollment"}) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        m_window = nullptr;
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool loaded() const { return platform::Windows::find(m_name); }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        T *c = m_window ? m_window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(name); }
    QString text(const char *name) const { return box(name)->text(); }
    QString tag(const char *name) const { return box(name)->property("Tag").toString(); }
    int tab() const { return control<QTabWidget>("SSTab1")->currentIndex(); }
    QString focused() const
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

    // Keys and text for the control that has the focus.
    QWidget *focusTarget() const
    {
        QWidget *f = QApplication::focusWidget();
        return f && m_window && m_window->isAncestorOf(f) ? f : m_window;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::key(m_window, key, modifiers);
        else
            QTest::keyClick(focusTarget(), Qt::Key(key), modifiers);
    }
    void typeText(const QString &text)
    {
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::type(m_window, text);
        else
            QTest::keyClicks(focusTarget(), text);
    }
    // Types into the focused box and moves on with Enter.
    void enter(const QString &text = QString())
    {
        if (!text.isEmpty())
            typeText(text);
        press(Qt::Key_Return);
    }
    // A click into the box named: the clerk's way to its text, which the click selects.
    void clickInto(const char *name)
    {
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::click(box(name));
        else
            QTest::mouseClick(box(name), Qt::LeftButton);
    }
    // The page of tabs clicked on its tab.
    void showTab(int page)
    {
        auto *tabs = control<QTabWidget>("SSTab1");
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::click(tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
        else
            tabs->setCurrentIndex(page);
    }
    void click(const char *name)
    {
        if (testsupport::clerk::onDisplay())
            testsupport::clerk::click(button(name));
        else
            QTest::mouseClick(button(name), Qt::LeftButton);
    }

    // F1 in the focused box, the list answered by a search (testsupport::lookUpWithF1).
    bool lookUp(const QString &search = QString())
    {
        return testsupport::lookUpWithF1(m_window, focusTarget(), search);
    }
    // The same in the box named, as a clerk who clicks into it first.
    bool lookUpIn(const char *name, const QString &search)
    {
        control(name)->setFocus();
        return lookUp(search);
    }

    void useUser(const QString &id) { mdlTarvelo::session().UserId = id; }

    // Enter in each box that must not be left empty: its message, the focus kept, and on
    // once the box is filled.
    void checkRequiredBoxes()
    {
        struct Case
        {
            const char *box;
            QString message;
            platform::Icon icon;
            const char *next; // where Enter goes once the box is filled
            std::function<void()> fill;
        };
        const Case cases[] = {
            {"TxName", QStringLiteral("Please Enter the Employee's Name.   "), platform::Icon::Information,
             "TxDeptCode", [this] { box("TxName")->setText(QStringLiteral("Bindu")); }},
            {"TxDeptCode", QStringLiteral("Please Select Department.   "), platform::Icon::Critical,
             "TxDesigCode", [this] { box("TxDeptName")->setText(QStringLiteral("EDITORIAL")); }},
            {"TxDesigCode", QStringLiteral("Please Select The Designation.   "), platform::Icon::Critical,
             "TxUnitCode", [this] { box("TxDesigName")->setText(QStringLiteral("SUB EDITOR")); }},
            {"CmGender", QStringLiteral("Please Select Gender.  "), platform::Icon::Critical, "TxBloodGroup",
             [this] { control<QComboBox>("CmGender")->setCurrentIndex(1); }},
            {"TxBloodGroup", QStringLiteral("Please Enter the Blood Group.   "), platform::Icon::Information,
             "Txemail", [this] { box("TxBloodGroup")->setText(QStringLiteral("B+VE")); }},
        };
        open();
        press(Qt::Key_F2);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.box);
            control(c.box)->setFocus();
            prompts.shown.clear();
            press(Qt::Key_Return);
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text, c.message);
            EXPECT_EQ(prompts.shown[0].icon, c.icon);
            EXPECT_EQ(focused(), QString::fromLatin1(c.box));
            c.fill();
            control(c.box)->setFocus();
            press(Qt::Key_Return);
            EXPECT_EQ(focused(), QString::fromLatin1(c.next));
        }
    }

    // A Unit or Company code typed over the one chosen, not chosen with F1, that is not on the
    // box's list (what F1 offers there) is refused at Save as an empty box is: the same words,
    // the information icon and the focus on the box, nothing stored and no serial drawn. The
    // code chosen with F1 then saves him.
    void checkCodesTypedOffTheirLists()
    {
        struct Case
        {
            const char *what;
            const char *box;
            QString typed;
            QString message;
            QString search; // what F1's list is searched for to choose the code
        };
        const Case cases[] = {
            {"a unit that is not there", "TxUnitCode", QStringLiteral("ZZ"),
             QStringLiteral("Please Select the Unit.   "), QStringLiteral("HEAD")},
            {"a company that is not there", "TxCompCode", QStringLiteral("ZZ"),
             QStringLiteral("Please Select the Company.   "), QStringLiteral("QM")},
            {"a company of the list in small letters", "TxCompCode", QStringLiteral("qm"),
             QStringLiteral("Please Select the Company.   "), QStringLiteral("QM")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            employeebuilders::resetEmployees();
            const QString counter = employeebuilders::counterValue();
            open();
            press(Qt::Key_F2);
            employees::EmployeeRecord e = employeebuilders::sampleEmployee();
            e.serial = text("TxCode");
            employees::ui::showRecord(*m_window, e, false);

            clickInto(c.box);
            typeText(c.typed);
            ASSERT_EQ(text(c.box), c.typed);
            // On to the last page of tabs, where the clerk saves.
            showTab(3);
            ASSERT_NO_FATAL_FAILURE(expectSaveRefusedAt(c.box, c.message));
            EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 0);
            EXPECT_EQ(employeebuilders::counterValue(), counter);

            ASSERT_NO_FATAL_FAILURE(chooseAndSave(c.search));
            EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 1);
        }
    }

    // Save refused as it refuses the empty Unit or Company box: the box's own words with the
    // information icon, the first page of tabs shown and the focus back in the box, the form
    // still entering.
    void expectSaveRefusedAt(const char *box, const QString &message)
    {
        prompts.shown.clear();
        press(Qt::Key_F5);
        ASSERT_EQ(prompts.shown.size(), 1u)
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts.shown[0].text, message);
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
        EXPECT_EQ(tab(), 0);
        EXPECT_EQ(focused(), QString::fromLatin1(box));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    }

    // The code chosen with F1 in the focused box, and Save, which stores the employee.
    void chooseAndSave(const QString &search)
    {
        prompts.shown.clear();
        ASSERT_TRUE(lookUp(search));
        press(Qt::Key_F5);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"))
            << prompts.texts().join(QLatin1Char('|')).toStdString();
    }

    // A new employee typed from the code to the family, along the Enter order, each box
    // looked up in the test masters; ends in the qualifications.
    void typeDetailsAndFamily()
    {
        enter("e");
        enter("0009");
        enter("anil kumar");
        ASSERT_EQ(focused(), QStringLiteral("TxDeptCode"));
        ASSERT_TRUE(lookUp("EDIT"));
        enter();
        ASSERT_TRUE(lookUp("SUB"));
        enter();
        ASSERT_TRUE(lookUp("HEAD"));
        enter();
        ASSERT_TRUE(lookUp("QM"));
        enter();
        ASSERT_EQ(focused(), QStringLiteral("TxClass"));
        ASSERT_TRUE(lookUp("CLASS"));
        enter();
        ASSERT_TRUE(lookUp("PERM"));
        enter();
        ASSERT_TRUE(lookUp("JOUR"));
        enter();
        ASSERT_EQ(focused(), QStringLiteral("CmGender"));
        press(Qt::Key_Down);
        enter();
        ASSERT_TRUE(lookUp("O+"));
        enter();
        enter("anil@example.org");
        enter();
        ASSERT_EQ(focused(), QStringLiteral("TxSalaryScale"));
        ASSERT_TRUE(lookUp("10000"));
        enter();
        ASSERT_TRUE(lookUp("GEN"));
        enter();
        ASSERT_EQ(focused(), QStringLiteral("DtDob"));
        enter();
        enter();
        ASSERT_TRUE(lookUp("THE"));
        enter();
        ASSERT_EQ(focused(), QStringLiteral("CbCategory"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        enter();

        ASSERT_EQ(tab(), 1);
        ASSERT_EQ(focused(), QStringLiteral("TxAddress1"));
        for (const char *typed : {"tc 12/345", "market road", "kochi", "682001", "0484 2345678"})
            enter(QString::fromLatin1(typed));
        enter("9847000001"); // asks to copy the address; the double answers OK
        ASSERT_EQ(focused(), QStringLiteral("CmMStatus"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        enter();
        for (const char *typed : {"Krishnan", "Devi", "Lakshmi", "", "", "", "Lakshmi", "Wife",
                                  "house 7", "", ""})
            enter(QString::fromLatin1(typed));
    }

    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
    QWidget *m_window = nullptr;
    QString m_name;
};
