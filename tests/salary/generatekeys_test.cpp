#include "generatesalarytest.h"

#include "support/clerk.h"

#include "platform/ui/conventions.h"

#include <QProgressBar>

#include <cstdlib>

namespace clerk = testsupport::clerk;

// On a real display: a period refused with the date to type is typed again over the box the
// message put the clerk in, whose whole text stands selected, and the date typed is taken.
TEST_F(GenerateSalaryWindowTest, TheDateTheRefusalAsksForIsTypedOverTheBoxItPutsTheClerkIn)
{
    const testdb::ServerToday serverToday(QDate(2026, 12, 14));
    frmGenerateSalary w;
    w.show();
    ASSERT_TRUE(clerk::activate(&w));
    auto *from = control<platform::DateBox>(w, "DtFrom");
    auto *to = control<platform::DateBox>(w, "DtTo");
    ASSERT_TRUE(from->hasFocus());
    clerk::type(&w, QStringLiteral("31-10-2026"));
    clerk::key(&w, Qt::Key_Tab);
    ASSERT_TRUE(to->hasFocus());
    clerk::type(&w, QStringLiteral("01-12-2026"));
    clerk::key(&w, Qt::Key_F5);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The period 31-Oct-2026 To 01-Dec-2026 is longer than "
                                         "one month. Set To on or before 30-Nov-2026.")});
    EXPECT_EQ(snapshots(), 0);
    ASSERT_TRUE(to->hasFocus());
    EXPECT_EQ(to->selectedText(), to->text());

    clerk::type(&w, QStringLiteral("30-11-2026"));
    EXPECT_EQ(to->text(), QStringLiteral("30-11-2026"));
    clerk::key(&w, Qt::Key_Tab);
    EXPECT_EQ(to->date(), QDate(2026, 11, 30));
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
}

// On a real display: a deletion is one transaction, and what the clerk presses meanwhile
// waits for its end. F5 pressed in another window while the deletion goes (a real key, sent
// to the window the window manager made active) saves after the deletion, on its own: it sees
// the period's lines gone.
TEST_F(GenerateSalaryWindowTest, AKeyPressedInAnotherWindowDuringADeletionWaitsForItsEnd)
{
    const testdb::ServerToday serverToday(QDate(2026, 5, 20));
    const salary::Period may{QDate(2026, 5, 1), QDate(2026, 5, 31),
                             QStringLiteral("01-May-2026 To 31-May-2026")};
    ASSERT_EQ(salarytest::runSalary(salarytest::runRequest(generatetest::kComp, may)).status,
              salary::RunOutcome::Status::Completed);
    const auto lines = [] { return testdb::count(QStringLiteral("hr0910.hr_emp_salary")); };
    ASSERT_GT(lines(), 0);

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(300, 100);
    std::vector<int> linesAtSave;
    (new platform::FormKeys(&other))->on(Qt::Key_F5, [&] { linesAtSave.push_back(lines()); });
    other.show();

    frmGenerateSalary w;
    control<platform::DateBox>(w, "DtFrom")->setDate(may.from);
    control<platform::DateBox>(w, "DtTo")->setDate(may.to);
    w.show();
    ASSERT_TRUE(clerk::activate(&w));
    bool pressed = false;
    QObject::connect(control<QProgressBar>(w, "PBar"), &QProgressBar::valueChanged,
                     [&](int done) {
        if (done != 1 || pressed)
            return;
        pressed = true;
        const QString press = QStringLiteral("xdotool windowactivate --sync %1 key F5")
                                  .arg(other.winId());
        ASSERT_EQ(std::system(press.toLocal8Bit().constData()), 0);
    });
    clerk::click(control<QPushButton>(w, "CmDelete"));
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !linesAtSave.empty(); }, 5000));
    EXPECT_EQ(linesAtSave, std::vector<int>{0});
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}
