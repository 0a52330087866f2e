#pragma once

#include "masters/ui/registration.h"
#include "masterstest.h"
#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// A masters window opened by name as the main window's menu would, over the test data;
// messages go to the prompts double.
class MastersWindowTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters::ui::registerWindows();
    }
    void TearDown() override { closeWindow(); }

    QWidget *open(const QString &name)
    {
        closeWindow();
        m_window = platform::Windows::showByName(name);
        EXPECT_NE(m_window, nullptr) << name.toStdString();
        if (m_window)
            QApplication::setActiveWindow(m_window);
        m_name = name;
        return m_window;
    }
    void closeWindow()
    {
        if (!m_name.isEmpty()) {
            while (QWidget *w = platform::Windows::find(m_name))
                platform::unloadWindow(w);
        }
        m_window = nullptr;
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool loaded() const { return platform::Windows::find(m_name) != nullptr; }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        T *c = m_window ? m_window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(name); }
    void key(int k) { QTest::keyClick(focusTarget(), Qt::Key(k)); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char *name, const QString &text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }

    // Keys go to the window's focused control, else to the window.
    QWidget *focusTarget() const
    {
        QWidget *f = QApplication::focusWidget();
        return f && m_window && m_window->isAncestorOf(f) ? f : m_window;
    }

    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
    QString m_name;
};

#include "platform/ui/sheet.h"

// A click on a cell of a list sheet, as the mouse would give it.
inline void clickCell(platform::Sheet *sheet, int row, int col)
{
    sheet->refresh();
    sheet->showRow(row);
    const QRect r = sheet->cellRect(row, col);
    ASSERT_FALSE(r.isEmpty()) << "cell " << row << "," << col << " is not shown";
    QWidget *target = sheet->childAt(r.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(sheet, r.center()));
}

// The row of the list whose first column shows the text, 0 when none does.
inline int listRowOf(const platform::Sheet *sheet, const QString &text)
{
    for (int row = 2; row <= sheet->worksheet().maxRows(); ++row) {
        if (sheet->text(row, 1) == text)
            return row;
    }
    return 0;
}
