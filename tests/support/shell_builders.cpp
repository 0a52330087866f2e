/*
 * Writes the rows the shell's window tests start from (users, companies, units and unit rights)
 * through the shared connection, and finds or removes the top-level windows those tests open.
 * addFirstOrganisation chains addUnit, addCompany and addUser, so one call gives a test unit TVM,
 * company QM and user 1. closeAllWindows deletes the windows of one test so that topLevel in the
 * next does not find them.
 */
#include "shell_builders.h"

#include "platform/db.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace shellbuilders {

namespace {
platform::Db &db()
{
    return platform::Db::shared();
}
} // namespace

namespace {
// The user columns are NOT NULL: an unset text is stored as "".
QVariant text(const QString &s)
{
    // A null string becomes an explicit empty string and any other passes unchanged: User{2, "B",
    // "x"} stores admin and group as '' rather than leaving them null.
    return s.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(s);
}
} // namespace

void addUser(const User &u)
{
    // Every user is entered under unit TVM. Password, admin and group pass through text(), while
    // id, name, loginHr and userType are bound as they are.
    db().exec(QStringLiteral("insert into tarvelo.userdetails (unit_code,user_id,user_name,"
                             "user_password,user_login_hr,user_type,user_admin,user_group_code) "
                             "values ('TVM',?,?,?,?,?,?,?)"),
              {u.id, u.name, text(u.password), u.loginHr, u.userType, text(u.admin),
               text(u.group)});
}

void addCompany(const QString &code, const QString &name, int priority, int disabled)
{
    db().exec(QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name,"
                             "comp_priority,comp_disable) values (?,?,?,?)"),
              {code, name, priority, disabled});
}

void addUnit(const QString &code, const QString &name, int priority, int appAcc)
{
    db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name,unit_priority,"
                             "unit_app_acc) values (?,?,?,?)"),
              {code, name, priority, appAcc});
}

void addFirstOrganisation()
{
    addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
    addCompany(QStringLiteral("QM"), QStringLiteral("QM PUBLICATIONS"), 1);
    addUser({1, QStringLiteral("ADMIN"), QStringLiteral("pass")});
}

void allowUnit(int userId, const QString &unit)
{
    db().exec(QStringLiteral("insert into tarvelo.unitaccess (user_id,unit_code) values (?,?)"),
              {userId, unit});
}

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only visible windows count, so a window that was hidden but not deleted is skipped. When
        // two share the name, the first in topLevelWidgets order wins.
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

void closeAllWindows()
{
    // A window may own others (menus, dialogs): deleting it takes them along.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows.append(w);
    // Parentless windows go first. A QPointer turns null once its window is deleted along with its
    // owner, so owned windows are skipped here rather than deleted twice.
    for (const QPointer<QWidget> &w : windows) {
        if (w && !w->parentWidget())
            delete w.data();
    }
    // A second pass deletes what is left, the top-level windows that still have a parent widget.
    // Those already gone are null, and deleting null does nothing.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    // Windows that called deleteLater are destroyed now rather than at a later event-loop turn, so
    // none carries over into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace shellbuilders
