/*
 * Lists, loads, creates, edits and disables user rows of userdetails for the session's unit and
 * company, and builds the lookup queries the user window offers for groups, fieldstaff and
 * employees. A save first checks the required fields, then measures every typed text against its
 * column. Inside one transaction it then locks the ids or the row, checks that the name is free,
 * writes the row, and rewrites the user's unit rows through UnitAccess before commit. A DbError
 * thrown inside a save becomes a Failed result that carries the server's text.
 */
#include "users.h"

#include "platform/columnwidth.h"
#include "shell/unitaccess.h"

#include <QDateTime>

#include <algorithm>

namespace shell {

// Both are kept as references, so the database and the session must outlive the store.
UserStore::UserStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

namespace {

struct Stamp
{
    QString date;
    QString time;
};

// Stamps are stored as two texts, the date as year/month/day and the time on a 24-hour clock.
Stamp now()
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.toString(QStringLiteral("yyyy/MM/dd")), t.toString(QStringLiteral("HH:mm:ss"))};
}

// Rows of the suite's other applications may hold NULL flags: they count as 0.
bool flag(const platform::Reader &r, const char *field)
{
    return r.integer(QString::fromLatin1(field)) != 0;
}

QString text(const platform::Reader &r, const char *field)
{
    return r.text(QString::fromLatin1(field));
}

// The text columns are NOT NULL, and an empty QString would bind as NULL.
QString stored(const QString &typed)
{
    const QString t = typed.trimmed();
    return t.isNull() ? QString::fromLatin1("") : t;
}

} // namespace

// Every text of the user row is measured against its column: the server would cut a longer
// one without a word.
static const QString kUserRow = QStringLiteral("tarvelo.userdetails");

// The inner join drops users whose group code matches no group, while the outer join keeps users
// without fieldstaff. Only users with at least one login flag set are listed, so a disabled user
// drops out.
static const QString kListSql = QStringLiteral(
    "Select userdetails.*,user_group_name,fieldstaff_name From tarvelo.userdetails   Inner Join "
    "tarvelo.usergroups On userdetails.user_group_code=usergroups.user_group_code Left Outer "
    "Join tarvelo.advt_fieldstaff on fieldstaff_code=user_fieldstaff_code and "
    "advt_fieldstaff.unit_code=?  where userdetails.unit_code=? and (user_login_circ=1 or "
    "user_login_advt=1 or user_login_acc=1 or user_login_hr=1 or user_login_sys=1 or "
    "user_login_inv=1) order by user_name ");

std::vector<UserListRow> UserStore::list() const
{
    // The unit code is bound twice: first for the fieldstaff join, then for the users' own unit.
    platform::Reader r = m_db.query(kListSql, {m_session.UnitCode, m_session.UnitCode});
    std::vector<UserListRow> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        UserListRow u;
        u.id = r.integer(QStringLiteral("user_id"));
        u.name = text(r, "user_name");
        u.groupCode = text(r, "user_group_code");
        u.groupName = text(r, "user_group_name");
        u.empSlno = text(r, "user_emp_slno");
        u.loginAcc = flag(r, "user_login_acc");
        u.loginAdvt = flag(r, "user_login_advt");
        u.loginCirc = flag(r, "user_login_circ");
        u.loginSys = flag(r, "user_login_sys");
        u.loginInv = flag(r, "user_login_inv");
        u.loginHr = flag(r, "user_login_hr");
        u.fieldstaffCode = text(r, "user_fieldstaff_code");
        u.fieldstaffName = text(r, "fieldstaff_name");
        rows.push_back(u);
    }
    return rows;
}

// The password is left out: the window never shows it.
static const QString kLoadSql = QStringLiteral(
    "Select user_id,user_name,userdetails.user_group_code,user_group_name,user_emp_slno,"
    "user_login_advt,user_login_acc,user_login_hr,user_fieldstaff_code,fieldstaff_name "
    "from tarvelo.userdetails Left Outer Join tarvelo.usergroups on "
    "usergroups.user_group_code=userdetails.user_group_code Left Outer Join "
    "tarvelo.advt_fieldstaff on fieldstaff_code=user_fieldstaff_code and "
    "advt_fieldstaff.unit_code=? where userdetails.user_id=?");

