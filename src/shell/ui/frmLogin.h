#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in: the user name (the last one filled in) and the password, checked
// against the suite's user table. Left only by signing in or by Exit.
class frmLogin : public QWidget
{
    Q_OBJECT

public:
    explicit frmLogin(QWidget *parent = nullptr);

    // Shows the sign-in centred on the screen with the focus in the password box, or in the
    // user name box when no name is remembered.
    static frmLogin *showLogin();

    void CmOk_Click();
    void CmExit_Click();

Q_SIGNALS:
    // A user is signed in; what follows the sign-in shows before it goes, so a window
    // always shows.
    void admitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *firstBox() const;
    void focusPassword();
    void admit();

    QLabel *m_image = nullptr;
    QLabel *m_userLabel = nullptr;
    QLineEdit *m_userName = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
    bool m_unloading = false;
};
