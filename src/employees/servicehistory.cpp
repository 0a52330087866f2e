/*
 * Stores and lists the dated notes of an employee's service book in hr_emp_ser_history. insert
 * draws a serial from the counter and writes the row with creator audit columns, all in one
 * transaction. update first checks under a row lock that the entry exists, then rewrites its
 * comment and date with modifier audit columns. Both check the note with requireWholeNote first,
 * and both turn any DbError into the result's error text instead of throwing; entries lets DbError
 * reach its caller. The clock given to setClock supplies every audit date and time.
 */
#include "servicehistory.h"

#include "platform/format.h"
#include "platform/columnwidth.h"
#include "platform/storedvalue.h"
#include "shell/procedures.h"

namespace employees {

namespace {

// Bound by insert in this order: unit, entry serial, company, employee serial, comment, note date,
// then the creator's id, date and time.
const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_emp_ser_history(unit_code, comment_slno, comp_code, emp_slno, "
    "emp_comment, emp_date, created_by, created_date, created_time) "
    "Values(?,?,?,?,?,?,?,?,?)");

// Bound by update as the five Set values, then the entry serial and employee serial that pick the
// row.
const QString kUpdateSql = QStringLiteral(
    "Update hr0910.hr_emp_ser_history Set emp_comment=?,emp_date=?, modified_by=?,"
    "modified_date=?,modified_time=? Where  comment_slno=? and emp_slno=?");

// The server counts only rows whose values change, so whether the entry exists is asked
// apart: saving an entry unchanged is still a save.
const QString kEntryExistsSql = QStringLiteral(
    "Select comment_slno from hr0910.hr_emp_ser_history Where comment_slno=? and emp_slno=? "
    "for update");

// Outer joins, so an entry whose author has no employee record (or no user row any
// more) is still listed; the user's name, or the id, stands in for the author then.
// Only the user's name is read from the user table.
const QString kEntriesSql = QStringLiteral(
    "Select hr0910.hr_emp_ser_history.*,tarvelo.userdetails.user_name,emp_name "
    "from hr0910.hr_emp_ser_history  "
    "Left join tarvelo.userdetails on user_id=hr_emp_ser_history.created_by "
    "Left join hr0910.hr_employee on hr_employee.emp_slno=user_emp_slno "
    "where hr_emp_ser_history.emp_slno=? order by comment_slno");

// A note is stored with its date and its whole comment; throws DbError otherwise.
void requireWholeNote(platform::Db &db, const ServiceNote &note)
{
    // The date is checked before the comment, so a note missing both reports the date.
    platform::requireDate(note.date);
    // The length is measured on the trimmed, upper-cased form, because that is what insert and
    // update write.
    platform::requireFits(db, QStringLiteral("hr_emp_ser_history.emp_comment"),
                          ServiceHistory::storedComment(note.comment));
}

// Takes the first non-empty of the employee name, the user name and the creator id, so a user with
// no employee record shows its user name.
QString authorOf(const platform::Reader &r)
{
    const QString name = r.text(QStringLiteral("emp_name"));
    if (!name.isEmpty())
        return name;
    const QString user = r.text(QStringLiteral("user_name"));
    if (!user.isEmpty())
        return user;
    return r.text(QStringLiteral("created_by"));
}

} // namespace

ServiceHistory::ServiceHistory(platform::Db &db)
    : m_db(db)
{
}

std::optional<QString> ServiceHistory::nextSerial()
{
    // Only reports the counter; insert draws its own serial when it saves.
    return mdlTarvelo::readNumberSetup(m_db, kCounterId);
}

ServiceNoteSave ServiceHistory::insert(const ServiceNote &note, const ServiceNoteAuthor &author)
{
    ServiceNoteSave result;
    // Read once, so the audit date and time come from the same instant.
    const QDateTime now = m_clock();
    try {
        requireWholeNote(m_db, note);
        platform::Transaction t(m_db);
        const std::optional<QString> serial = mdlTarvelo::allocateCode(m_db, kCounterId);
        if (!serial) {
            // The return comes before commit, so nothing is committed. The outcome stays Failed
            // and the error carries the counter's message.
            result.error = mdlTarvelo::kNumberSetupMissing;
            return result;
        }
        m_db.exec(kInsertSql,
                  {author.unitCode, *serial, author.compCode, note.employee.trimmed(),
                   storedComment(note.comment), platform::sqlDate(note.date), author.userId,
                   platform::auditDate(now.date()), platform::auditTime(now.time())});
        t.commit();
        result.outcome = ServiceNoteSave::Outcome::Saved;
        result.serial = *serial;
    } catch (const platform::DbError &e) {
        result.error = e.text();
    }
    return result;
}

ServiceNoteSave ServiceHistory::update(const ServiceNote &note, const ServiceNoteAuthor &author)
{
    ServiceNoteSave result;
    const QDateTime now = m_clock();
    try {
        // Both are trimmed before the lock query and the Where, so the two look for the same row.
        const QString serial = note.serial.trimmed();
        const QString employee = note.employee.trimmed();
        requireWholeNote(m_db, note);
        platform::Transaction t(m_db);
        // No such row gives NothingChanged with an empty error, and nothing is committed.
        if (m_db.query(kEntryExistsSql, {serial, employee}).eof()) {
            result.outcome = ServiceNoteSave::Outcome::NothingChanged;
            return result;
        }
        m_db.exec(kUpdateSql, {storedComment(note.comment), platform::sqlDate(note.date),
                               author.userId, platform::auditDate(now.date()),
                               platform::auditTime(now.time()), serial, employee});
        t.commit();
        result.outcome = ServiceNoteSave::Outcome::Saved;
        // The serial reported back is the trimmed one.
        result.serial = serial;
    } catch (const platform::DbError &e) {
        result.error = e.text();
    }
    return result;
}

std::vector<ServiceEntry> ServiceHistory::entries(const QString &employeeSerial)
{
    platform::Reader r = m_db.query(kEntriesSql, {employeeSerial.trimmed()});
    std::vector<ServiceEntry> entries;
    // Reserves space from the row count so the loop below does not reallocate.
    entries.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        ServiceEntry e;
        e.date = r.value(QStringLiteral("emp_date")).toDate();
        e.comment = r.text(QStringLiteral("emp_comment"));
        e.author = authorOf(r);
        e.serial = r.text(QStringLiteral("comment_slno"));
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace employees
