/*
 * Shows one employee's absent day, handed over by the day-by-day report through setDay. Update
 * writes a present mark for that day, using the session's unit and company. Cancel closes without
 * writing anything. Until setDay runs, the labels are empty and m_day is a null QDate.
 */
#include "frmMissingUpdate.h"

#include "attendance/daybyday.h"
#include "platform/format.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Missing Attendance Update");
const QString kUpdated = QStringLiteral("Updated!");

// The value panels are as wide as the names they show.
constexpr int kValueWidth = 240;

} // namespace

frmMissingUpdate::frmMissingUpdate(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMissingUpdate"));
    setWindowTitle(kCaption);

    auto *heading = new QLabel(kCaption, this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSize(14);
    times.setBold(true);
    heading->setFont(times);
    LbCode = platform::valueLabel(this, "LbCode", kValueWidth);
    LbName = platform::valueLabel(this, "LbName", kValueWidth);
    LbSerialNo = platform::valueLabel(this, "LbSerialNo", kValueWidth);
    LbDate = platform::valueLabel(this, "LbDate", kValueWidth);
    CmUpdate = new QPushButton(QStringLiteral("Update As Present"), this);
    CmUpdate->setObjectName(QStringLiteral("CmUpdate"));
    CmCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CmCancel->setObjectName(QStringLiteral("CmCancel"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    grid->addWidget(LbCode, 0, 1);
    grid->addWidget(LbSerialNo, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
    grid->addWidget(LbName, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 2, 0);
    grid->addWidget(LbDate, 2, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(heading, 0, Qt::AlignHCenter);
    page->addLayout(grid);
    page->addLayout(platform::buttonRow({CmUpdate, CmCancel}));

    connect(CmUpdate, &QPushButton::clicked, this, &frmMissingUpdate::CmUpdate_Click);
    connect(CmCancel, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    mdlTarvelo::CenterForm(this);
}

void frmMissingUpdate::setDay(const QString &code, const QString &name, const QString &serial,
                              const QDate &day)
{
    LbCode->setText(code);
    LbName->setText(name);
    LbSerialNo->setText(serial);
    // The QDate is kept apart from LbDate because the label holds formatted long-date text, while
    // the mark needs the date itself.
    m_day = day;
    LbDate->setText(platform::longDate(day));
}

void frmMissingUpdate::CmUpdate_Click()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    if (!platform::showingErrors([&] {
            // The code and serial are read back from the labels that setDay filled. The unit and
            // company come from the session, not from the employee.
            attendance::markPresent(mdlTarvelo::Conn(), s.UnitCode, s.CompCode,
                                    LbSerialNo->text(), LbCode->text(), m_day);
        }))
        return;
    // On a failure, showingErrors has already shown the error and the window stays open, so Update
    // can be tried again. Only a success confirms and closes.
    platform::msgBox(kUpdated, platform::Icon::None);
    platform::unloadWindow(this);
}
