/*
 * Fills the database with a made-up organisation for the bench programs. It writes masters, rate
 * tables and phone bills, then employees, each with standing items and, month by month,
 * attendance, leave, dated items, overtime, night allowance and phone shares. Builder draws every
 * choice from one Rng seeded with the options' seed, so adding, removing or reordering a draw
 * shifts every value after it. The organisation rows go in one transaction, employees in chunks of
 * 500, and markers and counters last. Every code number comes from take(), and writeCounters then
 * moves the stored counters past the numbers used.
 */
#include "companygenerator.h"

#include "rng.h"
#include "rowwriter.h"

#include "dbstate/schemastate.h"

#include <QDateTime>
#include <QHash>
#include <QMap>

#include <array>
#include <cmath>
#include <set>

namespace bench {

namespace {

using platform::Db;

// The six unit shares add up to 100, the total pickWeighted rolls against.
struct UnitDef
{
    const char *code;
    const char *name;
    int share; // percent of the employees posted there
};

// TVM is the head office: masters are created there and carry it in their codes.
constexpr std::array<UnitDef, 6> kUnits{{
    {"TVM", "HEAD OFFICE", 30},
    {"CRP", "CITY PRESS", 15},
    {"NRT", "NORTH UNIT", 15},
    {"CEN", "CENTRAL UNIT", 20},
    {"MID", "MIDLAND UNIT", 10},
    {"CST", "COASTAL UNIT", 10},
}};

// The shares 55, 25 and 20 add up to 100; pickWeighted draws each employee's company from them.
struct CompanyDef
{
    const char *code;
    const char *name;
    int share;
};

// The three companies the run tells apart: QM (wage board), QN (plain) and QVR
// (general rules).
constexpr std::array<CompanyDef, 3> kCompanies{{
    {"QM", "QM PUBLICATIONS LTD", 55},
    {"QN", "QN NEWS SERVICE", 25},
    {"QVR", "QVR PRINTERS", 20},
}};

// Employee type codes with shares that add up to 100. kScalePaid, kVoucherPaid and "EMPT000000004"
// are the types the generator treats apart.
struct TypeDef
{
    const char *code;
    int share;
};

const QString kScalePaid = QStringLiteral("EMPT000000001");
const QString kVoucherPaid = QStringLiteral("EMPT000000002");

constexpr std::array<TypeDef, 5> kTypes{{
    {"EMPT000000001", 55},
    {"EMPT000000002", 5},
    {"EMPT000000003", 15},
    {"EMPT000000004", 10},
    {"EMPT000000005", 15},
}};

// Pay heads of the standing, company-wide and dated items.
const QString kLeaveSurrender = QStringLiteral("OTH0000000005");
const QString kConveyance = QStringLiteral("OTH0000000006");
const QString kWelfareFund = QStringLiteral("OTH0000000011");
const QString kNightAllowance = QStringLiteral("OTH0000000012");
const QString kTravel = QStringLiteral("OTH0000000023");
const QString kArrears = QStringLiteral("OTH0000000026");
const QString kLabourWelfare = QStringLiteral("OTH0000000029");
const QString kReimbursement = QStringLiteral("OTH0000000039");
const QString kIncentive = QStringLiteral("OTH0000000044");
const QString kBonus = QStringLiteral("OTH0000000041");
const QString kLoan = QStringLiteral("OTH0000000049");
const QString kSociety = QStringLiteral("OTH0000000050");
const QString kInsurance = QStringLiteral("OTH0000000051");
const QString kFestivalAdvance = QStringLiteral("OTH0000000052");
const QString kVoucherPayment = QStringLiteral("OTH0000000053");
const QString kWashing = QStringLiteral("OTH0000000054");
const QString kNextPayHead = QStringLiteral("OTH0000000055");

// `code` refers to one of the QString constants above. Those are defined earlier in this file, so
// they are initialised before kExtraPayHeads. flag, sys and visible go to allowance_flag,
// allowance_sys_flag and allowance_visible.
struct PayHeadDef
{
    const QString &code;
    const char *name;
    int flag;
    int sys;
    int visible;
    const char *shortName;
};

// The seed holds only the heads the code tests by value; a real organisation also
// has its own recoveries, a voucher head and a few allowances.
const std::array<PayHeadDef, 6> kExtraPayHeads{{
    {kLoan, "LOAN RECOVERY", 1, 0, 0, "LOAN"},
    {kSociety, "SOCIETY SUBSCRIPTION", 1, 0, 0, "SOCIETY"},
    {kInsurance, "INSURANCE PREMIUM", 1, 0, 0, "INSURANCE"},
    {kFestivalAdvance, "FESTIVAL ADVANCE", 1, 0, 0, "FEST ADV"},
    {kVoucherPayment, "VOUCHER PAYMENT", 0, 1, 1, "VOUCHER"},
    {kWashing, "WASHING ALLOWANCE", 0, 0, 0, "WASHING"},
}};

// Names are picked by index with between(0, size - 1). Changing a list's length changes which
// entries later picks land on.
const QStringList kFirstNames = {
    QStringLiteral("ANIL"),   QStringLiteral("BINDU"),    QStringLiteral("CHANDRAN"),
    QStringLiteral("DEEPA"),  QStringLiteral("GEETHA"),   QStringLiteral("HARI"),
    QStringLiteral("JAYAN"),  QStringLiteral("LATHA"),    QStringLiteral("MANOJ"),
    QStringLiteral("NISHA"),  QStringLiteral("PRAKASH"),  QStringLiteral("RADHA"),
    QStringLiteral("SURESH"), QStringLiteral("USHA"),     QStringLiteral("VINOD"),
    QStringLiteral("ASHA"),   QStringLiteral("BIJU"),     QStringLiteral("REMA"),
    QStringLiteral("SAJAN"),  QStringLiteral("SHEEJA"),   QStringLiteral("THOMAS"),
    QStringLiteral("MINI"),   QStringLiteral("RAJESH"),   QStringLiteral("SOBHA"),
    QStringLiteral("GOPAN"),  QStringLiteral("KAVYA"),    QStringLiteral("ARUN"),
    QStringLiteral("DIVYA"),  QStringLiteral("SANTHOSH"), QStringLiteral("LEENA"),
};
const QStringList kLastNames = {
    QStringLiteral("KUMAR"),  QStringLiteral("NAIR"),     QStringLiteral("MENON"),
    QStringLiteral("PILLAI"), QStringLiteral("VARGHESE"), QStringLiteral("JOSEPH"),
    QStringLiteral("MATHEW"), QStringLiteral("DAS"),      QStringLiteral("RAJ"),
    QStringLiteral("KURIAN"), QStringLiteral("GEORGE"),   QStringLiteral("PRASAD"),
    QStringLiteral("DEVI"),   QStringLiteral("BABU"),     QStringLiteral("KRISHNAN"),
};
const QStringList kDepartments = {
    QStringLiteral("EDITORIAL"), QStringLiteral("ADVERTISEMENT"), QStringLiteral("CIRCULATION"),
    QStringLiteral("ACCOUNTS"),  QStringLiteral("PERSONNEL"),     QStringLiteral("PRESS"),
    QStringLiteral("DESPATCH"),  QStringLiteral("SYSTEMS"),
};
const QStringList kDesignations = {
    QStringLiteral("SUB EDITOR"),  QStringLiteral("REPORTER"),   QStringLiteral("CLERK"),
    QStringLiteral("ACCOUNTANT"),  QStringLiteral("OFFICER"),    QStringLiteral("MANAGER"),
    QStringLiteral("MACHINE MAN"), QStringLiteral("HELPER"),     QStringLiteral("DRIVER"),
    QStringLiteral("SUPERVISOR"),  QStringLiteral("PROGRAMMER"), QStringLiteral("PEON"),
};
const QStringList kBloodGroups = {
    QStringLiteral("A+"),  QStringLiteral("A-"), QStringLiteral("B+"), QStringLiteral("B-"),
    QStringLiteral("AB+"), QStringLiteral("O+"), QStringLiteral("O-"),
};

// One salary scale. A general scale of QVR fills bp and inc; a wage-board scale of QM or QN fills
// low and max. makeEmployee draws the basic from whichever form the company uses.
struct Scale
{
    QString comp;
    QString code;
    std::array<double, 5> bp{};  // stage starts of a general scale
    std::array<double, 4> inc{}; // stage increments
    double low = 0;              // lowest basic of a wage-board scale
    double max = 0;              // scale_max of a wage-board scale, 0 = no cap
};

// Everything about one employee as makeEmployee draws it. writeEmployee writes it out, and the
// monthly writers read it again.
struct Employee
{
    QString entryUnit;
    QString comp;
    QString unit;
    QString slno;
    QString name;
    QString codeChar;
    QString code;
    QString displayCode;
    QString dept;
    QString desig;
    QString bloodGroup;
    QString classCode;
    QString salCode;
    QString worktime;
    QString cat;
    QString group;
    QString type;
    QString product;
    QString pan;
    QString pf;
    QString esi;
    QString bank;
    QString mobile;
    QString father;
    QDate scaleDate;
    QDate doj;
    QDate dob;
    QDate doe;
    // Stays -1 only until makeEmployee draws 0 or 1.
    int gender = -1;
    int mStatus = -1;
    int offDay = 1; // DAYOFWEEK numbering: 1 Sunday ... 7 Saturday
    int disable = 0;
    int addPfFlag = 0;
    int pension = 0;
    int pfFlag = 0;
    int esiFlag = 0;
    int emprEsiFlag = 0;
    int welFund = 0;
    int lwFund = 0;
    int esslNo = 0;
    double addPfRate = 0;
    double pfLimit = 0;
    double da = 0;
    double basic = 0;
    double perf = 0;
    double interim = 0;
    double oldBp = 0;
    double pfBasic = 0;
    double casualLeave = 0;
    double earnedLeave = 0;
    bool companyPhone = false;
};

// One day of an employee's month: the marks to write.
struct DayMarks
{
    QString type;      // '' present, else a leave or attendance code
    QString leaveCode; // the leave entry that wrote it
    QString comp;      // company of the mark when it is not the employee's
    // These go to emp_cancel_flag and emp_sys_flag of the mark row. A plain working day writes 0
    // for both on its station row.
    int cancelled = 0;
    int sysFlag = 0;
    bool alsoPresent = false; // a half day: the station row of the other half
};

int dayOfWeek(const QDate &d)
{
    // Maps Qt's Monday-first numbering to Sunday-first. Monday 1 becomes 2, Saturday 6 becomes 7,
    // and Sunday 7 becomes 7 % 7 + 1 = 1, as offDay expects.
    return d.dayOfWeek() % 7 + 1; // Qt: 1 Monday ... 7 Sunday
}

QString padded(int number, int width)
{
    // Pads on the left with zeros. A number with more digits than `width` is returned whole, not
    // cut.
    return QString::number(number).rightJustified(width, QLatin1Char('0'));
}

// A serial of the "E"/"A"/"D"/"N"/"O" counters: prefix, company and unit, then the
// number, 13 characters in all.
QString serial(const QString &prefix, const QString &comp, const QString &unit, int number)
{
    // The number gets whatever width is left of 13. "E" + "QM" + "TVM" is six characters, so
    // number 12 becomes "EQMTVM0000012"; with "QVR" only six digits remain.
    const QString head = prefix + comp + unit;
    return head + padded(number, 13 - int(head.size()));
}

QString auditDate(const QDate &d)
{
    // Slashed text for most created_date columns. isoDate gives the dashed form that the employee
    // and marker rows use instead.
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

QString isoDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Holds the state of one generation: the months, the counters taken so far, the codes of the
// masters written, and a RowWriter per employee-level table. run() fixes the order. The masters
// must exist before makeEmployee, which picks from m_depts, m_desigs, m_scales, m_classes,
// m_groups, m_shifts and m_products.
class Builder
{
public:
    Builder(Db &db, const GeneratorOptions &options);
    GeneratorSummary run();

private:
    void clearTables();
    void writeOrganisation();
    void writeMasters();
    void writeRateTables();
    void writeBills();
    void writeMarkers();
    void writeCounters();

    Employee makeEmployee(int index);
    void writeEmployee(const Employee &e);
    void writeStandingItems(const Employee &e);
    void writeMonth(const Employee &e, const Period &month);
    int writeAttendance(const Employee &e, const Period &month);
    QString writeLeave(const Employee &e, const QString &type, const QDate &from, const QDate &to,
                       int cancelled);
    void writeDatedItems(const Employee &e, const Period &month);
    void writeOvertime(const Employee &e, const Period &month);
    void writeNightAllowance(const Employee &e, const Period &month, int daysWorked);
    void writeListDay(const Employee &e);
    void writePhoneShares(const Employee &e, const Period &month);

    QDate endDate(const QDate &periodFirst);
    QDate dayIn(const Period &month);
    // An id missing from m_used counts from 0, so its first take gives 1 and each later take the
    // next number.
    int take(const QString &counterId) { return ++m_used[counterId]; }
    QString pickWeighted(const QStringList &codes, const QList<int> &shares);
    void flushAll();

    Db &m_db;
    GeneratorOptions m_options;
    Rng m_rng;
    std::vector<Period> m_months; // history months first, the benchmark month last
    QString m_created;            // audit date of the masters
    QHash<QString, int> m_used;   // numbers taken per counter
    // The last employee code given per company. Codes count 1, 2, 3 within each company, not
    // across companies.
    QHash<QString, int> m_codeNumbers;
    // Collects days across every month of one employee. writeListDay reads it and empties it, so
    // writeListDay must follow the employee's months.
    std::set<QDate> m_overtimeDays; // the days worked of the employee's overtime entries

    QStringList m_unitCodes;
    QList<int> m_unitShares;
    QStringList m_compCodes;
    QList<int> m_compShares;
    QStringList m_typeCodes;
    QList<int> m_typeShares;
    // Master codes per company code, filled by writeMasters and writeRateTables and read when
    // employees are drawn.
    QMap<QString, QStringList> m_depts;
    QMap<QString, QStringList> m_desigs;
    QMap<QString, std::vector<Scale>> m_scales;
    // Overtime ceiling per department code. It is written to hr_ot_settings and copied into
    // emp_max_hours of every overtime row of that department.
    QHash<QString, double> m_otCeiling;
    QStringList m_classes;
    QStringList m_groups;
    QStringList m_shifts;
    QStringList m_products;

    // One writer per table that gets rows per employee. run() and flushAll each list all of them,
    // so a new writer must be added to both lists.
    RowWriter m_employees;
    RowWriter m_empDet;
    RowWriter m_otherAdditions;
    RowWriter m_otherDeductions;
    RowWriter m_attendance;
    RowWriter m_leave;
    RowWriter m_salAdditions;
    RowWriter m_salDeductions;
    RowWriter m_overtime;
    RowWriter m_night;
    RowWriter m_bonus;
    RowWriter m_telShares;
    RowWriter m_telNumbers;
    // Row counts per table or group of tables, in the order written; run() hands them back as the
    // summary's tables.
    std::vector<std::pair<QString, qint64>> m_written;
};

// Each column list fixes the order of the values every add() on that writer passes.
Builder::Builder(Db &db, const GeneratorOptions &options)
    : m_db(db)
    , m_options(options)
    , m_rng(options.seed)
    , m_employees(db, QStringLiteral("hr0910.hr_employee"),
                  QStringLiteral("unit_code, comp_code, emp_slno, emp_name, emp_code_char, "
                                 "emp_code, emp_dept_code, emp_desig_code, emp_gender, "
                                 "emp_blood_group, emp_class_code, emp_sal_code, emp_scale_date, "
                                 "emp_worktime_code, emp_cat_code, emp_group_code, emp_doj, "
                                 "emp_dob, emp_address, emp_address2, emp_address3, emp_pin, "
                                 "emp_mobile, emp_type, emp_m_status, emp_unit_code, emp_flag, "
                                 "emp_disable, emp_product_code, emp_father_name, emp_pan, "
                                 "emp_pf, emp_esi, emp_bank, emp_add_pf_flag, emp_add_pf_rate, "
                                 "emp_pension, emp_pf_flag, emp_pf_limit, emp_esi_flag, "
                                 "emp_empr_esi_flag, emp_da, emp_basic, "
                                 "emp_performance_allowance, emp_interim_relief, emp_off_day, "
                                 "emp_off_status_date, emp_wel_fund, emp_lw_fund, created_by, "
                                 "created_date, created_time, emp_casual_leave, "
                                 "emp_earned_leave, emp_doe, emp_card_no, emp_essl_no, "
                                 "emp_old_bp, emp_pf_basic"))
    , m_empDet(db, QStringLiteral("hr0910.hr_emp_det"), QStringLiteral("emp_slno"))
    , m_otherAdditions(db, QStringLiteral("hr0910.hr_emp_otheradditions"),
                       QStringLiteral("unit_code, comp_code, emp_slno, emp_add_code, emp_add_amt, "
                                      "emp_end_date, emp_add_slno"))
    , m_otherDeductions(db, QStringLiteral("hr0910.hr_emp_otherdeductions"),
                        QStringLiteral("unit_code, comp_code, emp_slno, emp_ded_code, emp_ded_amt, "
                                       "emp_end_date, emp_ded_slno"))
    , m_attendance(db, QStringLiteral("hr0910.hr_attendance"),
                   QStringLiteral(
                       "unit_code, comp_code, emp_slno, emp_code, emp_date, emp_in_time, "
                       "emp_out_time, emp_att_type, emp_leave_code, emp_sys_flag, emp_cancel_flag"))
    , m_leave(db, QStringLiteral("hr0910.hr_leave"),
              QStringLiteral("unit_code, comp_code, leave_code, leave_entry_date, leave_emp_code, "
                             "leave_emp_slno, leave_type, leave_from, leave_to, leave_cancel_flag, "
                             "created_by, created_date, created_time"))
    , m_salAdditions(
          db, QStringLiteral("hr0910.hr_sal_additions"),
          QStringLiteral("unit_code, comp_code, sal_add_slno, sal_add_date, sal_add_emp_slno, "
                         "sal_add_emp_code, sal_add_code, sal_add_amount, sal_add_remarks, "
                         "created_by, created_date, created_time"))
    , m_salDeductions(
          db, QStringLiteral("hr0910.hr_sal_deductions"),
          QStringLiteral("unit_code, comp_code, sal_ded_slno, sal_ded_date, sal_ded_emp_slno, "
                         "sal_ded_emp_code, sal_ded_code, sal_ded_remarks, sal_ded_amount, "
                         "created_by, created_date, created_time"))
    , m_overtime(db, QStringLiteral("hr0910.hr_emp_overtime"),
                 QStringLiteral("unit_code, comp_code, emp_ot_slno, emp_slno, emp_code, emp_date, "
                                "emp_ot_date, emp_time_from, emp_time_to, emp_hours, "
                                "emp_max_hours, created_by, created_date, created_time"))
    , m_night(db, QStringLiteral("hr0910.hr_night_allowance"),
              QStringLiteral(
                  "unit_code, comp_code, ns_slno, ns_entry_date, ns_emp_code, ns_emp_slno, "
                  "ns_days, ns_days_worked, cancel_flag, created_by, created_date, created_time"))
    , m_bonus(db, QStringLiteral("hr0910.hr_emp_bonus"),
              QStringLiteral("bonus_code, unit_code, comp_code, emp_slno, emp_code, emp_date, "
                             "emp_allowance_code, emp_bonus, created_by, created_date, "
                             "created_time"))
    , m_telShares(db, QStringLiteral("accs_21_22.acc_tel_exp_trans"),
                  QStringLiteral("trans_bill_no, trans_sub_code, trans_deduct_amt"))
    , m_telNumbers(
          db, QStringLiteral("tarvelo.acc_telnomaster"),
          QStringLiteral(
              "tel_no, tel_sub_code, tel_provider_code, tel_service_code, tel_status, tel_flag"))
{
    // Builds historyMonths whole months before the benchmark period, oldest first, then the period
    // itself. With 2 history months and a period starting in month M, the months are M-2, M-1 and
    // M.
    for (int h = m_options.historyMonths; h >= 1; --h) {
        const QDate first = m_options.period.first.addMonths(-h);
        m_months.push_back(Period{first, first.addMonths(1).addDays(-1)});
    }
    m_months.push_back(m_options.period);
    // Masters are dated a month before the oldest month, so they predate every dated row.
    m_created = auditDate(m_months.front().first.addMonths(-1));

    // Parallel code and share lists, in table order, as pickWeighted takes them.
    for (const UnitDef &u : kUnits) {
        m_unitCodes << QString::fromLatin1(u.code);
        m_unitShares << u.share;
    }
    for (const CompanyDef &c : kCompanies) {
        m_compCodes << QString::fromLatin1(c.code);
        m_compShares << c.share;
    }
    for (const TypeDef &t : kTypes) {
        m_typeCodes << QString::fromLatin1(t.code);
        m_typeShares << t.share;
    }
}

GeneratorSummary Builder::run()
{
    clearTables();
    writeOrganisation();

    // Employees go in chunks, each in one transaction with all its rows.
    constexpr int kChunk = 500;
    GeneratorSummary summary;
    // With 1200 employees, the chunks are 0-499, 500-999 and 1000-1199. Each chunk's rows are
    // flushed and committed together, so no transaction holds more than 500 employees' rows.
    for (qint64 start = 0; start < m_options.employees; start += kChunk) {
        platform::Transaction tx(m_db);
        const qint64 end = std::min<qint64>(start + kChunk, m_options.employees);
        for (qint64 i = start; i < end; ++i) {
            // The index feeds the PF, bank and card numbers, so those stay distinct across chunks.
            const Employee e = makeEmployee(int(i));
            writeEmployee(e);
            writeStandingItems(e);
            // Disabled employees still pass through writeMonth, which returns at once, and through
            // writeListDay.
            for (const Period &month : m_months)
                writeMonth(e, month);
            writeListDay(e);
            ++summary.employees;
            if (e.disable == 0)
                ++summary.activeEmployees;
        }
        flushAll();
        tx.commit();
    }

    // Markers and counters come after the last chunk, once every take is done, in a transaction of
    // their own.
    platform::Transaction tx(m_db);
    writeMarkers();
    writeCounters();
    tx.commit();

    // These counts follow the entries that writeMasters, writeRateTables, writeBills, writeMarkers
    // and writeCounters already appended.
    for (RowWriter *w :
         {&m_employees, &m_empDet, &m_otherAdditions, &m_otherDeductions, &m_attendance, &m_leave,
          &m_salAdditions, &m_salDeductions, &m_overtime, &m_night, &m_bonus, &m_telNumbers,
          &m_telShares})
        m_written.emplace_back(w->table(), w->rows());
    summary.tables = m_written;
    return summary;
}

void Builder::flushAll()
{
    // run calls this before each chunk's commit, so the buffered rows are written inside that
    // chunk's transaction.
    for (RowWriter *w :
         {&m_employees, &m_empDet, &m_otherAdditions, &m_otherDeductions, &m_attendance, &m_leave,
          &m_salAdditions, &m_salDeductions, &m_overtime, &m_night, &m_bonus, &m_telNumbers,
          &m_telShares})
        w->flush();
}

void Builder::clearTables()
{
    // Everything the generator fills, and what hangs on the employees it replaces: the tables
    // of an organisation's own rows.
    for (const QString &t : dbstate::organisationTables())
        m_db.exec(QStringLiteral("TRUNCATE TABLE ") + t);

    // Deletes the extra pay heads by code, with one placeholder per head. The other pay heads
    // stay, and writeMasters can insert these again without duplicates.
    QStringList marks;
    QVariantList codes;
    for (const PayHeadDef &h : kExtraPayHeads) {
        marks << QStringLiteral("?");
        codes << h.code;
    }
    m_db.exec(QStringLiteral("DELETE FROM hr0910.hr_otherallowance WHERE allowance_code IN (")
                  + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
              codes);
}

void Builder::writeOrganisation()
{
    // Masters, rate tables and bills share one transaction, before any employee, because the
    // employees draw from the codes these write.
    platform::Transaction tx(m_db);
    writeMasters();
    writeRateTables();
    writeBills();
    tx.commit();
}

void Builder::writeMasters()
{
    const QString time = QStringLiteral("10:00:00");
    RowWriter units(m_db, QStringLiteral("tarvelo.unitmaster"),
                    QStringLiteral("unit_code, unit_name, unit_priority, unit_app_acc"));
    for (int i = 0; i < int(kUnits.size()); ++i)
        units.add({m_unitCodes[i], QString::fromLatin1(kUnits[size_t(i)].name), i + 1, 0});
    units.flush();

    RowWriter companies(m_db, QStringLiteral("tarvelo.acc_companymaster"),
                        QStringLiteral("comp_code, comp_name, comp_priority, comp_disable"));
    for (int i = 0; i < int(kCompanies.size()); ++i)
        companies.add({m_compCodes[i], QString::fromLatin1(kCompanies[size_t(i)].name), i + 1, 0});
    // A company that is no longer offered, as every old organisation has one.
    companies.add({QStringLiteral("QX"), QStringLiteral("QX SUPPLEMENTS (CLOSED)"), 9, 1});
    companies.flush();

    RowWriter products(
        m_db, QStringLiteral("tarvelo.productmaster"),
        QStringLiteral("product_code, product_name, product_app_hr, product_priority"));
    const QList<std::pair<QString, QString>> productList = {
        {QStringLiteral("DLY"), QStringLiteral("DAILY")},
        {QStringLiteral("EVE"), QStringLiteral("EVENING DAILY")},
        {QStringLiteral("WKLY"), QStringLiteral("WEEKLY")},
        {QStringLiteral("MAG"), QStringLiteral("MONTHLY MAGAZINE")},
    };
    // Product codes are kept for makeEmployee; priorities run from 1 to 4 in list order.
    for (int i = 0; i < int(productList.size()); ++i) {
        products.add({productList[i].first, productList[i].second, 1, i + 1});
        m_products << productList[i].first;
    }
    products.flush();

    // The code-and-name masters share one layout.
    auto masterWriter = [&](const QString &table, const QString &codeColumn,
                            const QString &nameColumn) {
        // A writer for a table laid out as unit, company, the named code and name columns, and
        // three audit columns.
        return RowWriter(m_db, table,
                         QStringLiteral("unit_code, comp_code, %1, %2, created_by, created_date, "
                                        "created_time")
                             .arg(codeColumn, nameColumn));
    };

    RowWriter depts = masterWriter(QStringLiteral("hr0910.hr_department"),
                                   QStringLiteral("dept_code"), QStringLiteral("dept_name"));
    RowWriter desigs = masterWriter(QStringLiteral("hr0910.hr_designation"),
                                    QStringLiteral("desig_code"), QStringLiteral("desig_name"));
    // Departments and designations are numbered per company at TVM. The first QM department is
    // "DPTQMTVM0001", and QN starts again at 0001 because its counter id differs.
    for (const QString &comp : m_compCodes) {
        for (const QString &name : kDepartments) {
            const QString code = QStringLiteral("DPT") + comp + QStringLiteral("TVM")
                + padded(take(QStringLiteral("DPT_") + comp + QStringLiteral("_TVM")), 4);
            depts.add({QStringLiteral("TVM"), comp, code, name, 1, m_created, time});
            m_depts[comp] << code;
            // Each department gets its own ceiling from between(30, 60), drawn here in department
            // order.
            m_otCeiling[code] = double(m_rng.between(30, 60));
        }
        for (const QString &name : kDesignations) {
            const QString code = QStringLiteral("DES") + comp + QStringLiteral("TVM")
                + padded(take(QStringLiteral("DES_") + comp + QStringLiteral("_TVM")), 4);
            desigs.add({QStringLiteral("TVM"), comp, code, name, 1, m_created, time});
            m_desigs[comp] << code;
        }
    }
    depts.flush();
    desigs.flush();

    RowWriter classes = masterWriter(QStringLiteral("hr0910.hr_class"),
                                     QStringLiteral("class_code"), QStringLiteral("class_name"));
    // Classes, groups and blood groups are written once, under TVM and QM, each numbered by its
    // own counter; the classes become "CLS0001" to "CLS0004".
    for (const QString &name : {QStringLiteral("CLASS I"), QStringLiteral("CLASS II"),
                                QStringLiteral("CLASS III"), QStringLiteral("CLASS IV")}) {
        const QString code = QStringLiteral("CLS") + padded(take(QStringLiteral("CLS_TVM")), 4);
        classes.add({QStringLiteral("TVM"), QStringLiteral("QM"), code, name, 1, m_created, time});
        m_classes << code;
    }
    classes.flush();

    RowWriter groups = masterWriter(QStringLiteral("hr0910.hr_emp_group"),
                                    QStringLiteral("group_code"), QStringLiteral("group_name"));
    for (const QString &name : {QStringLiteral("STAFF"), QStringLiteral("WORKMEN"),
                                QStringLiteral("MANAGEMENT"), QStringLiteral("CONTRACT STAFF")}) {
        const QString code = QStringLiteral("EGRP") + padded(take(QStringLiteral("EGRP_NO")), 4);
        groups.add({QStringLiteral("TVM"), QStringLiteral("QM"), code, name, 1, m_created, time});
        m_groups << code;
    }
    groups.flush();

    RowWriter blood = masterWriter(QStringLiteral("hr0910.hr_bloodgroup"),
                                   QStringLiteral("group_code"), QStringLiteral("group_name"));
    for (const QString &name : kBloodGroups) {
        const QString code = QStringLiteral("BLD") + padded(take(QStringLiteral("BLD_TVM")), 4);
        blood.add({QStringLiteral("TVM"), QStringLiteral("QM"), code, name, 1, m_created, time});
    }
    blood.flush();

    RowWriter shifts(
        m_db, QStringLiteral("hr0910.hr_shift"),
        QStringLiteral("unit_code, shift_code, shift_name, shift_work_hours, shift_start_time, "
                       "shift_end_time, created_by, created_date, created_time"));
    // The order matters: makeEmployee and writeNightAllowance read m_shifts by index, and index 1
    // is the night shift.
    const QList<QStringList> shiftList = {
        {QStringLiteral("GENERAL"), QStringLiteral("09:30:00 AM"), QStringLiteral("05:30:00 PM")},
        {QStringLiteral("NIGHT"), QStringLiteral("10:00:00 PM"), QStringLiteral("06:00:00 AM")},
        {QStringLiteral("MORNING"), QStringLiteral("06:00:00 AM"), QStringLiteral("02:00:00 PM")},
    };
    for (const QStringList &s : shiftList) {
        const QString code = QStringLiteral("SFT") + padded(take(QStringLiteral("SHIFT_TVM")), 4);
        shifts.add({QStringLiteral("TVM"), code, s[0], 8.0, s[1], s[2], 1, m_created, time});
        m_shifts << code;
    }
    shifts.flush();

    RowWriter otSettings(
        m_db, QStringLiteral("hr0910.hr_ot_settings"),
        QStringLiteral("ot_dept_code, ot_hours, created_by, created_date, created_time"));
    // One row per department of every company, taken from m_otCeiling so the overtime rows carry
    // the same value.
    for (const QString &comp : m_compCodes) {
        for (const QString &dept : m_depts[comp])
            otSettings.add({dept, m_otCeiling[dept], 1, m_created, time});
    }
    otSettings.flush();

    RowWriter heads(
        m_db, QStringLiteral("hr0910.hr_otherallowance"),
        QStringLiteral(
            "unit_code, comp_code, allowance_code, allowance_name, allowance_flag, created_by, "
            "created_date, created_time, allowance_sys_flag, allowance_visible, allowance_pf_flag, "
            "allowance_priority, allowance_short_name"));
    // allowance_priority is the code's last two digits, e.g. 49 for kLoan.
    for (const PayHeadDef &h : kExtraPayHeads) {
        heads.add({QStringLiteral("TVM"), QStringLiteral("QM"), h.code, QString::fromLatin1(h.name),
                   h.flag, 1, m_created, time, h.sys, h.visible, 0, h.code.right(2).toInt(),
                   QString::fromLatin1(h.shortName)});
    }
    heads.flush();
    // One summary entry covers all the masters; their writers are local and already flushed.
    m_written.emplace_back(QStringLiteral("masters (units, companies, codes, pay heads)"),
                           units.rows() + companies.rows() + products.rows() + depts.rows()
                               + desigs.rows() + classes.rows() + groups.rows() + blood.rows()
                               + shifts.rows() + otSettings.rows() + heads.rows());
}

void Builder::writeRateTables()
{
    // Payroll settings: one row per unit and company, the same rates across a company.
    RowWriter settings(
        m_db, QStringLiteral("hr0910.hr_master"),
        QStringLiteral(
            "unit_code, comp_code, master_PF, master_ESI, master_ESI_EMP, master_MA, "
            "master_PF_LIMIT, master_NSA, master_HRA, master_TA, master_HA, master_VP, master_RON, "
            "master_CPI_Last, master_CPI_Current, master_RAI, master_VDA_INC"));
    // Three rows per unit, one per company; within a company the rates are the same at every unit.
    for (const QString &unit : m_unitCodes) {
        settings.add({unit, QStringLiteral("QM"), 12.0, 3.25, 0.75, 300.0, 15000.0, 40.0, 10.0, 5.0,
                      0.0, 0.0, 0.0, 5200.0, 5460.0, 3.0, 0.0});
        settings.add({unit, QStringLiteral("QN"), 12.0, 3.25, 0.75, 0.0, 15000.0, 35.0, 10.0, 5.0,
                      0.0, 0.0, 0.0, 5200.0, 5460.0, 3.0, 0.0});
        settings.add({unit, QStringLiteral("QVR"), 12.0, 3.25, 0.75, 250.0, 6500.0, 30.0, 10.0, 0.0,
                      0.0, 0.0, 0.0, 480.0, 504.0, 3.0, 0.0});
    }
    settings.flush();

    RowWriter slabs(m_db, QStringLiteral("hr0910.hr_da_slabs"),
                    QStringLiteral("comp_code, hr_slab, hr_slab_from, hr_slab_to, hr_per1, "
                                   "hr_per2, hr_bp1"));
    // Four DA slabs per company; each upper bound is 0.01 below the next slab's start.
    for (const QString &comp : m_compCodes) {
        slabs.add({comp, 1, 0.0, 9999.99, 100.0, 0.0, 0.0});
        slabs.add({comp, 2, 10000.0, 19999.99, 90.0, 100.0, 10000.0});
        slabs.add({comp, 3, 20000.0, 39999.99, 80.0, 90.0, 20000.0});
        slabs.add({comp, 4, 40000.0, 9999999.0, 70.0, 80.0, 40000.0});
    }
    slabs.flush();

    // Scales of the general company, kept by the scale window at the head office.
    RowWriter scales(
        m_db, QStringLiteral("hr0910.hr_sal_scale"),
        QStringLiteral("unit_code, comp_code, scale_code, scale_bp1, scale_inc1, scale_bp2, "
                       "scale_inc2, scale_bp3, scale_inc3, scale_bp4, scale_inc4, scale_bp5, "
                       "scale_name, created_by, created_date, created_time"));
    RowWriter cca(m_db, QStringLiteral("hr0910.hr_cca"),
                  QStringLiteral("comp_code, sal_scale_code, sal_unit_code, sal_cca_amt"));
    RowWriter hra(
        m_db, QStringLiteral("hr0910.hr_hra"),
        QStringLiteral("comp_code, sal_scale_code, sal_unit_code, sal_hra_amt, unit_code, value"));
    RowWriter hraOld(m_db, QStringLiteral("hr0910.hr_hra_old"),
                     QStringLiteral("sal_scale_code, sal_unit_code, sal_hra_amt"));
    const QString general = QStringLiteral("QVR");
    // Six QVR scales. Scale s starts at 8000 + 4000·s, and its first increment is 150 + 50·s.
    for (int s = 0; s < 6; ++s) {
        Scale scale;
        scale.comp = general;
        scale.code = QStringLiteral("S") + general + QStringLiteral("TVM")
            + padded(take(QStringLiteral("SAL_QVR_TVM")), 4);
        const double start = 8000.0 + 4000.0 * s;
        const double step = 150.0 + 50.0 * s;
        QStringList figures;
        for (int k = 0; k < 5; ++k) {
            // Each stage starts 8 increments above the previous one. For s = 0: 8000, +150 to
            // 9200, +200 to 10800, +250 to 12800, +300 to 15200. The name becomes "8000 - 150 -
            // 9200 - 200 - 10800 - 250 - 12800 - 300 - 15200".
            scale.bp[size_t(k)]
                = k == 0 ? start : scale.bp[size_t(k - 1)] + 8 * scale.inc[size_t(k - 1)];
            if (k < 4)
                scale.inc[size_t(k)] = step + 50.0 * k;
            figures << QString::number(scale.bp[size_t(k)]);
            if (k < 4)
                figures << QString::number(scale.inc[size_t(k)]);
        }
        scales.add({QStringLiteral("TVM"), general, scale.code, scale.bp[0], scale.inc[0],
                    scale.bp[1], scale.inc[1], scale.bp[2], scale.inc[2], scale.bp[3], scale.inc[3],
                    scale.bp[4], figures.join(QStringLiteral(" - ")), 1, m_created,
                    QStringLiteral("10:00:00")});
        for (const QString &unit : m_unitCodes) {
            const bool head = unit == QStringLiteral("TVM");
            // One scale pays no CCA outside the head office; the top one pays two.
            if (s != 4 || head)
                cca.add({general, scale.code, unit, head ? 400.0 : 250.0});
            if (s == 5 && head)
                cca.add({general, scale.code, unit, 150.0});
            // HRA is 15 percent at the head office and 10 elsewhere, for every QVR scale.
            const double percent = head ? 15.0 : 10.0;
            hra.add({general, scale.code, unit, percent, kSqlNull, kSqlNull});
            // hr_hra_old repeats that percent, except scale index 3 at MID, which gets NULL.
            hraOld.add({scale.code, unit,
                        s == 3 && unit == QStringLiteral("MID") ? kSqlNull : QVariant(percent)});
        }
        m_scales[general].push_back(scale);
    }
    scales.flush();
    cca.flush();
    hraOld.flush();

    // Wage-board scales of QM and QN; the runs of those companies read the HRA and
    // transport percent of the unit and company.
    RowWriter wageBoard(
        m_db, QStringLiteral("hr0910.hr_sal_scale_zaredevod"),
        QStringLiteral("comp_code, scale_code, scale_name, scale_cancel_flag, scale_max"));
    RowWriter transport(m_db, QStringLiteral("hr0910.hr_transallow"),
                        QStringLiteral("unit_code, comp_code, value"));
    for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN")}) {
        // QM gets 8 wage-board scales and QN 6. Their codes are "WB" + company + two digits, e.g.
        // "WBQM01".
        const int count = comp == QStringLiteral("QM") ? 8 : 6;
        for (int s = 0; s < count; ++s) {
            Scale scale;
            scale.comp = comp;
            scale.code = QStringLiteral("WB") + comp + padded(s + 1, 2);
            scale.low = 9000.0 + 5000.0 * s;
            // Scale s has low 9000 + 5000·s and cap 2.2 times low: s = 1 gives low 14000 and cap
            // 30800.
            scale.max = s == 0 ? 0.0 : scale.low * 2.2; // the lowest scale has no cap
            wageBoard.add({comp, scale.code,
                           QStringLiteral("WAGE BOARD %1 GROUP %2").arg(comp).arg(s + 1), 0,
                           scale.max});
            m_scales[comp].push_back(scale);
        }
        for (const QString &unit : m_unitCodes) {
            const bool head = unit == QStringLiteral("TVM");
            // Wage-board HRA rows are keyed by unit and company, with NULL scale and amount, and
            // the percent in `value`.
            hra.add({comp, kSqlNull, kSqlNull, kSqlNull, unit, head ? 12.5 : 10.0});
            transport.add({unit, comp, head ? 6.0 : 5.0});
        }
    }
    wageBoard.flush();
    transport.flush();
    // hra is flushed only now, after both the QVR rows and the wage-board rows went into it.
    hra.flush();

    // Night-allowance tiers per type and class; voucher-paid staff and trainees have
    // none, so their nights are not paid.
    RowWriter tiers(m_db, QStringLiteral("hr0910.hr_night_settings"),
                    QStringLiteral("ns_emp_type, ns_class_code, ns_code, ns_day2, ns_amount"));
    RowWriter flat(m_db, QStringLiteral("hr0910.hr_night_settings_zaredevod"),
                   QStringLiteral("ns_emp_type, ns_code, ns_amount"));
    // Tiers exist for every type except kVoucherPaid and "EMPT000000004", so night rows of those
    // types find no amount.
    for (const QString &type : m_typeCodes) {
        if (type == kVoucherPaid || type == QStringLiteral("EMPT000000004"))
            continue;
        for (int c = 0; c < int(m_classes.size()); ++c) {
            // Class index 0 gets the highest base: c = 0 gives 60, c = 3 gives 30. Tiers "02" and
            // "03" add 15 and 30 to it.
            const double base = 30.0 + 10.0 * (3 - c);
            tiers.add({type, m_classes[c], QStringLiteral("01"), 10.0, base});
            tiers.add({type, m_classes[c], QStringLiteral("02"), 10.0, base + 15.0});
            tiers.add({type, m_classes[c], QStringLiteral("03"), 99.0, base + 30.0});
        }
        flat.add({type, QStringLiteral("01"), type == kScalePaid ? 45.0 : 35.0});
        flat.add({type, QStringLiteral("02"), 60.0});
    }
    tiers.flush();
    flat.flush();

    // Company-wide standing items of the payroll settings.
    RowWriter bulk(m_db, QStringLiteral("hr0910.hr_emp_bulk_update"),
                   QStringLiteral("unit_code, comp_code, emp_allowance_code, emp_dr, emp_cr"));
    // Company-wide standing items, all entered at TVM; emp_dr holds the additions and emp_cr the
    // deductions.
    const QString tvm = QStringLiteral("TVM");
    bulk.add({tvm, QStringLiteral("QM"), kWashing, 100.0, 0.0});
    bulk.add({tvm, QStringLiteral("QM"), kWelfareFund, 0.0, 50.0});
    bulk.add({tvm, QStringLiteral("QM"), kLabourWelfare, 0.0, 20.0});
    bulk.add({tvm, QStringLiteral("QM"), kSociety, 0.0, 100.0});
    bulk.add({tvm, QStringLiteral("QN"), kWelfareFund, 0.0, 40.0});
    bulk.add({tvm, QStringLiteral("QN"), kLabourWelfare, 0.0, 20.0});
    bulk.add({tvm, QStringLiteral("QVR"), kWashing, 75.0, 0.0});
    bulk.add({tvm, QStringLiteral("QVR"), kLabourWelfare, 0.0, 20.0});
    bulk.flush();

    m_written.emplace_back(QStringLiteral("payroll settings and rate tables"),
                           settings.rows() + slabs.rows() + scales.rows() + cca.rows() + hra.rows()
                               + hraOld.rows() + wageBoard.rows() + transport.rows() + tiers.rows()
                               + flat.rows() + bulk.rows());
}

// Phone bills of every month: two per unit within the month (one on its last day)
// and one entered on the first day of the next month, which that month recovers.
void Builder::writeBills()
{
    RowWriter bills(m_db, QStringLiteral("accs_21_22.acc_tel_exp"),
                    QStringLiteral("tel_bill_no, tel_entry_date"));
    for (const Period &month : m_months) {
        for (const QString &unit : m_unitCodes) {
            // The stem is "TB" + unit + yyyyMM, e.g. "TBTVM" and the month. writePhoneShares
            // builds the same stems, so the two must change together.
            const QString stem
                = QStringLiteral("TB") + unit + month.first.toString(QStringLiteral("yyyyMM"));
            bills.add({stem + QLatin1Char('1'), month.first.addDays(9)});
            bills.add({stem + QLatin1Char('2'), month.last});
            // Bill 3 is dated on the first day of the following month.
            bills.add({stem + QLatin1Char('3'), month.last.addDays(1)});
            // Shares of people who are not employees (drivers on contract).
            m_telShares.add({stem + QLatin1Char('1'),
                             QStringLiteral("DRV") + unit + QStringLiteral("01"), 480.0});
        }
    }
    bills.flush();
    m_written.emplace_back(bills.table(), bills.rows());
}

void Builder::writeMarkers()
{
    // The months before the benchmark month were run and closed, so the salary
    // window proposes the benchmark month.
    RowWriter markers(m_db, QStringLiteral("hr0910.hr_finalize"),
                      QStringLiteral("unit_code, comp_code, entry_type, entry_date, entry_period, "
                                     "created_by, created_date, created_time"));
    // m + 1 < size skips the last month, the benchmark month. With 2 history months that is 2
    // months × 3 companies × 4 types = 24 rows.
    for (size_t m = 0; m + 1 < m_months.size(); ++m) {
        const Period &month = m_months[m];
        for (const QString &comp : m_compCodes) {
            for (const QString &type : {QStringLiteral("SAL"), QStringLiteral("ADD"),
                                        QStringLiteral("DED"), QStringLiteral("NA")}) {
                markers.add({QStringLiteral("TVM"), comp, type, month.last, month.text(), 1,
                             isoDate(month.last.addDays(2)), QStringLiteral("11:30:00")});
            }
        }
    }
    markers.flush();
    m_written.emplace_back(markers.table(), markers.rows());
}

void Builder::writeCounters()
{
    // Counters the generator drew from move past the last code used.
    QList<std::pair<QString, QString>> advanced;
    // Gives the number after the last one taken, and 1 for an id never taken, so unused counters
    // also get their first value.
    auto next = [&](const QString &id) { return m_used.value(id) + 1; };
    // Seven counters for each of the 18 company and unit pairs. Each value is the next code in the
    // same form the generator builds.
    for (const QString &comp : m_compCodes) {
        for (const QString &unit : m_unitCodes) {
            const QString key = comp + QLatin1Char('_') + unit;
            advanced.append(
                {QStringLiteral("EMP_") + key,
                 serial(QStringLiteral("E"), comp, unit, next(QStringLiteral("EMP_") + key))});
            advanced.append(
                {QStringLiteral("EMPA_") + key,
                 serial(QStringLiteral("A"), comp, unit, next(QStringLiteral("EMPA_") + key))});
            advanced.append(
                {QStringLiteral("EMPD_") + key,
                 serial(QStringLiteral("D"), comp, unit, next(QStringLiteral("EMPD_") + key))});
            advanced.append(
                {QStringLiteral("NS_") + key,
                 serial(QStringLiteral("N"), comp, unit, next(QStringLiteral("NS_") + key))});
            advanced.append(
                {QStringLiteral("OT_") + key,
                 serial(QStringLiteral("O"), comp, unit, next(QStringLiteral("OT_") + key))});
            // SAL_ uses the scale code's form, with four digits, rather than serial(); its QVR_TVM
            // counter is the one the scales took from.
            advanced.append({QStringLiteral("SAL_") + key,
                             QStringLiteral("S") + comp + unit
                                 + padded(next(QStringLiteral("SAL_") + key), 4)});
            advanced.append(
                {QStringLiteral("EMPB_") + key,
                 serial(QStringLiteral("B"), comp, unit, next(QStringLiteral("EMPB_") + key))});
        }
        // Leave codes are counted per company, not per unit, as writeLeave takes them.
        const QString leave = QStringLiteral("LEAVE_") + comp + QStringLiteral("_SLNO");
        advanced.append({leave, QStringLiteral("LV") + comp + padded(next(leave), 6)});
        const QString dpt = QStringLiteral("DPT_") + comp + QStringLiteral("_TVM");
        advanced.append(
            {dpt, QStringLiteral("DPT") + comp + QStringLiteral("TVM") + padded(next(dpt), 4)});
        const QString des = QStringLiteral("DES_") + comp + QStringLiteral("_TVM");
        advanced.append(
            {des, QStringLiteral("DES") + comp + QStringLiteral("TVM") + padded(next(des), 4)});
    }
    advanced.append({QStringLiteral("CLS_TVM"),
                     QStringLiteral("CLS") + padded(next(QStringLiteral("CLS_TVM")), 4)});
    advanced.append({QStringLiteral("EGRP_NO"),
                     QStringLiteral("EGRP") + padded(next(QStringLiteral("EGRP_NO")), 4)});
    advanced.append({QStringLiteral("BLD_TVM"),
                     QStringLiteral("BLD") + padded(next(QStringLiteral("BLD_TVM")), 4)});
    advanced.append({QStringLiteral("SHIFT_TVM"),
                     QStringLiteral("SFT") + padded(next(QStringLiteral("SHIFT_TVM")), 4)});
    // OTH_CODE becomes kNextPayHead, one past the number of kWashing.
    advanced.append({QStringLiteral("OTH_CODE"), kNextPayHead});

    for (const auto &[id, value] : advanced) {
        // Sets the value whether or not the counter already had a row.
        m_db.exec(QStringLiteral("INSERT INTO hr0910.numbersetup (no_id, no_value) VALUES (?, ?) "
                                 "ON DUPLICATE KEY UPDATE no_value = VALUES(no_value)"),
                  {id, value});
    }
    for (const QString &unit : m_unitCodes) {
        // INSERT IGNORE keeps an existing GRP_ counter of a unit and adds only the missing ones.
        m_db.exec(
            QStringLiteral("INSERT IGNORE INTO tarvelo.numbersetup (no_id, no_value) "
                           "VALUES (?, ?)"),
            {QStringLiteral("GRP_") + unit, QStringLiteral("GRP") + unit + QStringLiteral("001")});
    }
    // Counts the hr0910 counters written; the GRP_ rows are not counted.
    m_written.emplace_back(QStringLiteral("hr0910.numbersetup (set or checked)"),
                           advanced.size());
}

QString Builder::pickWeighted(const QStringList &codes, const QList<int> &shares)
{
    int total = 0;
    for (int s : shares)
        total += s;
    // Subtracts shares in order until the roll is used up. With shares 55, 25, 20, a roll of 60
    // leaves 5 after QM and -20 after QN, so QN is picked. The last code is the fallback if the
    // loop runs out.
    int roll = m_rng.between(1, total);
    for (int i = 0; i < int(codes.size()); ++i) {
        roll -= shares[i];
        if (roll <= 0)
            return codes[i];
    }
    return codes.back();
}

Employee Builder::makeEmployee(int index)
{
    Employee e;
    Rng &r = m_rng;
    // Draws come in a fixed order, and the rows of every later employee depend on it. A new draw
    // belongs where it leaves the earlier ones unchanged, or all later data changes.
    e.comp = pickWeighted(m_compCodes, m_compShares);
    e.unit = pickWeighted(m_unitCodes, m_unitShares);
    // 5% are entered under TVM while posted to another unit; emp_unit_code keeps the posting.
    e.entryUnit = r.chance(0.95) ? e.unit : QStringLiteral("TVM"); // a few transferred
    e.slno = serial(QStringLiteral("E"), e.comp, e.unit,
                    take(QStringLiteral("EMP_") + e.comp + QLatin1Char('_') + e.unit));
    e.codeChar = e.comp == QStringLiteral("QM") ? QStringLiteral("M")
        : e.comp == QStringLiteral("QN")        ? QStringLiteral("N")
                                                : QStringLiteral("V");
    // Five-digit codes per company, with the letter in front for display: QM's first employee
    // shows "M00001".
    e.code = padded(++m_codeNumbers[e.comp], 5);
    e.displayCode = e.codeChar + e.code;
    e.gender = r.chance(0.6) ? 0 : 1;
    const QString surname = kLastNames[r.between(0, int(kLastNames.size()) - 1)];
    const QString first = kFirstNames[r.between(0, int(kFirstNames.size()) - 1)];
    e.name = first + QLatin1Char(' ') + surname + QLatin1Char(' ') + r.letter();
    e.father = kFirstNames[r.between(0, int(kFirstNames.size()) - 1)] + QLatin1Char(' ') + surname;
    e.dept = m_depts[e.comp][r.between(0, int(m_depts[e.comp].size()) - 1)];
    e.desig = m_desigs[e.comp][r.between(0, int(m_desigs[e.comp].size()) - 1)];
    e.bloodGroup = kBloodGroups[r.between(0, int(kBloodGroups.size()) - 1)];
    e.type = pickWeighted(m_typeCodes, m_typeShares);
    e.group = m_groups[r.between(0, int(m_groups.size()) - 1)];
    e.cat = QString::number(r.between(0, 2));
    e.product = m_products[r.between(0, int(m_products.size()) - 1)];
    const double shiftRoll = r.unit();
    e.worktime = shiftRoll < 0.12 ? m_shifts[1] : shiftRoll < 0.85 ? m_shifts[0] : m_shifts[2];
    e.mStatus = r.between(0, 1);
    e.offDay = r.chance(0.85) ? 1 : r.between(2, 7);
    e.dob = r.date(1962, 2003);
    // The joining year is 20 years after birth, but no earlier than 1988: a birth year of 1962
    // gives 1988, one of 1990 gives 2010.
    const int joined = std::max(e.dob.year() + 20, 1988);
    e.doj = r.date(joined, joined);
    const QDate periodFirst = m_options.period.first;
    // A joining date on or after the benchmark month's first day moves back one year, so every
    // employee has joined before the month.
    if (e.doj >= periodFirst)
        e.doj = periodFirst.addYears(-1);
    if (r.chance(0.01)) {
        e.disable = 1;
        // 1% are disabled, leaving 1 to 300 days before the oldest month begins; writeMonth writes
        // nothing for them.
        e.doe = m_months.front().first.addDays(-r.between(1, 300));
    }

    const bool scalePaid = e.type == kScalePaid;
    const bool voucher = e.type == kVoucherPaid;
    // Scale-paid employees always get a class, others 60% of the time; the rest keep an empty
    // class code.
    if (scalePaid || r.chance(0.6))
        e.classCode = m_classes[r.between(0, int(m_classes.size()) - 1)];

    if (scalePaid) {
        const std::vector<Scale> &scales = m_scales[e.comp];
        const Scale &s = scales[size_t(r.between(0, int(scales.size()) - 1))];
        e.salCode = s.code;
        // The scale date falls in a year from the later of the joining year and 15 years back, up
        // to the year before the benchmark month.
        e.scaleDate
            = r.date(std::max(e.doj.year(), periodFirst.year() - 15), periodFirst.year() - 1);
        if (e.comp == QStringLiteral("QVR")) {
            const double roll = r.unit();
            // QVR stages are weighted 40, 30, 20 and 10, and the basic is 0 to 7 increments into
            // the stage. Scale 0, stage 1, 3 steps gives 9200 + 3 × 200 = 9800; 2% sit at the last
            // stage start.
            const int stage = roll < 0.4 ? 0 : roll < 0.7 ? 1 : roll < 0.9 ? 2 : 3;
            e.basic = r.chance(0.02) ? s.bp[4]
                                     : s.bp[size_t(stage)] + r.between(0, 7) * s.inc[size_t(stage)];
        } else {
            // An uncapped scale uses 2.5 times low as its top. The basic is low plus a whole
            // number of 50s up to the top: scale 0 of QM ranges from 9000 to 22500.
            const double top = s.max > 0 ? s.max : s.low * 2.5;
            e.basic = s.low + 50.0 * r.between(0, int((top - s.low) / 50.0));
            if (s.max > 0 && r.chance(0.03))
                e.basic = s.max + 500.0; // above the cap: the next raise lowers it
            if (e.comp == QStringLiteral("QM") && r.chance(0.6))
                e.oldBp = std::round(e.basic / 1.025 * 100.0) / 100.0;
        }
        if (r.chance(0.003))
            e.basic = 0; // on leave without pay for long
        if (r.chance(0.04))
            e.da = r.amount(1000, 4000, 50);
    } else {
        // Employees who are not scale-paid get a drawn basic, voucher-paid ones from a lower
        // range. DA is drawn only for those who are not voucher-paid.
        e.basic = voucher ? r.amount(6000, 15000, 10) : r.amount(7000, 40000, 10);
        if (!voucher && r.chance(0.35))
            e.da = r.amount(500, 3000, 50);
    }

    if (!voucher) {
        // Above a basic of 18000, only 3% get the ESI flag; at or below it, 90% do. The employer
        // flag follows at 95% with ESI and 10% without.
        e.esiFlag = e.basic <= 18000 ? (r.chance(0.9) ? 1 : 0) : (r.chance(0.03) ? 1 : 0);
        e.emprEsiFlag = e.esiFlag ? (r.chance(0.95) ? 1 : 0) : (r.chance(0.1) ? 1 : 0);
        e.pfFlag = r.chance(0.88) ? 1 : 0;
        e.pension = e.pfFlag && r.chance(0.8) ? 1 : 0;
        // PF limit, PF basic and additional PF are drawn only with the PF flag; QVR's limit is
        // 6500, the others' 15000.
        if (e.pfFlag && r.chance(0.06))
            e.pfLimit = e.comp == QStringLiteral("QVR") ? 6500.0 : 15000.0;
        if (e.pfFlag && r.chance(0.03))
            e.pfBasic = 1;
        if (e.pfFlag && r.chance(0.04)) {
            e.addPfFlag = 1;
            e.addPfRate = double(r.between(2, 10));
        }
        if (r.chance(0.25))
            e.perf = r.amount(500, 5000, 50);
        if (r.chance(0.15))
            e.interim = r.amount(200, 1500, 50);
        e.welFund = r.chance(e.comp == QStringLiteral("QM") ? 0.7 : 0.3) ? 1 : 0;
        e.lwFund = r.chance(0.4) ? 1 : 0;
        e.casualLeave = r.between(0, 24) * 0.5;
        e.earnedLeave = double(r.between(0, 90));
    }

    for (int i = 0; i < 10; ++i) // five letters, four digits, a letter; the 4th is P
        e.pan += i == 3       ? QChar(QLatin1Char('P'))
            : i < 5 || i == 9 ? r.letter()
                              : QChar(QLatin1Char(char('0' + r.between(0, 9))));
    if (e.pfFlag)
        e.pf = QStringLiteral("KR/%1/%2/%3").arg(e.unit, padded(index + 1, 6), e.comp);
    if (e.esiFlag)
        e.esi = QStringLiteral("51") + padded(r.between(0, 99999999), 8);
    if (r.chance(0.95))
        e.bank = QStringLiteral("6701") + padded(index + 1, 7);
    e.mobile = QStringLiteral("94") + padded(r.between(0, 99999999), 8);
    e.companyPhone = r.chance(0.08);
    e.esslNo = index + 1;
    return e;
}

void Builder::writeEmployee(const Employee &e)
{
    // Unset dates go in as kSqlNull rather than as an invalid date.
    const QVariant scaleDate = e.scaleDate.isValid() ? QVariant(e.scaleDate) : kSqlNull;
    const QVariant doe = e.doe.isValid() ? QVariant(e.doe) : kSqlNull;
    // emp_off_status_date is the last day of the benchmark month for every employee.
    const QDate offStatus = m_months.back().last;
    // The values follow m_employees' column list one to one, so a column added or moved there
    // needs the same change here. The address and PIN come from esslNo: 905 gives "HOUSE NO 6",
    // "WARD 26" and PIN "695005". The third address line is the unit's name.
    m_employees.add({e.entryUnit,
                     e.comp,
                     e.slno,
                     e.name,
                     e.codeChar,
                     e.code,
                     e.dept,
                     e.desig,
                     e.gender,
                     e.bloodGroup,
                     e.classCode,
                     e.salCode,
                     scaleDate,
                     e.worktime,
                     e.cat,
                     e.group,
                     e.doj,
                     e.dob,
                     QStringLiteral("HOUSE NO %1").arg(e.esslNo % 900 + 1),
                     QStringLiteral("WARD %1").arg(e.esslNo % 40 + 1),
                     QString::fromLatin1(kUnits[size_t(m_unitCodes.indexOf(e.unit))].name),
                     QStringLiteral("6950") + padded(e.esslNo % 100, 2),
                     e.mobile,
                     e.type,
                     e.mStatus,
                     e.unit,
                     0,
                     e.disable,
                     e.product,
                     e.father,
                     e.pan,
                     e.pf,
                     e.esi,
                     e.bank,
                     e.addPfFlag,
                     e.addPfRate,
                     e.pension,
                     e.pfFlag,
                     e.pfLimit,
                     e.esiFlag,
                     e.emprEsiFlag,
                     e.da,
                     e.basic,
                     e.perf,
                     e.interim,
                     e.offDay,
                     offStatus,
                     e.welFund,
                     e.lwFund,
                     1,
                     isoDate(e.doj),
                     QStringLiteral("10:15:00"),
                     e.casualLeave,
                     e.earnedLeave,
                     doe,
                     QStringLiteral("C") + padded(e.esslNo, 6),
                     e.esslNo,
                     e.oldBp,
                     e.pfBasic});
    // Every employee gets one hr_emp_det row, holding only the serial.
    m_empDet.add({e.slno});
    if (e.companyPhone) {
        // A company phone's number row takes two more draws: a provider at 70/30, and status 1 at
        // 5%.
        m_telNumbers.add(
            {e.mobile, e.slno,
             m_rng.chance(0.7) ? QStringLiteral("PSPTVM0000012") : QStringLiteral("PSPTVM0000002"),
             QStringLiteral("PSRTVM0000001"), m_rng.chance(0.05) ? 1 : 0, 0});
    }
}

// End dates of standing items: most run on, some ended before the month, some end
// on its first day (still paid) or later.
QDate Builder::endDate(const QDate &periodFirst)
{
    // 85% run on with no end date, 5% ended 1 to 60 days before the month, 3% end on its first
    // day, and 7% end 10 to 300 days after it. Every end date counts from the benchmark month,
    // even for history months.
    const double roll = m_rng.unit();
    if (roll < 0.85)
        return QDate();
    if (roll < 0.90)
        return periodFirst.addDays(-m_rng.between(1, 60));
    if (roll < 0.93)
        return periodFirst;
    return periodFirst.addDays(m_rng.between(10, 300));
}

void Builder::writeStandingItems(const Employee &e)
{
    Rng &r = m_rng;
    const QDate first = m_options.period.first;
    // 30% get additions, and a quarter of those get two: 22.5% one and 7.5% two overall.
    const int additions = r.chance(0.30) ? (r.chance(0.25) ? 2 : 1) : 0;
    const QStringList heads = {kConveyance, kWashing, kTravel, kNightAllowance};
    for (int i = 0; i < additions; ++i) {
        const double roll = r.unit();
        // Heads are weighted 50, 30, 15 and 5, and each addition draws its own, so two additions
        // can share a head.
        const QString head = roll < 0.5 ? heads[0]
            : roll < 0.8                ? heads[1]
            : roll < 0.95               ? heads[2]
                                        : heads[3];
        const QDate end = endDate(first);
        m_otherAdditions.add({e.unit, e.comp, e.slno, head, r.amount(200, 2500, 50),
                              end.isValid() ? QVariant(end) : kSqlNull, i + 1});
    }

    const double dedRoll = r.unit();
    // 35% get one deduction, 10% two, 3% three and 52% none.
    const int deductions = dedRoll < 0.35 ? 1 : dedRoll < 0.45 ? 2 : dedRoll < 0.48 ? 3 : 0;
    const QStringList dedHeads = {kLoan, kSociety, kInsurance};
    // The heads rotate from a drawn offset, so an employee's deductions never repeat a head:
    // offset 2 with three deductions gives heads 2, 0, 1.
    const int offset = r.between(0, 2);
    for (int i = 0; i < deductions; ++i) {
        const QDate end = endDate(first);
        m_otherDeductions.add({e.unit, e.comp, e.slno, dedHeads[(offset + i) % 3],
                               r.chance(0.02) ? 0.0 : r.amount(100, 5000, 50),
                               end.isValid() ? QVariant(end) : kSqlNull, i + 1});
    }
}

QDate Builder::dayIn(const Period &month)
{
    // The first and the last day get 10% each on top of their share of the uniform draw, so items
    // gather at the month's ends.
    const double roll = m_rng.unit();
    if (roll < 0.1)
        return month.first;
    if (roll < 0.2)
        return month.last;
    return month.first.addDays(m_rng.between(0, int(month.first.daysTo(month.last))));
}

void Builder::writeMonth(const Employee &e, const Period &month)
{
    if (e.disable)
        return; // discontinued before these months
    // Attendance comes first because its days worked feed the night allowance. The order of these
    // calls also fixes the order of random draws.
    const int daysWorked = writeAttendance(e, month);
    writeDatedItems(e, month);
    writeOvertime(e, month);
    writeNightAllowance(e, month, daysWorked);
    writePhoneShares(e, month);
}

QString Builder::writeLeave(const Employee &e, const QString &type, const QDate &from,
                            const QDate &to, int cancelled)
{
    // Codes are "LV" + company + six digits from a counter per company: QM's first entry is
    // "LVQM000001". The entry is dated 0 to 3 days before its first day and audited on that date.
    // The code is returned so the marks can name it.
    const QString code = QStringLiteral("LV") + e.comp
        + padded(take(QStringLiteral("LEAVE_") + e.comp + QStringLiteral("_SLNO")), 6);
    const QDate entered = from.addDays(-m_rng.between(0, 3));
    m_leave.add({e.unit, e.comp, code, entered, e.displayCode, e.slno, type, from, to, cancelled, 1,
                 auditDate(entered), QStringLiteral("11:05:00")});
    return code;
}

// Writes the month's marks: weekly offs from the fill-in run, leave from leave
// entries, unpaid days and half days, and a station row for every day worked.
// Returns the days worked.
int Builder::writeAttendance(const Employee &e, const Period &month)
{
    Rng &r = m_rng;
    // One plan slot per day of the month, filled first and written in one pass at the end, so
    // later choices can see earlier ones through freeDay.
    const int days = int(month.first.daysTo(month.last)) + 1;
    std::vector<DayMarks> plan(static_cast<size_t>(days));
    std::vector<int> working;
    for (int d = 0; d < days; ++d) {
        // Off days get the mark "L0007" with sysFlag 1 and are left out of `working`, so every
        // random day below falls on a working day.
        if (dayOfWeek(month.first.addDays(d)) == e.offDay) {
            plan[size_t(d)].type = QStringLiteral("L0007");
            plan[size_t(d)].sysFlag = 1;
        } else {
            working.push_back(d);
        }
    }

    // A day is free only when it has no mark and is not a half day; a day another choice took is
    // never marked twice.
    auto freeDay
        = [&](int d) { return plan[size_t(d)].type.isEmpty() && !plan[size_t(d)].alsoPresent; };
    auto mark = [&](int d, const QString &type, const QString &leaveCode) {
        plan[size_t(d)].type = type;
        plan[size_t(d)].leaveCode = leaveCode;
    };
    // A block of consecutive working days, as one leave entry.
    auto block = [&](int length, const QString &entryType, const QString &markType) {
        // Starts on a random working day and walks forward. Off days are skipped without being
        // counted, and the walk stops at the first day already taken or at the month's end, so the
        // entry can be shorter than asked. If the start is taken, nothing is written. An off day
        // inside the block stays inside the entry's range but keeps its own mark.
        const int start = working[size_t(r.between(0, int(working.size()) - 1))];
        std::vector<int> chosen;
        for (int d = start; d < days && int(chosen.size()) < length; ++d) {
            if (plan[size_t(d)].type == QStringLiteral("L0007"))
                continue;
            if (!freeDay(d))
                break;
            chosen.push_back(d);
        }
        if (chosen.empty())
            return;
        const QString code = writeLeave(e, entryType, month.first.addDays(chosen.front()),
                                        month.first.addDays(chosen.back()), 0);
        for (int d : chosen)
            mark(d, markType, code);
    };
    auto halfDay = [&](const QString &type, int cancelled) {
        // Gives up if the drawn day is taken. Otherwise it writes a one-day entry whose day gets
        // both the mark and, through alsoPresent, a station row.
        const int d = working[size_t(r.between(0, int(working.size()) - 1))];
        if (!freeDay(d))
            return;
        const QDate day = month.first.addDays(d);
        const QString code = writeLeave(e, type, day, day, cancelled);
        mark(d, type, code);
        plan[size_t(d)].cancelled = cancelled;
        plan[size_t(d)].alsoPresent = true;
    };

    if (r.chance(0.002)) {
        // Unpaid for the whole month: a mark on every day, weekly offs included.
        const QString code = writeLeave(e, QStringLiteral("L0006"), month.first, month.last, 0);
        for (int d = 0; d < days; ++d) {
            // Every slot is reset, off days included, so those lose "L0007" and sysFlag and carry
            // this entry's code; no day counts as worked.
            plan[size_t(d)] = DayMarks();
            mark(d, QStringLiteral("L0006"), code);
        }
    } else if (!working.empty()) {
        if (r.chance(0.12)) {
            // Casual leave; at a balance of nothing the entry writes days without pay.
            const int length = r.between(1, 2);
            const bool unpaid = r.chance(0.3);
            block(length, QStringLiteral("L0003"),
                  unpaid ? QStringLiteral("L0006") : QStringLiteral("L0003"));
        }
        if (r.chance(0.03))
            block(7, QStringLiteral("L0002"), QStringLiteral("L0002"));
        if (r.chance(0.06))
            block(r.between(1, 4), QStringLiteral("L0006"), QStringLiteral("L0006"));
        if (r.chance(0.05)) {
            for (int i = r.between(1, 3); i > 0; --i)
                halfDay(QStringLiteral("L0005"), 0);
        }
        if (r.chance(0.04))
            halfDay(QStringLiteral("L0004"), 0);
        if (r.chance(0.01))
            halfDay(QStringLiteral("L0006"), 1); // cancelled: the day was worked after all
        if (r.chance(0.02)) {
            // An absence marked by hand, without a leave entry.
            const int d = working[size_t(r.between(0, int(working.size()) - 1))];
            if (freeDay(d)) {
                mark(d, QStringLiteral("L0006"), QString());
                plan[size_t(d)].sysFlag = 1;
            }
        }
        // Takes no draw when the chance is 0, so with duty leave off the random sequence is the
        // same as without the option.
        if (m_options.dutyLeaveChance > 0 && r.chance(m_options.dutyLeaveChance)) {
            // A day of duty leave, paid and without a balance, for the leave list's volume.
            block(1, QStringLiteral("L0001"), QStringLiteral("L0001"));
        }
        if (r.chance(0.005)) {
            // A mark left under another company by a clerk of that company.
            const int d = working[size_t(r.between(0, int(working.size()) - 1))];
            if (freeDay(d)) {
                mark(d, QStringLiteral("L0006"), QString());
                // The mark goes under QM for a QN employee and under QN for the others; the
                // station rows keep the employee's own company.
                plan[size_t(d)].comp
                    = e.comp == QStringLiteral("QN") ? QStringLiteral("QM") : QStringLiteral("QN");
            }
        }
    }

    int worked = 0;
    for (int d = 0; d < days; ++d) {
        const DayMarks &p = plan[size_t(d)];
        const QDate day = month.first.addDays(d);
        // A half day writes its mark and a station row. Each station row takes four draws: in at
        // 09 with minutes 00-35, out at 05 PM with minutes 30-59.
        const bool present = p.type.isEmpty() || p.alsoPresent;
        if (!p.type.isEmpty()) {
            m_attendance.add({e.unit, p.comp.isEmpty() ? e.comp : p.comp, e.slno, e.displayCode,
                              day, QString(), QString(), p.type, p.leaveCode, p.sysFlag,
                              p.cancelled});
        }
        if (present) {
            ++worked;
            const int inMinute = r.between(0, 35);
            const int inSecond = r.between(0, 59);
            const int outMinute = r.between(30, 59);
            const int outSecond = r.between(0, 59);
            const QString in
                = QStringLiteral("09:%1:%2").arg(padded(inMinute, 2), padded(inSecond, 2));
            const QString out
                = QStringLiteral("05:%1:%2 PM").arg(padded(outMinute, 2), padded(outSecond, 2));
            m_attendance.add(
                {e.unit, e.comp, e.slno, e.displayCode, day, in, out, QString(), QString(), 0, 0});
        }
    }
    // The count includes half days, is 0 in the whole-month unpaid case, and is stored by
    // writeNightAllowance as ns_days_worked.
    return worked;
}

void Builder::writeDatedItems(const Employee &e, const Period &month)
{
    Rng &r = m_rng;
    const QString time = QStringLiteral("12:20:00");
    const QString addCounter = QStringLiteral("EMPA_") + e.comp + QLatin1Char('_') + e.unit;
    // Each addition takes the next EMPA_ number of the employee's company and unit, on a day from
    // dayIn, with an audit date of the same day.
    auto addition = [&](const QString &head, double amount, const QString &remarks) {
        const QDate day = dayIn(month);
        m_salAdditions.add({e.unit, e.comp,
                            serial(QStringLiteral("A"), e.comp, e.unit, take(addCounter)), day,
                            e.slno, e.displayCode, head, amount, remarks, 1, auditDate(day), time});
    };
    if (r.chance(0.15)) {
        const QStringList heads = {kTravel, kReimbursement, kArrears, kIncentive, kLeaveSurrender};
        const QString head = heads[r.between(0, int(heads.size()) - 1)];
        addition(head, r.amount(200, 5000, 10), QString());
        if (r.chance(0.2))
            addition(head, r.amount(100, 2000, 10), QString()); // summed with the first
    }
    // Voucher-paid employees get a voucher payment 80% of the time, with a drawn voucher number in
    // the remarks.
    if (e.type == kVoucherPaid && r.chance(0.8)) {
        const double amount = r.amount(2000, 8000, 100);
        addition(kVoucherPayment, amount,
                 QStringLiteral("VOUCHER NO %1").arg(r.between(1000, 9999)));
    }

    if (r.chance(0.10)) {
        const QString dedCounter = QStringLiteral("EMPD_") + e.comp + QLatin1Char('_') + e.unit;
        // Half loan, half festival advance. With two entries both use the same head, and 3% of
        // entries carry a zero amount.
        const QString head = r.chance(0.5) ? kLoan : kFestivalAdvance;
        const int entries = r.chance(0.15) ? 2 : 1;
        for (int i = 0; i < entries; ++i) {
            const QDate day = dayIn(month);
            m_salDeductions.add(
                {e.unit, e.comp, serial(QStringLiteral("D"), e.comp, e.unit, take(dedCounter)), day,
                 e.slno, e.displayCode, head, QStringLiteral("INSTALMENT"),
                 r.chance(0.03) ? 0.0 : r.amount(300, 3000, 50), 1, auditDate(day), time});
        }
    }
}

void Builder::writeOvertime(const Employee &e, const Period &month)
{
    Rng &r = m_rng;
    if (!r.chance(0.10))
        return;
    const int days = int(month.first.daysTo(month.last)) + 1;
    std::set<int> used;
    const QString counter = QStringLiteral("OT_") + e.comp + QLatin1Char('_') + e.unit;
    // One to five tries over the whole month, off and leave days included. A repeated day is
    // skipped, so five tries can give fewer entries.
    for (int i = r.between(1, 5); i > 0; --i) {
        const int d = r.between(0, days - 1);
        if (!used.insert(d).second)
            continue; // one entry per day worked
        const QDate worked = month.first.addDays(d);
        // Recorded so writeListDay can avoid a second entry on the same day.
        m_overtimeDays.insert(worked);
        // Entered up to three days later: what is entered after the month's last
        // day is paid with the next month.
        const QDate entered = worked.addDays(r.between(0, 3));
        // 1.0 to 4.0 hours in halves, from 17:30: 2.5 hours ends at 20:00.
        const double hours = 0.5 * r.between(2, 8);
        const QDateTime from(worked, QTime(17, 30));
        m_overtime.add({e.unit, e.comp, serial(QStringLiteral("O"), e.comp, e.unit, take(counter)),
                        e.slno, e.displayCode, entered, worked, from,
                        from.addSecs(qint64(hours * 3600)), hours, m_otCeiling.value(e.dept), 1,
                        auditDate(entered), QStringLiteral("18:45:00")});
    }
}

void Builder::writeNightAllowance(const Employee &e, const Period &month, int daysWorked)
{
    Rng &r = m_rng;
    const bool nightShift = e.worktime == m_shifts[1];
    // Night-shift employees get entries 90% of the time, others 3%.
    if (!(nightShift ? r.chance(0.9) : r.chance(0.03)))
        return;
    const QString counter = QStringLiteral("NS_") + e.comp + QLatin1Char('_') + e.unit;
    const int entries = r.chance(0.1) ? 2 : 1;
    int left = 27;
    const int lastDay = int(month.first.daysTo(month.last)) + 1;
    for (int i = 0; i < entries && left > 0; ++i) {
        // At most 27 nights across the month's entries. Night shift draws 3 to 22 nights per
        // entry, others 3 to 8. A first entry of 22 leaves at most 5 for a second.
        const int nights = std::min(left, r.between(3, nightShift ? 22 : 8));
        left -= nights;
        // Entered between the 20th and the last day of the month.
        const QDate entered = month.first.addDays(r.between(19, lastDay - 1));
        m_night.add({e.unit, e.comp, serial(QStringLiteral("N"), e.comp, e.unit, take(counter)),
                     entered, e.displayCode, e.slno, nights, daysWorked, r.chance(0.03) ? 1 : 0, 1,
                     auditDate(entered), QStringLiteral("16:10:00")});
    }
}

// Drawn from no random number, so the rest of the organisation stays as the seed makes it.
void Builder::writeListDay(const Employee &e)
{
    // The list day is day 15 of the benchmark month. It is the same for every employee, disabled
    // ones included, since run always calls this.
    const QDate day = listDay(m_options.period);
    m_night.add({e.unit, e.comp,
                 serial(QStringLiteral("N"), e.comp, e.unit,
                        take(QStringLiteral("NS_") + e.comp + QLatin1Char('_') + e.unit)),
                 day, e.displayCode, e.slno, 1, 0, 0, 1, auditDate(day),
                 QStringLiteral("16:10:00")});
    m_salAdditions.add({e.unit, e.comp,
                        serial(QStringLiteral("A"), e.comp, e.unit,
                               take(QStringLiteral("EMPA_") + e.comp + QLatin1Char('_') + e.unit)),
                        day, e.slno, e.displayCode, kIncentive, 150.0, QString(), 1,
                        auditDate(day), QStringLiteral("12:20:00")});
    // Read before clearing: the set holds this employee's overtime days from every month, so an
    // entry already on the list day stops a second one. Clearing readies the set for the next
    // employee.
    const bool overtimeThatDay = m_overtimeDays.count(day) > 0;
    m_overtimeDays.clear();
    // The night entry and the incentive are always written. The rows below depend on the flag but
    // take no draws, so the flag leaves every random value as it was, though the counter numbers
    // of later entries shift.
    if (!m_options.everyoneOnTheLists)
        return;
    if (!overtimeThatDay) {
        const QDateTime from(day, QTime(18, 0));
        m_overtime.add({e.unit, e.comp,
                        serial(QStringLiteral("O"), e.comp, e.unit,
                               take(QStringLiteral("OT_") + e.comp + QLatin1Char('_') + e.unit)),
                        e.slno, e.displayCode, day, day, from, from.addSecs(2 * 3600), 2.0,
                        m_otCeiling.value(e.dept), 1, auditDate(day), QStringLiteral("21:05:00")});
    }
    m_salDeductions.add({e.unit, e.comp,
                         serial(QStringLiteral("D"), e.comp, e.unit,
                                take(QStringLiteral("EMPD_") + e.comp + QLatin1Char('_') + e.unit)),
                         day, e.slno, e.displayCode, kLoan, QStringLiteral("INSTALMENT"), 250.0, 1,
                         auditDate(day), QStringLiteral("12:25:00")});
    m_bonus.add({serial(QStringLiteral("B"), e.comp, e.unit,
                        take(QStringLiteral("EMPB_") + e.comp + QLatin1Char('_') + e.unit)),
                 e.unit, e.comp, e.slno, e.displayCode, day, kBonus, 1000.0, 1, auditDate(day),
                 QStringLiteral("12:30:00")});
    // Employees with a company phone already got a number row in writeEmployee; the rest get one
    // here.
    if (!e.companyPhone)
        m_telNumbers.add({e.mobile, e.slno, QStringLiteral("PSPTVM0000012"),
                          QStringLiteral("PSRTVM0000001"), 0, 0});
}

void Builder::writePhoneShares(const Employee &e, const Period &month)
{
    if (!e.companyPhone)
        return;
    Rng &r = m_rng;
    // Matches the stems of writeBills, so each share lands on a bill of the same unit and month.
    const QString stem
        = QStringLiteral("TB") + e.unit + month.first.toString(QStringLiteral("yyyyMM"));
    m_telShares.add(
        {stem + QLatin1Char('1'), e.slno, r.chance(0.1) ? 0.0 : r.amount(100, 1500, 5)});
    if (r.chance(0.2))
        m_telShares.add({stem + QLatin1Char('2'), e.slno, r.amount(50, 600, 5)});
    if (r.chance(0.1))
        m_telShares.add({stem + QLatin1Char('3'), e.slno, r.amount(50, 600, 5)});
}

} // namespace

CompanyGenerator::CompanyGenerator(Db &db, GeneratorOptions options)
    : m_db(db)
    , m_options(std::move(options))
{ }

QDate listDay(const Period &month)
{
    // The 15th: the month's first day plus 14.
    return month.first.addDays(14);
}

GeneratorSummary CompanyGenerator::generate()
{
    // Each call builds a fresh Builder. It starts its Rng again from options.seed and clears the
    // tables first, so each call regenerates from the same seed.
    Builder builder(m_db, m_options);
    return builder.run();
}

} // namespace bench
