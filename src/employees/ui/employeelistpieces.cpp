#include "employeelistpieces.h"

#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

namespace employees::ui {

namespace {

const QString kEmployeeWindow = QStringLiteral("frmEmployee");

} // namespace

void openEmployeeForm(const QString &serial)
{
    mdlTarvelo::session().PassCode = serial;
    // A new form reads PassCode as it loads and Cancel puts it in view mode; a form
    // already open is told which employee to show.
    const bool wasOpen = platform::Windows::find(kEmployeeWindow) != nullptr;
    QWidget *form = platform::Windows::showByName(kEmployeeWindow);
    if (!form)
        return;
    if (wasOpen && !serial.isEmpty())
        QMetaObject::invokeMethod(form, "ShowEmployee", Qt::DirectConnection, Q_ARG(QString, serial));
    else
        QMetaObject::invokeMethod(form, "CmCancel_Click", Qt::DirectConnection);
}

void newEmployeeFromList()
{
    if (!shell::rights::allowed(shell::rights::Right::NewEmployeeFromList)) {
        platform::refuse(QStringLiteral("You are Not Allowed to do this task.   "));
        return;
    }
    if (QWidget *form = platform::Windows::showByName(kEmployeeWindow))
        QMetaObject::invokeMethod(form, "CmNew_Click", Qt::DirectConnection);
}

QHBoxLayout *presenceRow(QComboBox *items, QComboBox *options)
{
    auto *presence = new QHBoxLayout;
    items->setMinimumWidth(130);
    options->setMinimumWidth(80);
    presence->addWidget(items);
    presence->addWidget(options);
    presence->addStretch(1);
    return presence;
}

QHBoxLayout *activityRow(QCheckBox *active, QCheckBox *inactive)
{
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(active);
    ticks->addSpacing(12);
    ticks->addWidget(inactive);
    ticks->addStretch(1);
    return ticks;
}

void employeeListKeys(QWidget *window, const ListActions &actions)
{
    platform::listKeys(window, actions.newEmployee, actions.refresh, actions.close)
        ->on(Qt::Key_F11, actions.exportList)
        .on(Qt::Key_F3, actions.openCurrent);
}

} // namespace employees::ui
