/*
 * Checks the window-side procedures. Counter and product lookups show an information message and
 * give an empty value on failure. Other tests select a box's text and centre an MDI subwindow.
 * ShowNewDeduction finds or builds the deductions window through a registered factory and starts
 * an entry only while that window is in view mode. FakeDeductions records what it is asked to do,
 * and the prompts double collects messages for inspection.
 */
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/ui/procedures_ui.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace mdlTarvelo;
using platform::Windows;

namespace {

// Stands in for the deduction entry window: view mode while its New/Save button reads
// "New - F2".
class FakeDeductions : public QWidget
{
    Q_OBJECT
public:
    // The tests find the window and its button by these object names; built counts every
    // construction in the process, so tests compare against a snapshot.
    FakeDeductions()
    {
        setObjectName(QStringLiteral("frmDeductions"));
        m_new = new QPushButton(QStringLiteral("New - F2"), this);
        m_new->setObjectName(QStringLiteral("CmNew"));
        ++built;
    }

    static inline int built = 0;
    int newClicks = 0;
    int saves = 0;

public Q_SLOTS:
    // In view mode a click starts an entry and relabels the button; any later click counts as a
    // save, so the test can see whether an entry under way was disturbed.
    void CmNew_Click()
    {
        if (m_new->text() == QLatin1String("New - F2")) {
            ++newClicks;
            m_new->setText(QStringLiteral("Save - F5"));
        } else {
            ++saves;
        }
    }

private:
    QPushButton *m_new;
};

class ProceduresUiTest : public DbTest
{
protected:
    // Unloads every deductions window and flushes deferred deletes over a few rounds, since a
    // deletion can post more. It then replaces the factory with an empty one and clears the area,
    // which points at a QMdiArea that lived on the finished test's stack.
    void TearDown() override
    {
        while (QWidget *w = Windows::find(QStringLiteral("frmDeductions")))
            platform::unloadWindow(w);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::registerFactory(QStringLiteral("frmDeductions"), {});
        Windows::setArea(nullptr);
    }

    testsupport::PromptsDouble prompts;
};

} // namespace

TEST_F(ProceduresUiTest, GetNumberSetupGivesTheCounterOrTheMessageAndAnEmptyCode)
{
    struct Case { const char *id; const char *code; bool message; };
    const Case cases[] = {
        {"EMPT_CODE", "EMPT000000006", false},
        {"NO_SUCH_COUNTER", "", true},
        {"GRP_TVM", "", true},     // a counter of the shared schema, not of this one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Each failing case adds a message, so the recorded prompts are cleared per case.
        prompts.shown.clear();
        EXPECT_EQ(GetNumberSetup(QString::fromLatin1(c.id)), QString::fromLatin1(c.code));
        ASSERT_EQ(prompts.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(prompts.shown[0].text,
                      QStringLiteral("Error in Number Setup!!!.   \nContact System Administrator.   "));
            EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
            EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::Ok);
        }
    }
}

TEST_F(ProceduresUiTest, GetProductNameGivesTheNameOrTheMessageAndAnEmptyName)
{
    db().exec(QStringLiteral("insert into tarvelo.productmaster (product_code,product_name,"
                             "product_app_hr) values ('P02','WEEKLY',0)"));
    EXPECT_EQ(GetProductName(QStringLiteral("P02")), QStringLiteral("WEEKLY"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(GetProductName(QStringLiteral("P09")), QString());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Error in Product Master!!!.   \nContact System Administrator.   "));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
}

TEST_F(ProceduresUiTest, SelectAllTextSelectsTheWholeText)
{
    QLineEdit box(QStringLiteral("DPTQMTVM0001"));
    // The cursor is moved first so a selection starting at 0 shows the call made it.
    box.setCursorPosition(4);
    SelectAllText(&box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), box.text());
}

TEST_F(ProceduresUiTest, CenterFormCentresInTheClientAreaAndGoesNegativeWhenLarger)
{
    QMdiArea area;
    area.resize(500, 400);
    area.show();
    const QSize client = area.viewport()->size();
    struct Case { QSize size; bool negative; };
    // A 900x700 frame in a viewport of at most 500x400 gives a centre offset such as (500-900)/2,
    // below zero on both axes; the frame starts at 7,9 so a call that did nothing would fail.
    const Case cases[] = {{QSize(200, 100), false}, {QSize(900, 700), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size.width());
        auto *window = new QWidget;
        QMdiSubWindow *frame = area.addSubWindow(window);
        frame->resize(c.size);
        frame->move(7, 9);
        frame->show();
        // CenterForm is given the inner widget, yet the frame around it is what moves.
        CenterForm(window);
        EXPECT_EQ(frame->size(), c.size); // only the position changes
        EXPECT_EQ(frame->x(), (client.width() - c.size.width()) / 2);
        EXPECT_EQ(frame->y(), (client.height() - c.size.height()) / 2);
        EXPECT_EQ(frame->x() < 0 && frame->y() < 0, c.negative);
        frame->close();
    }
}

TEST_F(ProceduresUiTest, ShowNewDeductionBeginsAnEntryOnlyFromViewMode)
{
    ShowNewDeduction(); // nothing registered: nothing happens
    EXPECT_EQ(Windows::openCount(), 0);

    QMdiArea area;
    area.resize(800, 600);
    area.show();
    Windows::setArea(&area);
    Windows::registerFactory(QStringLiteral("frmDeductions"), [] { return new FakeDeductions; });
    // Snapshot taken because built is shared by every test in the process.
    const int built = FakeDeductions::built;

    ShowNewDeduction();
    auto *window = qobject_cast<FakeDeductions *>(Windows::find(QStringLiteral("frmDeductions")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->newClicks, 1);

    // An entry is under way: F2 in a report brings the window forward and saves nothing.
    ShowNewDeduction();
    EXPECT_EQ(window->newClicks, 1);
    EXPECT_EQ(window->saves, 0);
    // No second window is built and the existing one becomes the active subwindow.
    EXPECT_EQ(FakeDeductions::built, built + 1);
    EXPECT_EQ(area.activeSubWindow()->widget(), window);

    // Back in view mode, the next F2 begins a new entry in the same window.
    window->findChild<QPushButton *>(QStringLiteral("CmNew"))->setText(QStringLiteral("New - F2"));
    ShowNewDeduction();
    EXPECT_EQ(window->newClicks, 2);
    EXPECT_EQ(Windows::openCount(), 1);
}

#include "procedures_ui_test.moc"
