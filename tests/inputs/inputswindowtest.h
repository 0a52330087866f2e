#pragma once

#include "employees/sheetclicks.h"
#include "inputs/ui/registration.h"
#include "inputstest.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/windowclosing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The windows of the month's inputs over the entry tests' organisation, opened by name,
// driven by keys and clicks, their messages caught; every window is unloaded after a test.
class InputsWindowTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        inputstest::addOrganisation();
        inputs::ui::registerWindows();
    }
    void TearDown() override { closeAll(); }

    QWidget *open(const QString &name, const QString &passCode = QString())
    {
        mdlTarvelo::session().PassCode = passCode;
        m_window = platform::Windows::showByName(name);
        EXPECT_NE(m_window, nullptr) << name.toStdString();
        activate(m_window);
        return m_window;
    }
    void activate(QWidget *w)
    {
        m_window = w;
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static void closeAll() { testsupport::unloadAllWindows(); }

    template <class T = QLineEdit>
    T *control(const char *name, QWidget *in = nullptr) const
    {
        auto *c = (in ? in : m_window)->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control(name); }
    void click(const char *name)
    {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }
    void key(int k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window,
                        Qt::Key(k));
    }
    void type(const char *name, const QString &text)
    {
        box(name)->setFocus();
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    void enterIn(const char *name)
    {
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key_Return);
    }
    bool entering() const
    {
        return control<QAbstractButton>("CmNew")->text() == masters::ui::kSaveCaption;
    }
    void choose(const QString &search)
    {
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), search));
    }
    platform::Sheet *sheet(const char *name) const { return control<platform::Sheet>(name); }

    // A new entry started afresh (one in progress cancelled), of Anil from the lookup or
    // of a code typed without it; the messages shown so far forgotten.
    void startEntryOf(bool chooseAnil, const QString &typedCode)
    {
        if (entering())
            click("CmCancel");
        click("CmNew");
        prompts.shown.clear();
        if (chooseAnil)
            choose(QStringLiteral("ANIL"));
        if (!typedCode.isEmpty())
            type("TxEmpCode", typedCode);
    }
    // Save refuses with that one message, the focus on the box to mend, the entry kept.
    void expectSaveRefused(const QString &message, platform::Icon icon, const char *focus)
    {
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), message);
        EXPECT_EQ(prompts.shown.back().icon, icon);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(focus));
        EXPECT_TRUE(entering());
    }

    // A list window and its sheet.
    void openList(const QString &name, const char *sheetName)
    {
        open(name);
        m_list = m_window;
        m_sheet = sheet(sheetName);
    }
    void f5() { QTest::keyClick(m_list, Qt::Key_F5); }
    // A column of the list's rows below the headings.
    QStringList listColumn(int column) const
    {
        QStringList texts;
        for (int r = 2; r <= m_sheet->worksheet().maxRows(); ++r)
            texts << m_sheet->text(r, column);
        return texts;
    }

    // A listed entry as its entry window shows it.
    struct ListedEntry
    {
        int row;
        QString serial;
        QString name;
    };
    // Double-clicks the entries' rows in turn, the entry window not loaded at the first and
    // open at the next: each time it shows that entry in view mode, PassCode read. A
    // double-click on each of the `inert` rows then leaves the last entry shown.
    void expectDoubleClicksShow(QWidget *list, platform::Sheet *listSheet,
                                const QString &entryWindow,
                                const std::vector<ListedEntry> &entries, const QList<int> &inert)
    {
        for (const ListedEntry &e : entries) {
            SCOPED_TRACE(e.row);
            employeestest::doubleClickCell(listSheet, e.row, 4);
            QWidget *entry = platform::Windows::find(entryWindow);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(control("LbSerialNo", entry)->text(), e.serial);
            EXPECT_EQ(control("TxName", entry)->text(), e.name);
            EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kNewCaption);
            EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
            activate(list);
        }
        for (const int row : inert) {
            SCOPED_TRACE(row);
            employeestest::doubleClickCell(listSheet, row, 3);
            EXPECT_EQ(control("LbSerialNo", platform::Windows::find(entryWindow))->text(),
                      entries.back().serial);
        }
    }
    // F5 in the list while its table ("schema.table") is away: one message, the server's
    // text naming the table.
    void fillWithoutTable(QWidget *list, const QString &table)
    {
        const QString away = table + QStringLiteral("_away");
        db().exec(QStringLiteral("rename table %1 to %2").arg(table, away));
        QTest::keyClick(list, Qt::Key_F5);
        db().exec(QStringLiteral("rename table %1 to %2").arg(away, table));
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.lastText().contains(table.section(QLatin1Char('.'), 1)));
    }

    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
    QWidget *m_list = nullptr;
    platform::Sheet *m_sheet = nullptr;
};
