#include "employeelistwindows.h"

#include "employees/ui/frmEmpServiceHistory.h"
#include "employees/ui/frmEmployeeList2.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"

void registerEmployeeListWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmEmployeeList2"),
                                       [] { return new frmEmployeeList2(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmpServiceHistory"),
                                       [] { return new frmEmpServiceHistory(); });
}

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

} // namespace employees::ui
