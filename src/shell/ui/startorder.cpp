/*
 * Chains the start-up windows: when the sign-in emits admitted, the company choice opens over the
 * main window's single instance.
 */
#include "startorder.h"

#include "frmChangeCompany.h"
#include "frmLogin.h"
#include "frmMain.h"

namespace shell::ui {

frmLogin *ShowSignIn()
{
    frmLogin *login = frmLogin::showLogin();
    QObject::connect(login, &frmLogin::admitted, login, [] { ShowCompanyChoice(); });
    return login;
}

frmChangeCompany *ShowCompanyChoice()
{
    return frmChangeCompany::showChoice(*frmMain::instance());
}

} // namespace shell::ui
