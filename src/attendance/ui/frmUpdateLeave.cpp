#include "frmUpdateLeave.h"

#include "attendance/yearlycredit.h"

#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Update Leave");
const QString kLeaveUpdated = QStringLiteral("Leave Updated!");
} // namespace

frmUpdateLeave::frmUpdateLeave(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpdateLeave"));
    setWindowTitle(kCaption);
    // The window has nothing to do when it loads, not even centre itself.
    setProperty(platform::kNotCentred, true);

    CmUpdateLeave = new QPushButton(kCaption, this);
    CmUpdateLeave->setObjectName(QStringLiteral("CmUpdateLeave"));
    CmUpdateLeave->setMinimumSize(160, 40);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->addWidget(CmUpdateLeave);

    connect(CmUpdateLeave, &QPushButton::clicked, this, &frmUpdateLeave::CreditYearlyLeave);
}

void frmUpdateLeave::CreditYearlyLeave()
{
    // The menu refuses other users already; a window left open by the administrator's
    // session must not credit for anyone else.
    if (!shell::rights::allowed(shell::rights::Right::UpdateLeave))
        return;
    int year = 0;
    if (!platform::showingErrors([&] { year = attendance::creditYear(mdlTarvelo::Conn()); }))
        return;
    // One click resets every balance of the company: the year is named and Yes is needed,
    // so a stray click or a second one changes nothing.
    if (platform::msgBox(attendance::yearlyCreditQuestion(year), platform::Icon::Question,
                         platform::Buttons::YesNoDefaultNo)
        != platform::Answer::Yes)
        return;
    if (!platform::showingErrors([] {
            attendance::creditYearlyLeave(mdlTarvelo::Conn(), mdlTarvelo::session().CompCode);
        }))
        return;
    platform::msgBox(kLeaveUpdated, platform::Icon::None);
}
