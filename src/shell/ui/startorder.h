#pragma once

class frmChangeCompany;
class frmLogin;

namespace shell::ui {

// The windows after the splash, in their order: the sign-in, and for an admitted user
// the company choice.
frmLogin *ShowSignIn();
// The company choice as the start-up shows it, over the main window, which is loaded
// (hidden) with it.
frmChangeCompany *ShowCompanyChoice();

} // namespace shell::ui
