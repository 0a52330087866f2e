#pragma once

#include "employees/ui/registration.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/listlookup.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// The employee form opened by name as the employee list opens it, over the test data
// of the employee builders; keys go to the control that has the focus, as typing does.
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
        registerEmployeeWindows();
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
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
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
        QTest::keyClick(focusTarget(), Qt::Key(key), modifiers);
    }
    void typeText(const QString &text) { QTest::keyClicks(focusTarget(), text); }
    // Types into the focused box and moves on with Enter.
    void enter(const QString &text = QString())
    {
        if (!text.isEmpty())
            typeText(text);
        press(Qt::Key_Return);
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // F1 in the focused box, the list answered by a search (testsupport::lookUpWithF1).
    bool lookUp(const QString &search = QString())
    {
        return testsupport::lookUpWithF1(m_window, focusTarget(), search);
    }

    void useUser(const QString &id) { mdlTarvelo::session().UserId = id; }

    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
    QWidget *m_window = nullptr;
    QString m_name;
};
