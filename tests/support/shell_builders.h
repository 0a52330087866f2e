#pragma once

#include <QString>
#include <QWidget>

// Rows and helpers the shell's window tests share.
namespace shellbuilders {

struct User
{
    int id;
    QString name;
    QString password;
    int loginHr = 1;
    int userType = 0;
    QString admin = QString();
    QString group = QString();
};

void addUser(const User &user);
void addCompany(const QString &code, const QString &name, int priority, int disabled = 0);
void addUnit(const QString &code, const QString &name, int priority, int appAcc = 0);
// What a program started on the test server needs to come up to its main window: unit TVM,
// company QM and user 1, ADMIN, whose password is "pass".
void addFirstOrganisation();
void allowUnit(int userId, const QString &unit);

// The visible top-level window of that object name, or nullptr.
QWidget *topLevel(const QString &name);
template <class W>
W *topLevelOf(const QString &name)
{
    return qobject_cast<W *>(topLevel(name));
}

// Deletes every top-level window, so each test starts without windows.
void closeAllWindows();

} // namespace shellbuilders
