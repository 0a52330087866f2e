/*
 * Helpers for the shift window's hours and times, and a store that lists shifts and adds new ones.
 * insert checks the user's right and the name before the database is touched, then stores the
 * shift under the next code of one fixed counter with no duplicate test. The hours are stored as
 * the number leadingNumber reads from the box, and the times as 12-hour text in the C locale.
 */
#include "shiftstore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "shell/rights.h"

#include <QLocale>

#include <cmath>

namespace masters {

double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    // Scans an optional sign, then ASCII digits with at most one point; a second point or any
    // other character ends the scan. " -3.2.1x" gives -3.2; "+." and "abc" give 0 because no digit
    // was seen.
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    int digits = 0;
    for (; end < t.size(); ++end) {
        if (t[end].isDigit() && t[end].unicode() < 128) {
            ++digits;
        } else if (t[end] == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0;
    return QLocale::c().toDouble(t.left(end));
}

std::optional<QTime> proposedEndTime(const QTime &start, const QString &hoursText)
{
    bool ok = false;
    // The whole box must parse in the C locale, so "7.5 hrs" proposes nothing although the save
    // stores 7.5. Infinite or NaN values are refused as well.
    const double hours = QLocale::c().toDouble(hoursText.trimmed(), &ok);
    if (!ok || hours == 0 || !std::isfinite(hours) || !start.isValid())
        return std::nullopt;
    // Whole days fall away, so huge numbers cannot overflow the seconds.
    const double seconds = std::fmod(std::round(hours * 3600.0), 86400.0);
    return start.addSecs(int(seconds));
}

QString shiftTimeText(const QTime &time)
{
    // The C locale writes the designator as AM or PM whatever the workstation's language.
    return nonNull(QLocale::c().toString(time, QStringLiteral("hh:mm:ss AP")));
}

ShiftStore::ShiftStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

bool ShiftStore::mayChange() const
{
    return shell::rights::allowed(shell::rights::Right::SaveShift, m_session.userIdNumber());
}

static const QString kListSql = QStringLiteral(
    "Select shift_code, shift_name, shift_work_hours, shift_start_time, shift_end_time "
    "from hr0910.hr_shift order by shift_code");

std::vector<Shift> ShiftStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<Shift> rows;
    rows.reserve(size_t(r.rowCount()));
    // Work hours come back as a number and are shown with up to 15 significant digits, so 7.5
    // shows as "7.5" and 8 as "8".
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.text(1), QLocale::c().toString(r.value(2).toDouble(), 'g', 15),
                        r.text(3), r.text(4)});
    return rows;
}

static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_shift(unit_code, shift_code, shift_name, shift_work_hours, "
    "shift_start_time, shift_end_time, created_by, created_date, created_time) "
    "Values(?,?,?,?,?,?,?,?,?)");

SaveResult ShiftStore::insert(const NewShift &shift)
{
    const QString name = upperTrimmed(shift.name);
    // NotAllowed and EmptyName come back here without any query.
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    // Shifts take no duplicate test: two shifts may share a name.
    return insertUnderNextCode(
        m_db, counterId(), std::nullopt, [&](const QString &code, const AuditStamp &stamp) {
            platform::requireFits(m_db, QStringLiteral("hr_shift.shift_name"), name);
            // Nine values for the nine placeholders; shiftTimeText never returns a null text, so a
            // time the locale cannot format binds as ''.
            m_db.exec(kInsertSql, {nonNull(m_session.UnitCode), code, name,
                                   leadingNumber(shift.hoursText), shiftTimeText(shift.start),
                                   shiftTimeText(shift.end), m_session.userIdNumber(), stamp.date,
                                   stamp.time});
        });
}

} // namespace masters
