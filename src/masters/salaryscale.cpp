/*
 * Reads and writes a company's pay scales and the HRA and CCA rates kept per unit for each scale.
 * list, units, hraRates and ccaRates only query; the rate lists start from every unit and have the
 * stored rates laid onto them. insert takes a new code from the counter of the session's company
 * and unit through insertUnderNextCode. update locks and rewrites a scale of that unit and company
 * in its own transaction. Both end in replaceRates, which swaps the scale's HRA and CCA rows for
 * the grid's. The store holds nothing but the connection and the session it borrows.
 */
#include "salaryscale.h"

#include "masters/rowsave.h"
#include "platform/format.h"
#include "platform/columnwidth.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace masters {

namespace {

// Reads figure `index` through platform::Val, so a box is taken as whatever number Val makes of
// its text; `index` must lie in 0..8, as std::array::at throws outside that range.
double figure(const ScaleFigures &figures, int index)
{
    return platform::Val(figures.at(size_t(index)));
}

} // namespace

SalaryScaleStore::SalaryScaleStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

QString SalaryScaleStore::counterId() const
{
    // For company "01" and unit "02" the counter is "SAL_01_02", so each pair of company and unit
    // draws its codes from its own counter row.
    return QStringLiteral("SAL_") + m_session.CompCode + QLatin1Char('_') + m_session.UnitCode;
}

QString SalaryScaleStore::scaleText(const ScaleFigures &figures)
{
    // All nine texts are joined as typed, empty ones included: a scale with only stage 1 typed as
    // 5000 still gets eight separators after the 5000.
    QStringList parts;
    for (const QString &f : figures)
        parts << f;
    return parts.join(QStringLiteral(" - "));
}

// Stages are tested before increments, so a missing stage is reported ahead of a missing
// increment: with every stage filled but increment 2 typed as 0, the result is 3. Index 7
// (increment 4) and index 8 (stage 5) are never tested.
int SalaryScaleStore::missingFigure(const ScaleFigures &figures)
{
    // Stages 1 to 4, then increments 1 to 3.
    for (int index : {0, 2, 4, 6, 1, 3, 5}) {
        if (figure(figures, index) == 0)
            return index;
    }
    return -1;
}

static const QString kListSql =
    QStringLiteral("Select * from hr0910.hr_sal_scale where comp_code=? order by scale_code");

std::vector<StoredScale> SalaryScaleStore::list() const
{
    // Columns are read by name; this table lists them in the figures' order, so s.figures[i] holds
    // scale_bp1 at 0, scale_inc1 at 1, and so on to scale_bp5 at 8.
    static const char *const columns[kScaleFigures] = {
        "scale_bp1", "scale_inc1", "scale_bp2", "scale_inc2", "scale_bp3",
        "scale_inc3", "scale_bp4", "scale_inc4", "scale_bp5"};
    // The filter is the company alone, so scales created in any of its units come back.
    platform::Reader r = m_db.query(kListSql, {nonNull(m_session.CompCode)});
    std::vector<StoredScale> scales;
    for (; !r.eof(); r.next()) {
        StoredScale s;
        s.code = r.text(QStringLiteral("scale_code"));
        s.name = r.text(QStringLiteral("scale_name"));
        for (int i = 0; i < kScaleFigures; ++i)
            s.figures[size_t(i)] = r.number(QString::fromLatin1(columns[i]));
        scales.push_back(s);
    }
    return scales;
}

static const QString kUnitsSql =
    QStringLiteral("Select * from tarvelo.unitmaster order by unit_priority");

std::vector<UnitRate> SalaryScaleStore::units() const
{
    platform::Reader r = m_db.query(kUnitsSql);
    std::vector<UnitRate> units;
    // Amounts stay empty here; rates() fills them in for one scale.
    for (; !r.eof(); r.next())
        units.push_back({r.text(QStringLiteral("unit_code")), r.text(QStringLiteral("unit_name")),
                         QString()});
    return units;
}

// The scale's rates are read apart from the units and laid onto them, so that every unit
// is listed, a unit with a rate shows it, and a unit with none can be given one.
static const QString kHraSql = QStringLiteral("Select * from hr_hra where sal_scale_code=?");
static const QString kCcaSql = QStringLiteral("Select * from hr_cca where sal_scale_code=?");