std::optional<UserRecord> UserStore::load(int id) const
{
    // Parameters in order: the unit for the fieldstaff join, then the id. Only the advertising,
    // accounts and HR flags are read here, so the other flags keep the record's defaults.
    platform::Reader r = m_db.query(kLoadSql, {m_session.UnitCode, id});
    if (r.eof())
        return std::nullopt;
    UserRecord u;
    u.id = r.integer(QStringLiteral("user_id"));
    u.name = text(r, "user_name");
    u.groupCode = text(r, "user_group_code");
    u.groupName = text(r, "user_group_name");
    u.empSlno = text(r, "user_emp_slno");
    u.loginAdvt = flag(r, "user_login_advt");
    u.loginAcc = flag(r, "user_login_acc");
    u.loginHr = flag(r, "user_login_hr");
    u.fieldstaffCode = text(r, "user_fieldstaff_code");
    u.fieldstaffName = text(r, "fieldstaff_name");
    // The units come from UnitAccess::assigned, which leaves out codes the unit master does not
    // know.
    for (const Unit &unit : UnitAccess(m_db).assigned(id))
        u.units << unit.code;
    return u;
}

static const QString kEmployeeSql = QStringLiteral(
    "Select hr0910.hr_employee.*,desig_name,dept_name,unit_name from hr0910.hr_employee Left "
    "Outer Join hr0910.hr_designation on desig_code=emp_desig_code and "
    "hr0910.hr_designation.comp_code=? Left Outer Join hr0910.hr_department on "
    "dept_code=emp_dept_code and hr0910.hr_department.comp_code=?  Left Outer Join "
    "tarvelo.unitmaster on unitmaster.unit_code=hr_employee.emp_unit_code  Left Outer Join "
    "tarvelo.acc_companymaster on acc_companymaster.comp_code=hr0910.hr_employee.comp_code "
    "Where emp_slno=?");

std::optional<LinkedEmployee> UserStore::employee(const QString &slno) const
{
    // An empty or blank serial returns nothing without a query.
    const QString serial = slno.trimmed();
    if (serial.isEmpty())
        return std::nullopt;
    platform::Reader r =
        m_db.query(kEmployeeSql, {m_session.CompCode, m_session.CompCode, serial});
    if (r.eof())
        return std::nullopt;
    LinkedEmployee e;
    // The displayed code joins the character prefix and the number, for example "E" and "12" give
    // "E12".
    e.code = text(r, "emp_code_char") + text(r, "emp_code");
    e.slno = text(r, "emp_slno");
    e.name = text(r, "emp_name");
    e.department = text(r, "dept_name");
    e.designation = text(r, "desig_name");
    e.unit = text(r, "unit_name");
    return e;
}

// "Select max(user_id) ... for update" locks nothing: the server answers it from the
// index without reading rows. Reading every id with a lock holds all rows and the end
// of the table, so a second creation waits here and then sees the first one's row.
static const QString kLockIdsSql =
    QStringLiteral("Select user_id from tarvelo.userdetails for update");

// The next id is the largest + 1; an empty table gives 1, and ids 1, 2 and 5 give 6. The row locks
// last until the caller's transaction ends, which is why this runs inside it.
int UserStore::allocateId(platform::Db &db)
{
    platform::Reader r = db.query(kLockIdsSql);
    int largest = 0;
    for (; !r.eof(); r.next())
        largest = std::max(largest, r.integer(QStringLiteral("user_id")));
    return largest + 1;
}

namespace {

// The texts of the user row that a new user and an edit write, each with its column: one
// list is both measured and written, so no text is written unmeasured.
std::vector<platform::ColumnText> userTexts(const UserRecord &user)
{
    // The password is left out here; only insert appends it, so an edit never overwrites it.
    return {{"user_name", stored(user.name)},
            {"user_group_code", stored(user.groupCode)},
            {"user_emp_slno", stored(user.empSlno)},
            {"user_fieldstaff_code", stored(user.fieldstaffCode)}};
}

// The group is checked before the name, so when both are missing the result is GroupMissing; Saved
// here only means that nothing is missing.
UserOutcome missing(const UserRecord &user)
{
    if (user.groupCode.trimmed().isEmpty())
        return UserOutcome::GroupMissing;
    if (user.name.trimmed().isEmpty())
        return UserOutcome::NameMissing;
    return UserOutcome::Saved;
}

} // namespace

// Names are compared as they are stored: without outer blanks (the collation ignores
// letter case). A locking read, so it sees a user another workstation just committed.
static const QString kNameTakenSql = QStringLiteral(
    "Select user_id from tarvelo.userdetails Where user_name=? and user_id<>? for update");
