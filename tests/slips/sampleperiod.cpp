/*
 * Seeds the test database with one pay period of slip data. Each Staff entry becomes an employee
 * master plus a snapshot for kFrom to kTo, and small helpers post earning, deduction and item
 * lines for the staff through slipdata. seed() posts the base period. seedRemuneration() runs
 * seed() itself and then changes which heads are visible and adds a ninth employee. codeOf()
 * resolves the code stored on every line posted here.
 */
#include "sampleperiod.h"

#include "platform/db.h"
#include "support/slip_builders.h"

#include <initializer_list>

namespace sampleperiod {

namespace {

// One employee. The master takes presentUnit and the snapshot takes snapshotUnit, so a differing
// pair (E0004: CRP against TVM) gives a master unit unlike the period's. disable goes only to the
// master.
struct Staff
{
    const char *serial;
    const char *code;
    const char *name;
    const char *comp;
    const char *presentUnit;
    const char *snapshotUnit;
    const char *type;
    const char *dept;
    int disable;
};

// line() takes each posted line's company from serial characters 1 and 2 ("QM" from
// EQMTVM0000001), not from comp.
const Staff kStaff[] = {
    {"EQMTVM0000001", "E0001", "ANIL KUMAR", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000002", "E0002", "BEENA MATHEW", "QM", "TVM", "TVM", "EMPT000000003", "DPT2", 0},
    {"EQMTVM0000003", "E0003", "CHANDRAN P", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000004", "E0004", "DEVI S", "QM", "CRP", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000005", "E0005", "ELIAS JOHN", "QM", "TVM", "TVM", "EMPT000000002", "DPT1", 0},
    {"EQMTVM0000006", "E0006", "FATHIMA K", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 1},
    {"EQNTVM0000007", "E0007", "GEORGE T", "QN", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000008", "E0008", "HARI N", "QM", "TVM", "TVM", "EMPT000000001", "DPTX", 0},
};
// Kept out of kStaff, so seed() never adds it; only seedRemuneration() does, yet codeOf() still
// resolves its serial.
const Staff kNinth{"EQMTVM0000009", "E0009", "JOSE D'SOUZA", "QM", "TVM", "TVM",
                   "EMPT000000003", "DPT2", 0};

// One posted amount: a head code, its display order and the amount; cr is read only by items().
struct Amount
{
    const char *head;
    double order;
    double dr;
    double cr = 0;
};

// Posts one line covering kFrom to kTo. The code comes from codeOf(), so a serial not in kStaff or
// kNinth gets an empty code. The company is serial.mid(1, 2), e.g. "QN" for EQNTVM0000007.
void line(const QString &serial, const char *head, int group, double order, double dr,
          double cr)
{
    slipdata::addLine(serial, codeOf(serial), kFrom, kTo, QString::fromLatin1(head), group, order,
                      dr, cr, serial.mid(1, 2));
}

// Group 1: the amount goes to the debit side and the credit is 0.
void earnings(const QString &serial, std::initializer_list<Amount> amounts)
{
    for (const Amount &a : amounts)
        line(serial, a.head, 1, a.order, a.dr, 0);
}

// Group 2: the Amount's dr field is posted as the credit, so deductions are listed in the same
// form as earnings.
void deductions(const QString &serial, std::initializer_list<Amount> amounts)
{
    for (const Amount &a : amounts)
        line(serial, a.head, 2, a.order, 0, a.dr);
}

// Group 3 items keep both sides as given, so one list can mix debit and credit entries.
void items(const QString &serial, std::initializer_list<Amount> amounts)
{
    for (const Amount &a : amounts)
        line(serial, a.head, 3, a.order, a.dr, a.cr);
}

// Per-code exceptions give E0002 designation DES2 and the only ESI number, and leave E0003 with no
// bank account set, so the slips get distinct and missing identity cells.
void addStaff(const Staff &s)
{
    slipdata::Employee e;
    e.serial = QString::fromLatin1(s.serial);
    e.code = QString::fromLatin1(s.code);
    e.name = QString::fromLatin1(s.name);
    e.comp = QString::fromLatin1(s.comp);
    e.unit = QString::fromLatin1(s.presentUnit);
    e.type = QString::fromLatin1(s.type);
    e.disable = s.disable;
    slipdata::addEmployee(e);
    slipdata::Snapshot snap;
    snap.serial = e.serial;
    snap.code = e.code;
    snap.comp = e.comp;
    snap.unit = QString::fromLatin1(s.snapshotUnit);
    snap.type = e.type;
    snap.dept = QString::fromLatin1(s.dept);
    snap.desig = e.code == QLatin1String("E0002") ? QStringLiteral("DES2") : QStringLiteral("DES1");
    snap.pf = QStringLiteral("KR/TVM/") + e.code;
    if (e.code != QLatin1String("E0003"))
        snap.bank = QStringLiteral("SB-10") + e.code.right(2);
    snap.esi = e.code == QLatin1String("E0002") ? QStringLiteral("ESI-77") : QString();
    slipdata::addSnapshot(snap, kFrom, kTo);
}

} // namespace

// Searches kStaff, then kNinth; any other serial yields an empty QString.
QString codeOf(const QString &serial)
{
    for (const Staff &s : kStaff) {
        if (serial == QLatin1String(s.serial))
            return QString::fromLatin1(s.code);
    }
    return serial == QLatin1String(kNinth.serial) ? QString::fromLatin1(kNinth.code) : QString();
}

// Inserts the masters and the extra head OTH0000000050 for QM (flag 0, visible 1) before any staff
// or line is added.
void seed()
{
    slipdata::addMasters();
    platform::Db::shared().exec(QStringLiteral(
        "insert into hr0910.hr_otherallowance (comp_code,allowance_code,allowance_name,"
        "allowance_flag,allowance_visible) values ('QM','OTH0000000050','HONORARIUM',0,1)"));
    for (const Staff &s : kStaff)
        addStaff(s);
    const QString e1 = QStringLiteral("EQMTVM0000001");
    const QString e2 = QStringLiteral("EQMTVM0000002");
    const QString e3 = QStringLiteral("EQMTVM0000003");
    earnings(e1, {{"OTH0000000001", 1, 18000}, {"OTH0000000017", 2, 4500.5},
                  {"OTH0000000019", 3, 1800.25}});
    deductions(e1, {{"OTH0000000014", 7, 1800}, {"OTH0000000022", 8, 170.75}});
    items(e1, {{"OTH0000000016", 3, 500, 0}, {"OTH0000000031", 5, 0, 610},
               {"OTH0000000032", 6, 0, 1800}});
    line(e1, "OTH0000000050", 1, 9, 999, 0); // a remuneration head: not on the pay slip
    // Same head as E0001's first earning but dated March, outside kFrom to kTo, so only the period
    // tells it apart from the April 18000.
    slipdata::addLine(e1, QStringLiteral("E0001"), QDate(2026, 3, 1), QDate(2026, 3, 31),
                      QStringLiteral("OTH0000000001"), 1, 1, 17000, 0);
    earnings(e2, {{"OTH0000000002", 1, 12000.5}});
    deductions(e2, {{"OTH0000000014", 7, 1440}, {"OTH0000000022", 8, 90.25},
                    {"OTH0000000011", 9, 20}, {"OTH0000000018", 10, 310.75}});
    // Two separate lines of OTH0000000032 (1440 and 60), not one summed line.
    items(e2, {{"OTH0000000015", 4, 250.25, 0}, {"OTH0000000032", 6, 0, 1440},
               {"OTH0000000032", 6, 0, 60}});
    earnings(e3, {{"OTH0000000001", 1, 9000}, {"OTH0000000017", 2, 2250}});
    deductions(e3, {{"OTH0000000022", 8, 84.5}});
    // E0004 to E0008 each get the same 5000 earning and 37.5 deduction, so their slips differ only
    // in identity.
    for (const char *serial : {"EQMTVM0000004", "EQMTVM0000005", "EQMTVM0000006",
                               "EQNTVM0000007", "EQMTVM0000008"}) {
        earnings(QString::fromLatin1(serial), {{"OTH0000000001", 1, 5000}});
        deductions(QString::fromLatin1(serial), {{"OTH0000000022", 8, 37.5}});
    }
    // E0007 alone gets a second earning of 1250.
    earnings(QStringLiteral("EQNTVM0000007"), {{"OTH0000000017", 2, 1250}});
}

// The update sets allowance_visible to the comparison result: 0 for OTH0000000019 and 1 for every
// other head, including OTH0000000050. E0009 then nets 1000.5 + 250.25 - 119.25 = 1131.50.
void seedRemuneration()
{
    seed();
    platform::Db::shared().exec(QStringLiteral(
        "update hr0910.hr_otherallowance set allowance_visible=(allowance_code<>'OTH0000000019')"));
    addStaff(kNinth);
    const QString e9 = QString::fromLatin1(kNinth.serial);
    earnings(e9, {{"OTH0000000002", 1, 1000.5}, {"OTH0000000050", 9, 250.25}});
    deductions(e9, {{"OTH0000000022", 8, 119.25}});
}

} // namespace sampleperiod
