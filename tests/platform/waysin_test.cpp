#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "support/caretclick.h"
#include "support/doubles.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const QDate kHeldDate(2026, 3, 10);
const QTime kHeldTime(9, 15);

// A window with a date box and a time box between two other boxes: a box is come into in one
// of the ways a clerk does, a text typed or pasted, and the box left by Tab.
class WaysInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        date = new platform::DateBox(&window);
        time = new platform::TimeBox(&window);
        after = new QLineEdit(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{before, date, time, after})
            layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The box of `form`, showing the value it holds, alone in the chain between the others.
    QDateTimeEdit *boxFor(const QString &form)
    {
        const bool isDate = form.contains(u'y');
        QDateTimeEdit *box = isDate ? static_cast<QDateTimeEdit *>(date) : time;
        date->setVisible(isDate);
        time->setVisible(!isDate);
        box->setDisplayFormat(form);
        box->setDateTime(QDateTime(kHeldDate, kHeldTime));
        return box;
    }

    testsupport::PromptsDouble prompts;
    QWidget window;
    QLineEdit *before = nullptr;
    platform::DateBox *date = nullptr;
    platform::TimeBox *time = nullptr;
    QLineEdit *after = nullptr;
};

// Where each part of a box's text starts: the places a click may land in.
std::vector<int> partStarts(const QString &text)
{
    std::vector<int> starts;
    for (int at = 0; at < text.size(); ++at) {
        if (text.at(at).isLetterOrNumber() && (at == 0 || !text.at(at - 1).isLetterOrNumber()))
            starts.push_back(at);
    }
    return starts;
}

} // namespace

// However the clerk comes into a date or time box (Tab, Shift+Tab, a click on any of its
// parts, all of it selected, a paste), the text typed is read whole when the box is left: the
// value typed, or a refusal with the value held before kept.
TEST_F(WaysInTest, ATextIsReadWholeHoweverTheClerkCameIntoTheBox)
{
    const char *const texts[] = {"5-6-2026",  "05062026",   "31122026",   "1-1-2026", "5jun2026",
                                 "5-Jun-2026", "2026-12-14", "15/08/2026", "1-1-27",   "31-12-3112",
                                 "7:30",       "6:30P",      "0745A",      "13"};
    const QString year27 =
        QStringLiteral("The year 27 is out of range. Please type a year from 1900 to 2099.");
    const QString year3112 =
        QStringLiteral("The year 3112 is out of range. Please type a year from 1900 to 2099.");
    const auto noDate = [](const char *text) {
        return QStringLiteral("%1 is not a valid date. Please type a date that exists.")
            .arg(QString::fromLatin1(text));
    };
    const auto noTime = [](const char *text) {
        return QStringLiteral("%1 is not a valid time. Please type a time that exists.")
            .arg(QString::fromLatin1(text));
    };
    // What each text ends in, in the order of `texts`: a value shown, or a refusal.
    struct Outcome
    {
        QString shown;
        QString refusal;
    };
    const auto value = [](const char *shown) { return Outcome{QString::fromLatin1(shown), {}}; };
    const auto refused = [](const QString &refusal) { return Outcome{{}, refusal}; };
    const auto dates = [&](const char *june5, const char *dec31, const char *jan1,
                           const char *dec14, const char *aug15, const char *mar13) {
        return std::vector<Outcome>{
            value(june5),   value(june5),          value(dec31),          value(jan1),
            value(june5),   value(june5),          value(dec14),          value(aug15),
            refused(year27), refused(year3112),    refused(noDate("7:30")),
            refused(noDate("6:30P")), refused(noDate("0745A")), value(mar13)};
    };
    const auto times = [&](const char *seven30, const char *six30pm, const char *seven45,
                           const Outcome &thirteen) {
        std::vector<Outcome> outcomes;
        for (int i = 0; i < 10; ++i)
            outcomes.push_back(refused(noTime(texts[i])));
        outcomes.insert(outcomes.end(), {value(seven30), value(six30pm), value(seven45), thirteen});
        return outcomes;
    };
    struct Form
    {
        const char *form;
        std::vector<Outcome> outcomes;
    };
    const Form forms[] = {
        {"dd-MM-yyyy",
         dates("05-06-2026", "31-12-2026", "01-01-2026", "14-12-2026", "15-08-2026", "13-03-2026")},
        {"dd-MMM-yyyy", dates("05-Jun-2026", "31-Dec-2026", "01-Jan-2026", "14-Dec-2026",
                              "15-Aug-2026", "13-Mar-2026")},
        {"hh:mm:ss AP", times("07:30:00 AM", "06:30:00 PM", "07:45:00 AM",
                              refused(noTime("13:15:00 AM")))},
        {"HH:mm", times("07:30", "18:30", "07:45", value("13:15"))},
    };

    struct Way
    {
        std::string how;
        std::function<void(QDateTimeEdit *, const QString &)> comeInAndType;
    };
    for (const Form &f : forms) {
        const QString form = QString::fromLatin1(f.form);
        QDateTimeEdit *box = boxFor(form);
        QLineEdit *text = box->findChild<QLineEdit *>();
        std::vector<Way> ways = {
            {"Tab",
             [this](QDateTimeEdit *b, const QString &typed) {
                 before->setFocus();
                 QTest::keyClick(before, Qt::Key_Tab);
                 QTest::keyClicks(b, typed);
             }},
            {"Shift+Tab",
             [this](QDateTimeEdit *b, const QString &typed) {
                 after->setFocus();
                 QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
                 QTest::keyClicks(b, typed);
             }},
            {"all selected",
             [](QDateTimeEdit *b, const QString &typed) {
                 b->setFocus();
                 QTest::keyClick(b, Qt::Key_End);
                 QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(b, typed);
             }},
            {"Ctrl+V",
             [this](QDateTimeEdit *b, const QString &typed) {
                 before->setFocus();
                 QTest::keyClick(before, Qt::Key_Tab);
                 QGuiApplication::clipboard()->setText(typed);
                 QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
             }},
        };
        for (const int start : partStarts(box->text())) {
            ways.push_back({"a click on the part at " + std::to_string(start),
                            [this, text, start](QDateTimeEdit *b, const QString &typed) {
                                before->setFocus();
                                testsupport::clickAtCaret(text, start + 1);
                                QTest::keyClicks(b, typed);
                            }});
        }
        for (size_t t = 0; t < std::size(texts); ++t) {
            const Outcome &expected = f.outcomes.at(t);
            for (const Way &way : ways) {
                SCOPED_TRACE(std::string(f.form) + ", " + way.how + ", " + texts[t]);
                box->setDateTime(QDateTime(kHeldDate, kHeldTime));
                prompts.shown.clear();
                const QString typed = QString::fromLatin1(texts[t]);
                way.comeInAndType(box, typed);
                ASSERT_TRUE(box->hasFocus());
                ASSERT_EQ(box->text(), typed);
                QTest::keyClick(box, Qt::Key_Tab);
                QCoreApplication::processEvents();
                if (expected.refusal.isEmpty()) {
                    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                    EXPECT_EQ(box->text(), expected.shown);
                    EXPECT_TRUE(after->hasFocus());
                    continue;
                }
                EXPECT_EQ(prompts.texts(), QStringList{expected.refusal});
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(box->text(), typed);
                EXPECT_EQ(box->dateTime(), QDateTime(kHeldDate, kHeldTime));
            }
        }
    }
}