// %1, %2: the columns of the typed texts and the password, and their placeholders
// (platform::boundTexts).
static const QString kInsertSql = QStringLiteral(
    "Insert into tarvelo.userdetails(%1,unit_code,user_id,user_login_advt,user_login_acc,"
    "user_login_hr,created_by,created_date,created_time) Values(%2,?,?,?,?,?,?,?,?)");

UserSaveResult UserStore::insert(const UserRecord &user)
{
    // The checks run in a fixed order: group, name, units, module. The first failure is the
    // outcome, and the id is 0.
    if (const UserOutcome m = missing(user); m != UserOutcome::Saved)
        return {m, 0, {}};
    if (user.units.isEmpty())
        return {UserOutcome::NoUnits, 0, {}};
    // Only the advertising, accounts and HR flags count; the other login flags are not written by
    // this save.
    if (!user.loginHr && !user.loginAcc && !user.loginAdvt)
        return {UserOutcome::NoModule, 0, {}};
    const QString name = stored(user.name);
    std::vector<platform::ColumnText> texts = userTexts(user);
    texts.emplace_back("user_password", stored(user.password));
    try {
        // A text too long for its column throws before the transaction starts, and the catch below
        // turns that into Failed.
        platform::requireRowFits(m_db, kUserRow, texts);
        platform::Transaction t(m_db);
        // The id is taken first: its lock over every row makes a concurrent creation wait here, so
        // the name check that follows sees that creation's committed row.
        const int id = allocateId(m_db);
        // Ids start at 1, so user_id<>0 excludes no row and any user with this name counts as
        // taken.
        if (!m_db.query(kNameTakenSql, {name, 0}).eof())
            return {UserOutcome::Duplicate, 0, {}};
        const Stamp stamp = now();
        platform::BoundTexts row = platform::boundTexts(texts);
        // arg fills %1 with the text columns and %2 with their placeholders. The values after the
        // texts follow the column list: unit, id, advertising, accounts, HR, creator, date, time.
        // Each bool is bound as 0 or 1.
        m_db.exec(kInsertSql.arg(row.columns, row.placeholders),
                  row.values << stored(m_session.UnitCode) << id << int(user.loginAdvt)
                             << int(user.loginAcc) << int(user.loginHr)
                             << m_session.userIdNumber() << stamp.date << stamp.time);
        // The unit rows are written in the same transaction, so a user is committed only together
        // with its units.
        UnitAccess(m_db).rewrite(id, user.units);
        t.commit();
        return {UserOutcome::Saved, id, {}};
    } catch (const platform::DbError &e) {
        return {UserOutcome::Failed, 0, e.text()};
    }
}

static const QString kExistsSql =
    QStringLiteral("Select user_id from tarvelo.userdetails where user_id=? for update");
// %1: the typed texts (platform::boundTexts); the password is kept.
static const QString kUpdateSql = QStringLiteral(
    "Update tarvelo.userdetails set %1,user_login_acc=?,user_login_advt=?,user_login_hr=?,"
    "modified_by=?,modified_date=?,modified_time=? where user_id=?");

UserSaveResult UserStore::update(const UserRecord &user)
{
    // The required fields are checked before the id, so a missing name on an unknown user still
    // reports NameMissing.
    if (const UserOutcome m = missing(user); m != UserOutcome::Saved)
        return {m, user.id, {}};
    if (user.id <= 0)
        return {UserOutcome::NoUser, 0, {}};
    const QString name = stored(user.name);
    const std::vector<platform::ColumnText> texts = userTexts(user);
    try {
        platform::requireRowFits(m_db, kUserRow, texts);
        platform::Transaction t(m_db);
        // The row is locked for the rest of the transaction; if it is gone, the result is NoUser
        // with the id that was asked for.
        if (m_db.query(kExistsSql, {user.id}).eof())
            return {UserOutcome::NoUser, user.id, {}};
        // The user's own id is excluded, so keeping the current name passes.
        if (!m_db.query(kNameTakenSql, {name, user.id}).eof())
            return {UserOutcome::Duplicate, user.id, {}};
        const Stamp stamp = now();
        // With "=?" each text becomes "column=?". The following values match the SQL order:
        // accounts, advertising, HR, modifier, date, time, then the id for the where clause.
        platform::BoundTexts set = platform::boundTexts(texts, u"=?");
        m_db.exec(kUpdateSql.arg(set.columns),
                  set.values << int(user.loginAcc) << int(user.loginAdvt) << int(user.loginHr)
                             << m_session.userIdNumber() << stamp.date << stamp.time << user.id);
        // Unlike insert, an empty unit list is not refused; rewrite then leaves the user with no
        // units.
        UnitAccess(m_db).rewrite(user.id, user.units);
        t.commit();
        return {UserOutcome::Saved, user.id, {}};
    } catch (const platform::DbError &e) {
        return {UserOutcome::Failed, user.id, e.text()};
    }
}

