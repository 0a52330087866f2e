#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/programbusy.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::ProgramBusy;

// While work owns the program, what the clerk types or clicks in any of its windows is dropped
// and the pointer shows the hourglass; a message the program shows meanwhile still takes its
// answer. Once the work is over, every press acts.
TEST(ProgramBusyTest, DropsTheClerksInputInEveryWindowAndLetsAMessageBeAnswered)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *save = new QPushButton(QStringLiteral("Save - F5"), &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(save);
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    const auto press = [&] {
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_F5);
    };
    {
        const ProgramBusy busy;
        EXPECT_TRUE(platform::Hourglass::showing());
        press();
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(saves, 0);
        QMessageBox message(QMessageBox::Information, QStringLiteral("Tarvelo"),
                            QStringLiteral("Completed."), QMessageBox::Ok, &window);
        message.setWindowModality(Qt::ApplicationModal);
        message.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &message);
        QTest::keyClick(&message, Qt::Key_Return);
        EXPECT_EQ(message.result(), int(QMessageBox::Ok));
    }
    EXPECT_FALSE(platform::Hourglass::showing());
    press();
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
    EXPECT_EQ(saves, 2); // the click, and F5 through the caption
}

// The work's drop comes first, whenever the program's other filters came: the key map of a
// window made while the work goes and the guard of a box that takes the focus meanwhile see
// none of the clerk's keys. F5 runs nothing, and Tab reads no box, which would refuse its text.
TEST(ProgramBusyTest, DropsTheClerksInputBeforeAnyFilterMadeWhileItGoes)
{
    testsupport::PromptsDouble prompts;
    const ProgramBusy busy;
    QWidget window;
    auto *date = new platform::DateBox(QDate(2026, 3, 10), &window);
    auto *after = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(date);
    layout->addWidget(after);
    int shown = 0;
    platform::listKeys(&window, {}, [&shown] { ++shown; }, {});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    date->setFocus();
    date->setText(QStringLiteral("31-02-2026"));

    QTest::keyClick(date, Qt::Key_F5);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), QStringLiteral("31-02-2026"));
}

// Off X a key's repeats are told by their events: a key that went down while work owned the
// program and is still held once it has ended repeats nothing, and its release is dropped with
// them. Pressed again, it types.
TEST(ProgramBusyTest, AKeyHeldThroughTheEndOfTheWorkRepeatsNothing)
{
    QLineEdit box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    const auto key = [&box](bool press, bool repeat) {
        QTest::simulateEvent(&box, press, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), repeat);
    };
    {
        const ProgramBusy busy;
        key(true, false);
    }
    for (int repeat = 0; repeat < 3; ++repeat) {
        key(false, true);
        key(true, true);
    }
    key(false, false);
    EXPECT_EQ(box.text(), QString());

    QTest::keyClick(&box, Qt::Key_Q);
    QTest::keyClick(&box, Qt::Key_Q);
    EXPECT_EQ(box.text(), QStringLiteral("qq"));
}