std::vector<UnitRate> SalaryScaleStore::hraRates(const QString &scaleCode) const
{
    return rates(kHraSql, QStringLiteral("sal_hra_amt"), scaleCode);
}

std::vector<UnitRate> SalaryScaleStore::ccaRates(const QString &scaleCode) const
{
    return rates(kCcaSql, QStringLiteral("sal_cca_amt"), scaleCode);
}

// Starts from every unit so that the grid lists all of them, then lays each stored rate onto the
// unit whose code matches ignoring case. `given` keeps only the first row per unit, compared in
// capitals, so "u1" and "U1" count as one unit. A rate row for a unit not in the list is appended
// with its code standing as its name; a row with an empty unit code is dropped.
std::vector<UnitRate> SalaryScaleStore::rates(const QString &sql, const QString &amountColumn,
                                              const QString &scaleCode) const
{
    std::vector<UnitRate> list = units();
    // The code is trimmed before binding, so a code shown with outer blanks still finds its rows.
    platform::Reader r = m_db.query(sql, {nonNull(scaleCode.trimmed())});
    QSet<QString> given;
    for (; !r.eof(); r.next()) {
        const QString unit = r.text(QStringLiteral("sal_unit_code"));
        // One rate per unit: a second row of the same unit is not shown, and the next
        // save leaves one.
        if (given.contains(unit.toUpper()))
            continue;
        given.insert(unit.toUpper());
        // A NULL amount shows as an empty text, the same as a unit with no rate row; any other
        // amount is formatted by platform::numberText.
        const QString amount =
            r.isNull(amountColumn) ? QString() : platform::numberText(r.number(amountColumn));
        auto listed = std::find_if(list.begin(), list.end(), [&unit](const UnitRate &u) {
            return u.unitCode.compare(unit, Qt::CaseInsensitive) == 0;
        });
        if (listed != list.end())
            listed->amount = amount;
        else if (!unit.isEmpty())
            list.push_back({unit, unit, amount});
    }
    return list;
}

static const QString kDuplicateSql = QStringLiteral(
    "Select * from hr0910.hr_sal_scale Where scale_name=? and comp_code=?");
static const QString kNameColumn = QStringLiteral("hr_sal_scale.scale_name");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_sal_scale(unit_code, comp_code, scale_code, scale_bp1, scale_inc1, "
    "scale_bp2, scale_inc2, scale_bp3, scale_inc3, scale_bp4, scale_inc4, scale_bp5, scale_name, "
    "created_by, created_date, created_time) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

// Only the duplicate test and the write are given here; taking the code, the transaction and
// turning a DbError into Failed belong to insertUnderNextCode.
SaveResult SalaryScaleStore::insert(const ScaleEntry &scale, const std::vector<UnitRate> &hra,
                                    const std::vector<UnitRate> &cca)
{
    const QString name = nonNull(scale.text.trimmed());
    const QString comp = nonNull(m_session.CompCode);
    // The text as it would be stored: blanks around it do not make another scale.
    const RowQuery duplicate{kDuplicateSql, {name, comp}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            // The name's width is checked inside the callback, before the insert statement runs.
            platform::requireFits(m_db, kNameColumn, name);
            // Bind order follows kInsertSql: unit, company and code, the nine figures, then name,
            // creator and the stamp's date and time, sixteen values for its sixteen placeholders.
            platform::Params values = {nonNull(m_session.UnitCode), comp, code};
            for (int i = 0; i < kScaleFigures; ++i)
                values << figure(scale.figures, i);
            values << name << m_session.userIdNumber() << stamp.date << stamp.time;
            m_db.exec(kInsertSql, values);
            // The rates are written in the same callback under the new code, so they share the
            // insert's transaction.
            replaceRates(code, hra, cca);
        });
}

static const QString kOwnedSql = QStringLiteral(
    "Select scale_code from hr0910.hr_sal_scale Where  scale_code=? and unit_code=? and "
    "comp_code=? for update");
