/*
 * Drives the other-allowance window, which lists pay heads with their addition or deduction flag
 * and only adds new heads. F2 starts a head with a 13-character code, an option button sets the
 * flag, and F5 saves it. A later click on the list reloads the boxes from the stored row. Refusals
 * are checked for their one prompt, and for keeping the window in Save mode with the list
 * disabled. They are also checked for leaving the OTH_CODE counter where it was.
 */
#include "masters/ui/frmOtherAllowance.h"
#include "masters/ui/recordbuttons.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

#include <QLabel>
#include <QRadioButton>

namespace mb = mastersbuilders;
using platform::Icon;

namespace {

class PayHeadWindowTest : public MastersWindowTest
{
protected:
    platform::Sheet *list() const { return control<platform::Sheet>("FbAllowance"); }
    // Returns the radio button with the given name: OptAdd for an addition, OptSub for a
    // deduction.
    QRadioButton *option(const char *name) const { return control<QRadioButton>(name); }
    QString stored(const QString &code, const char *column)
    {
        return mb::columnOf(QStringLiteral("hr_otherallowance"), QStringLiteral("allowance_code"),
                            code, QString::fromLatin1(column));
    }
    // The last list row; because row 1 holds headings, it equals the head count plus one.
    int lastRow() const { return list()->worksheet().maxRows(); }
};

TEST_F(PayHeadWindowTest, OpensWithEveryHeadByCodeAndNoFlagChosen)
{
    open(QStringLiteral("frmOtherAllowance"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Other Allowance"));
    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("Salary Adjustments"));
    EXPECT_FALSE(option("OptAdd")->isChecked());
    EXPECT_FALSE(option("OptSub")->isChecked());
    EXPECT_EQ(list()->text(1, 1), QStringLiteral("Allowance"));
    EXPECT_EQ(list()->text(1, 3), QStringLiteral("Flag"));
    // Reads every stored head in code order; the list must match it row by row from row 2.
    const platform::Reader heads = db().query(QStringLiteral(
        "select allowance_code, allowance_name, allowance_flag from hr0910.hr_otherallowance "
        "order by allowance_code"));
    ASSERT_EQ(lastRow(), heads.rowCount() + 1);
    int row = 1;
    for (const QVariantList &head : heads.rows()) {
        ++row;
        SCOPED_TRACE(row);
        EXPECT_EQ(list()->text(row, 1), head.at(1).toString());
        EXPECT_EQ(list()->text(row, 2), head.at(0).toString());
        // Flag 0 is listed as Addition and any other value as Deduction.
        EXPECT_EQ(list()->text(row, 3), head.at(2).toInt() == 0 ? QStringLiteral("Addition")
                                                                : QStringLiteral("Deduction"));
    }
}

TEST_F(PayHeadWindowTest, NewHeadsTakeTheirFlagAndNamesKeepTheirQuotes)
{
    struct Case
    {
        const char *option;
        QString typed;
        QString stored;
        const char *flag;
    };
    // The names hold quotes and a backslash; they are stored and listed with these kept, only
    // upper-cased.
    const Case cases[] = {
        {"OptAdd", QStringLiteral("O'Brien \"bonus\""), QStringLiteral("O'BRIEN \"BONUS\""),
         "Addition"},
        {"OptSub", QStringLiteral("canteen \\"), QStringLiteral("CANTEEN \\"), "Deduction"},
    };
    open(QStringLiteral("frmOtherAllowance"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        key(Qt::Key_F2);
        const QString code = box("TxCode")->text();
        EXPECT_EQ(code.size(), 13);
        option(c.option)->setChecked(true);
        type("TxName", c.typed);
        key(Qt::Key_F5);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(stored(code, "allowance_name"), c.stored);
        EXPECT_EQ(list()->text(lastRow(), 1), c.stored);
        EXPECT_EQ(list()->text(lastRow(), 3), QString::fromLatin1(c.flag));
        key(Qt::Key_F8);
        // A click gives the head back to the boxes as it is stored.
        clickCell(list(), lastRow(), 1);
        EXPECT_EQ(box("TxName")->text(), c.stored);
        EXPECT_EQ(box("TxCode")->text(), code);
        EXPECT_EQ(option("OptSub")->isChecked(), QString::fromLatin1(c.flag) == "Deduction");
    }
}

TEST_F(PayHeadWindowTest, NeitherOptionChosenStoresADeduction)
{
    open(QStringLiteral("frmOtherAllowance"));
    key(Qt::Key_F2);
    type("TxName", QStringLiteral("Uniform"));
    key(Qt::Key_F5);
    // No option checked gives flag 1, a deduction. The code is the one the OTH_CODE counter holds
    // at the end of the refusal test.
    EXPECT_EQ(stored(QStringLiteral("OTH0000000049"), "allowance_flag"), QStringLiteral("1"));
}

TEST_F(PayHeadWindowTest, RefusalsAndNoticesKeepTheEntry)
{
    // A stored head whose name the third case types again, in lower case with a trailing space.
    mb::addPayHead(QStringLiteral("QM"), QStringLiteral("OTH0000000900"),
                   QStringLiteral("WASHING ALLOWANCE"), 0);
    struct Case
    {
        const char *user;
        const char *typed;
        QString message;
        Icon icon;
    };
    // User 16 is refused at F2 itself, so nothing is typed. User 1 is refused at F5 for a blank
    // name and for a duplicate.
    const Case cases[] = {
        {"16", "", masters::ui::kNotAllowed, Icon::Critical},
        {"1", " ", frmOtherAllowance::kEmptyOnSave, Icon::Information},
        {"1", "washing allowance ", frmOtherAllowance::kDuplicate, Icon::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        open(QStringLiteral("frmOtherAllowance"));
        prompts.shown.clear();
        key(Qt::Key_F2);
        if (button("CmNew")->text() == masters::ui::kSaveCaption) {
            type("TxName", QString::fromLatin1(c.typed));
            key(Qt::Key_F5);
            EXPECT_EQ(button("CmNew")->text(), masters::ui::kSaveCaption);
            EXPECT_FALSE(list()->isEnabled());
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, c.icon);
    }
    // None of the refused saves moved the code counter on.
    EXPECT_EQ(mb::counter(QStringLiteral("OTH_CODE")), QStringLiteral("OTH0000000049"));
}

TEST_F(PayHeadWindowTest, EditAndF3DoNothingSinceHeadsAreOnlyAdded)
{
    open(QStringLiteral("frmOtherAllowance"));
    clickCell(list(), 2, 1);
    // Neither F3 nor a click on CmEdit opens the chosen head: CmNew keeps its New caption and the
    // name box stays disabled.
    key(Qt::Key_F3);
    click("CmEdit");
    EXPECT_EQ(button("CmNew")->text(), masters::ui::kNewCaption);
    EXPECT_FALSE(box("TxName")->isEnabled());
    // Enter in the disabled name box raises no prompt.
    QTest::keyClick(box("TxName"), Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
