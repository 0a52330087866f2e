#include "reports/reportkeys.h"
#include "reports/ui/reportwindowkeys.h"

#include "deductionwindow.h"

#include "platform/ui/windows.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using reports::KeyAction;
using reports::ReportWindow;

namespace {

// What a report window's keys did.
struct Outcome
{
    int shows = 0;
    int closes = 0;
    bool unloaded = false;
    bool newDeduction = false;
};

// Presses one key in a box of a fresh window that carries the keys of `which`.
Outcome press(ReportWindow which, int key)
{
    Outcome outcome;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    layout->addWidget(box);
    reports::ui::installReportKeys(
        &window, which, [&outcome] { ++outcome.shows; }, [&outcome] { ++outcome.closes; });
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // The count is taken just before the key so that newDeduction reflects this press only.
    const int built = deductionwindow::built;
    QTest::keyClick(box, Qt::Key(key));
    // An unload is seen as the widget no longer being visible after the key.
    outcome.unloaded = !window.isVisible();
    outcome.newDeduction = deductionwindow::built > built;
    // Any deduction window the key built is unloaded so the next press starts without one.
    deductionwindow::unload();
    return outcome;
}

Outcome expected(KeyAction action)
{
    Outcome o;
    switch (action) {
    case KeyAction::Show:
        o.shows = 1;
        break;
    case KeyAction::Close:
        o.closes = 1;
        break;
    case KeyAction::Unload:
        o.unloaded = true;
        break;
    case KeyAction::NewDeduction:
        o.newDeduction = true;
        break;
    // PassOn expects nothing at all: no callback, no unload, no new deduction window.
    case KeyAction::PassOn:
        break;
    }
    return o;
}

} // namespace

class ReportWindowKeysTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        deductionwindow::registerStandIn();
    }
};

TEST_F(ReportWindowKeysTest, EachWindowAnswersTheKeysOfItsRowFromAnyBox)
{
    for (const reports::ReportKeyRow &row : reports::reportKeyTable()) {
        const std::pair<int, KeyAction> keys[] = {{Qt::Key_F2, row.f2},
                                                  {Qt::Key_F5, row.f5},
                                                  {Qt::Key_F9, row.f9},
                                                  {Qt::Key_Escape, row.esc}};
        for (const auto &[key, action] : keys) {
            SCOPED_TRACE(row.name.toStdString() + " key " + std::to_string(key));
            const Outcome got = press(row.window, key);
            const Outcome want = expected(action);
            EXPECT_EQ(got.shows, want.shows);
            EXPECT_EQ(got.closes, want.closes);
            EXPECT_EQ(got.unloaded, want.unloaded);
            EXPECT_EQ(got.newDeduction, want.newDeduction);
        }
    }
}