static const QString kUpdateSql = QStringLiteral(
    "Update hr0910.hr_sal_scale Set scale_name=?,scale_bp1=?,scale_inc1=?,scale_bp2=?,"
    "scale_inc2=?,scale_bp3=?, scale_inc3=?,scale_bp4=?, scale_inc4=?,scale_bp5=?, "
    "modified_by=?,modified_date=?,modified_time=? Where  scale_code=? and unit_code=? and "
    "comp_code=?");

// Unlike insert, this method opens its own transaction and catches DbError itself. Its "for
// update" select both proves the scale belongs to the session's unit and company and locks that
// row until the commit, so two workstations editing one scale write one after the other.
SaveResult SalaryScaleStore::update(const ScaleEntry &scale, const std::vector<UnitRate> &hra,
                                    const std::vector<UnitRate> &cca)
{
    const QString code = nonNull(scale.code.trimmed());
    const QString unit = nonNull(m_session.UnitCode);
    const QString comp = nonNull(m_session.CompCode);
    try {
        platform::Transaction t(m_db);
        // A scale of another unit (or none shown) keeps its figures and its rates.
        if (code.isEmpty() || m_db.query(kOwnedSql, {code, unit, comp}).eof())
            return {Outcome::NothingSaved, code, {}};
        // The stamp is taken only once the row is known to be editable.
        const AuditStamp stamp = AuditStamp::now();
        const QString name = nonNull(scale.text.trimmed());
        platform::requireFits(m_db, kNameColumn, name);
        platform::Params values = {name};
        for (int i = 0; i < kScaleFigures; ++i)
            values << figure(scale.figures, i);
        // Bind order follows kUpdateSql: name, nine figures, modifier, date and time, then the
        // key's code, unit and company, sixteen values in all.
        values << m_session.userIdNumber() << stamp.date << stamp.time << code << unit << comp;
        m_db.exec(kUpdateSql, values);
        replaceRates(code, hra, cca);
        t.commit();
        return {Outcome::Saved, code, {}};
    } catch (const platform::DbError &e) {
        // The trimmed code comes back with the server's text, whether the check, the update or the
        // rates failed.
        return {Outcome::Failed, code, e.text()};
    }
}

static const QString kDeleteHraSql = QStringLiteral("Delete from hr_hra where sal_scale_code=?");
static const QString kInsertHraSql = QStringLiteral(
    "Insert into hr_hra(comp_code,sal_scale_code,sal_unit_code,sal_hra_amt) values(?,?,?,?)");
static const QString kDeleteCcaSql = QStringLiteral("Delete from hr_cca where sal_scale_code=?");
static const QString kInsertCcaSql = QStringLiteral(
    "Insert into hr_cca(comp_code,sal_scale_code,sal_unit_code,sal_cca_amt) values(?,?,?,?)");

// Every stored rate of the scale is deleted first, then each grid row is inserted once: its unit
// code is trimmed, rows with an empty code are skipped, and of several rows for one unit, compared
// in capitals, only the first is kept. Amounts go through platform::Val like the figures. It opens
// no transaction; it runs inside the one insert or update holds. HRA is written before CCA.
void SalaryScaleStore::replaceRates(const QString &scaleCode, const std::vector<UnitRate> &hra,
                                    const std::vector<UnitRate> &cca)
{
    const QString comp = nonNull(m_session.CompCode);
    // Scale codes carry their company and unit, so the code alone names this scale's rows.
    const auto write = [&](const QString &deleteSql, const QString &insertSql,
                           const std::vector<UnitRate> &rates) {
        m_db.exec(deleteSql, {scaleCode});
        QSet<QString> written;
        for (const UnitRate &rate : rates) {
            const QString unit = rate.unitCode.trimmed();
            if (unit.isEmpty() || written.contains(unit.toUpper()))
                continue;
            written.insert(unit.toUpper());
            m_db.exec(insertSql, {comp, scaleCode, unit, platform::Val(rate.amount)});
        }
    };
    write(kDeleteHraSql, kInsertHraSql, hra);
    write(kDeleteCcaSql, kInsertCcaSql, cca);
}

} // namespace masters
