#pragma once

#include "../employees/gridtest.h"

#include "legacy/ui/registration.h"
#include "platform/settings.h"

// The older employee window typed into by keyboard: its Enter order, lookups and grids.
class OlderEntryTest : public EmployeeGridTest
{
protected:
    OlderEntryTest()
        : EmployeeGridTest(QStringLiteral("frmEmployee2"))
    {
    }
    void SetUp() override
    {
        EmployeeGridTest::SetUp();
        legacy::ui::registerWindows();
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
        platform::Settings::setValue(QStringLiteral("Web"), QStringLiteral("NotificationServer"),
                                     QStringLiteral("http://notify.example.org"));
    }

    // The pay head chosen with F1 in the focused editor, its amount, and No at the end date.
    void payHead(const QString &search, const QString &amount)
    {
        ASSERT_TRUE(lookUp(search));
        enter(amount);
        prompts.answers = {Answer::No};
        enter();
    }
};