static const QString kKnownSql =
    QStringLiteral("Select user_id from tarvelo.userdetails where user_id=?");
static const QString kDisableSql = QStringLiteral(
    "Update tarvelo.userdetails set user_login_circ=0,user_login_advt=0,user_login_acc=0,"
    "user_login_hr=0,user_login_sys=0,user_login_inv=0 where user_id=?");

bool UserStore::disable(int id)
{
    // Returns false for a nonpositive id or one with no row; no transaction is opened.
    if (id <= 0 || m_db.query(kKnownSql, {id}).eof())
        return false;
    // All six login flags are cleared and the row is kept, which removes the user from list().
    m_db.exec(kDisableSql, {id});
    return true;
}

static const QString kGroupLookupSql = QStringLiteral(
    "Select user_group_code,user_group_name from tarvelo.usergroups Order by user_group_name ");

LookupQuery UserStore::groupLookup()
{
    // Groups of every unit are offered, ordered by name, with the code column first and the name
    // second.
    return LookupQuery(kGroupLookupSql, {}, QStringLiteral("User Groups"), 3000,
                       {{0, QStringLiteral("Code")}, {3000, QStringLiteral("User Group")}});
}

static const QString kFieldstaffSql = QStringLiteral(
    "Select fieldstaff_code,fieldstaff_name from tarvelo.advt_fieldstaff where unit_code=?");
static const QString kFieldstaffOrder = QStringLiteral(" Order by fieldstaff_name ");
static const QString kFieldstaffLike = QStringLiteral(" and fieldstaff_name like ?");

LookupQuery UserStore::fieldstaffLookup(const QString &typed) const
{
    const QString search = typed.trimmed();
    QString sql = kFieldstaffSql;
    platform::Params params{m_session.UnitCode};
    // The name filter is added only for typed text, and the order clause always comes after it, so
    // the SQL stays well formed.
    if (!typed.isEmpty()) {
        sql += kFieldstaffLike;
        params << likeContains(search);
    }
    sql += kFieldstaffOrder;
    return LookupQuery(sql, params, QStringLiteral("Name"), 3000,
                       {{0, QStringLiteral("Code")}, {3000, QStringLiteral("Fieldstaff")}});
}

static const QString kEmployeeLookupSql = QStringLiteral(
    "Select concat(emp_code_char,emp_code),emp_name,desig_name,dept_name,unit_name,comp_name,"
    "emp_slno from  hr0910.hr_employee Left Outer Join hr0910.hr_designation on "
    "desig_code=emp_desig_code and hr0910.hr_designation.comp_code=? Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code and hr0910.hr_department.comp_code=?  Left "
    "Outer Join tarvelo.unitmaster on unitmaster.unit_code=hr_employee.emp_unit_code  Left "
    "Outer Join tarvelo.acc_companymaster on "
    "acc_companymaster.comp_code=hr0910.hr_employee.comp_code ");
static const QString kEmployeeAll = QStringLiteral("where emp_disable=0 ");
static const QString kEmployeeSearch = QStringLiteral(
    "Where emp_disable=0 and (concat(emp_code_char,emp_code) like ? or emp_name like ?)");

LookupQuery UserStore::employeeLookup(const QString &typed) const
{
    platform::Params params{m_session.CompCode, m_session.CompCode};
    QString sql = kEmployeeLookupSql;
    // Empty text lists every enabled employee. Otherwise the upper-cased, trimmed pattern is
    // matched against the joined code or the name, so the same pattern is bound twice, after the
    // two company codes of the joins.
    if (typed.isEmpty()) {
        sql += kEmployeeAll;
    } else {
        const QString pattern = likeContains(typed.toUpper().trimmed());
        sql += kEmployeeSearch;
        params << pattern << pattern;
    }
    // Seven headings with their widths follow the select list's order, from the joined code to the
    // serial.
    return LookupQuery(sql, params, QStringLiteral("Employee"), 15000,
                       {{700, QStringLiteral("Code")},
                        {3000, QStringLiteral("Name")},
                        {3000, QStringLiteral("Designation")},
                        {2000, QStringLiteral("Department")},
                        {2500, QStringLiteral("Unit")},
                        {2000, QStringLiteral("Company")},
                        {2000, QStringLiteral("Serial No")}});
}

} // namespace shell
