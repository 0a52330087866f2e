#pragma once

#include "platform/ui/conventions.h"
#include "support/caretclick.h"
#include "support/doubles.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// A record window's date or time box between two other controls, a Save button and F5 to
// save; what is saved is the box's date and time.
template <class Box>
class TypedBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new Box(&window);
        box->setObjectName(QStringLiteral("DtTyped"));
        after = new QLineEdit(&window);
        save = new QPushButton(QStringLiteral("Save"), &window);
        for (QWidget *w : std::initializer_list<QWidget *>{before, box, after, save})
            layout->addWidget(w);
        platform::enterMovesAlong({before, box, after});
        QObject::connect(save, &QPushButton::clicked,
                         [this] { saved.push_back(box->dateTime()); });
        auto *keys = new platform::FormKeys(&window);
        keys->on(Qt::Key_F5, [this] { saved.push_back(box->dateTime()); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types over the box's whole text, as a clerk does once in the box.
    void type(const QString &keys)
    {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    void settle() { QCoreApplication::processEvents(); }

    // The one refusal of the text typed, `typed`, with `message`: the focus kept, the text as
    // typed and the box's value the one it held.
    void expectRefused(const QString &typed, const QString &message, const QDateTime &held)
    {
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), message);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), typed);
        EXPECT_EQ(box->dateTime(), held);
    }

    // The refusal of `typed`, a date that does not exist.
    static QString noDate(const QString &typed)
    {
        return QStringLiteral("%1 is not a valid date. Please type a date that exists.").arg(typed);
    }

    // The refusal of a text `typed` into a time box of the display format `form`.
    static QString noTime(const QString &typed, const QString &form)
    {
        const QString example = form.contains(QLatin1String("AP"))
                                    ? QStringLiteral("06:30 PM or 18:30")
                                    : QStringLiteral("18:30");
        return QStringLiteral("%1 is not a valid time. Please type a time of the day such as %2.")
            .arg(typed, example);
    }

    // A click on the box's text at caret position `at`, the focus elsewhere before.
    void clickAt(int at)
    {
        before->setFocus();
        testsupport::clickAtCaret(box, at);
    }

    testsupport::PromptsDouble prompts;
    QWidget window;
    QLineEdit *before = nullptr;
    Box *box = nullptr;
    QLineEdit *after = nullptr;
    QPushButton *save = nullptr;
    std::vector<QDateTime> saved;
};
