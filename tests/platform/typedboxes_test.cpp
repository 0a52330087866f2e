#include "typedboxtest.h"

#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "platform/ui/typedboxes.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using platform::DateBox;
using platform::TimeBox;

namespace {

// The box's save as a window makes it: a button that takes no focus, so that a click on it
// leaves the focus in the box, and a save that asks the window's typed boxes first.
template <class Box>
class SaveGateTest : public TypedBoxTest<Box>
{
protected:
    void SetUp() override
    {
        TypedBoxTest<Box>::SetUp();
        this->save->disconnect();
        this->save->setFocusPolicy(Qt::NoFocus);
        QObject::connect(this->save, &QPushButton::clicked, [this] {
            if (platform::typedValuesHold(&this->window))
                this->saved.push_back(this->box->dateTime());
        });
    }
};

// A text each box refuses, and one it takes, typed from the first part on.
template <class Box>
struct Typing;
template <>
struct Typing<DateBox>
{
    static constexpr const char *refused = "31022026";
    static constexpr const char *taken = "28022026";
    static QDateTime value() { return QDateTime(QDate(2026, 2, 28), QTime(0, 0)); }
};
template <>
struct Typing<TimeBox>
{
    static constexpr const char *refused = "2560";
    static constexpr const char *taken = "2250";
    static QDateTime value() { return QDateTime(QDate(2000, 1, 1), QTime(22, 50)); }
};

using Boxes = ::testing::Types<DateBox, TimeBox>;
TYPED_TEST_SUITE(SaveGateTest, Boxes);

} // namespace

// The click reaches the save with the refused text still shown and the box's value the last
// one it took: the save writes nothing and the box refuses its text.
TYPED_TEST(SaveGateTest, ASaveWhileARefusedTextShowsWritesNothingAndTheBoxRefusesIt)
{
    using T = Typing<TypeParam>;
    if constexpr (std::is_same_v<TypeParam, TimeBox>)
        this->box->setDisplayFormat(QStringLiteral("HH:mm"));
    this->type(QString::fromLatin1(T::refused));
    const QString shown = this->box->text();
    QTest::mouseClick(this->save, Qt::LeftButton);
    this->settle();
    EXPECT_TRUE(this->saved.empty());
    ASSERT_EQ(this->prompts.shown.size(), 1u);
    EXPECT_TRUE(this->box->hasFocus());
    EXPECT_EQ(this->box->text(), shown);

    this->prompts.shown.clear();
    this->type(QString::fromLatin1(T::taken));
    QTest::mouseClick(this->save, Qt::LeftButton);
    this->settle();
    EXPECT_TRUE(this->prompts.shown.empty()) << this->prompts.lastText().toStdString();
    ASSERT_EQ(this->saved.size(), 1u);
    EXPECT_EQ(this->saved.front().time(), T::value().time());
    if constexpr (std::is_same_v<TypeParam, DateBox>) {
        EXPECT_EQ(this->saved.front().date(), T::value().date());
    }
}

// A box the save does not read (disabled, hidden) is not asked.
TYPED_TEST(SaveGateTest, ABoxThatIsNotInUseIsNotAsked)
{
    if constexpr (std::is_same_v<TypeParam, TimeBox>)
        this->box->setDisplayFormat(QStringLiteral("HH:mm"));
    this->type(QString::fromLatin1(Typing<TypeParam>::refused));
    this->box->setEnabled(false);
    EXPECT_TRUE(platform::typedValuesHold(&this->window));
    this->box->setEnabled(true);
    this->box->hide();
    EXPECT_TRUE(platform::typedValuesHold(&this->window));
    EXPECT_TRUE(this->prompts.shown.empty());
}

// A box on a page of the window's tabs that is not in front is read by the save all the same:
// it is asked, and its page comes forward for the refusal with the text as it was typed.
TEST(SaveGate, ABoxOnAPageNotInFrontIsAskedAndItsPageComesForward)
{
    testsupport::PromptsDouble prompts;
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    auto *first = new QLineEdit;
    auto *page = new QWidget;
    auto *box = new DateBox(QDate(2026, 1, 15), page);
    (new QVBoxLayout(page))->addWidget(box);
    tabs->addTab(first, QStringLiteral("First"));
    tabs->addTab(page, QStringLiteral("Dates"));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    tabs->setCurrentWidget(page);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("31022026"));
    tabs->setCurrentWidget(first);
    QCoreApplication::processEvents();
    prompts.shown.clear();
    EXPECT_FALSE(platform::typedValuesHold(&window));
    EXPECT_EQ(tabs->currentWidget(), page);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("31022026"));
    EXPECT_EQ(box->date(), QDate(2026, 1, 15));
    EXPECT_EQ(prompts.shown.size(), 1u);
}
