/*
 * Tests the salary scale store. A scale is nine figures of stages and increments, shown as a text
 * joined with dashes. It is saved under a code drawn from the counter for the session's company
 * and unit, together with per-unit hra and cca rates. Helpers build the figures from text with
 * default stages, so a case states only what it changes, and each store is built from the session
 * as it stands.
 */
#include "masters/salaryscale.h"
#include "masterstest.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "support/payroll_builders.h"
#include "support/testdb.h"

namespace mb = mastersbuilders;
namespace pb = payrollbuilders;
using masters::Outcome;
using masters::SalaryScaleStore;
using masters::ScaleEntry;
using masters::ScaleFigures;
using masters::UnitRate;

namespace {

// Any figure not given keeps its default; the defaults leave increment 4 and stage 5 empty.
ScaleFigures figures(const char *bp1, const char *inc1 = "50", const char *bp2 = "1500",
                     const char *inc2 = "75", const char *bp3 = "2250", const char *inc3 = "100",
                     const char *bp4 = "3250", const char *inc4 = "", const char *bp5 = "")
{
    ScaleFigures f;
    const char *texts[] = {bp1, inc1, bp2, inc2, bp3, inc3, bp4, inc4, bp5};
    // Slots alternate stage and increment, with bp1 in slot 0 and bp5 in slot 8.
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = QString::fromLatin1(texts[i]);
    return f;
}

ScaleEntry scale(const char *bp1, const QString &code = QString())
{
    // The text is derived from the figures; a test may overwrite it to exercise the duplicate
    // check.
    ScaleEntry e{code, figures(bp1), QString()};
    e.text = SalaryScaleStore::scaleText(e.figures);
    return e;
}

std::vector<UnitRate> rates(std::initializer_list<std::pair<const char *, const char *>> given)
{
    std::vector<UnitRate> list;
    for (const auto &[unit, amount] : given)
        list.push_back({QString::fromLatin1(unit), QString(), QString::fromLatin1(amount)});
    return list;
}

class SalaryScaleTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        pb::addTwoUnits();
        // Each company and unit pair has its own counter, so one unit's codes do not advance
        // another's.
        mb::setCounter(QStringLiteral("SAL_QM_TVM"), QStringLiteral("SQMTVM0001"));
        mb::setCounter(QStringLiteral("SAL_QM_CRP"), QStringLiteral("SQMCRP0001"));
        mb::setCounter(QStringLiteral("SAL_QN_CRP"), QStringLiteral("SQNCRP0001"));
    }

    SalaryScaleStore store() { return SalaryScaleStore(db(), mdlTarvelo::session()); }
    void useUnit(const char *unit) { mdlTarvelo::session().UnitCode = QString::fromLatin1(unit); }
    void useCompany(const char *comp)
    {
        mdlTarvelo::session().CompCode = QString::fromLatin1(comp);
    }
    static int scales(const QString &where = QString(), const platform::Params &params = {})
    {
        return testdb::count(QStringLiteral("hr0910.hr_sal_scale"), where, params);
    }
};

TEST_F(SalaryScaleTest, TheScaleTextAndTheFiguresTheSaveNeeds)
{
    struct Case
    {
        const char *name;
        ScaleFigures figures;
        int missing;
        const char *text;
    };
    // missingFigure gives the slot of the first required figure that is missing, checking stages
    // before increments, or -1 when none is. A stage 1 of zero counts as missing, and slots 7 and
    // 8 are optional. With increment 1 and stage 4 both empty it returns 6, stage 4's slot, not 1.
    const Case cases[] = {
        {"every box empty", ScaleFigures{}, 0, " -  -  -  -  -  -  -  - "},
        {"stage 1 zero", figures("0"), 0, "0 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  - "},
        {"stage 4 before increment 1", figures("1000", "", "1500", "75", "2250", "100", ""), 6,
         "1000 -  - 1500 - 75 - 2250 - 100 -  -  - "},
        {"increment 2 empty", figures("1000", "50", "1500", ""), 3,
         "1000 - 50 - 1500 -  - 2250 - 100 - 3250 -  - "},
        {"stage 5 and increment 4 may be left out", figures("1000"), -1,
         "1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  - "},
        {"all nine", figures("1000", "50", "1500", "75", "2250", "100", "3250", "125", "4500"), -1,
         "1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 - 125 - 4500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SalaryScaleStore::missingFigure(c.figures), c.missing);
        EXPECT_EQ(SalaryScaleStore::scaleText(c.figures), QString::fromLatin1(c.text));
    }
}

TEST_F(SalaryScaleTest, NewScalesOfOneUnitGetCodesOfTheirOwn)
{
    struct Case
    {
        const char *unit;
        const char *bp1;
        const char *code;
    };
    // CRP's counter issues 0001, 0002 and 0003, while TVM's first scale takes SQMTVM0001 from its
    // own counter.
    const Case cases[] = {
        {"CRP", "1000", "SQMCRP0001"},
        {"CRP", "1100", "SQMCRP0002"},
        {"TVM", "1200", "SQMTVM0001"},
        {"CRP", "1300", "SQMCRP0003"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bp1);
        useUnit(c.unit);
        const masters::SaveResult r = store().insert(scale(c.bp1), {}, {});
        ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
        EXPECT_EQ(r.code, QString::fromLatin1(c.code));
        EXPECT_EQ(scales(QStringLiteral("scale_code=? and unit_code=? and comp_code='QM'"),
                         {r.code, QString::fromLatin1(c.unit)}),
                  1);
    }
    // Each counter is left one past the last code it issued.
    EXPECT_EQ(mb::counter(QStringLiteral("SAL_QM_CRP")), QStringLiteral("SQMCRP0004"));
    EXPECT_EQ(mb::counter(QStringLiteral("SAL_QM_TVM")), QStringLiteral("SQMTVM0002"));
    // The stored name is the text trimmed; stage 5 and increment 4 are stored as 0.
    EXPECT_EQ(scales(QStringLiteral("scale_name=? and scale_bp5=0 and scale_inc4=0 and "
                                    "scale_cancel_flag=0 and created_by=1"),
                     {QStringLiteral("1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  -")}),
              1);
}

TEST_F(SalaryScaleTest, TheSameScaleTextIsRefusedInOneCompanyAndTakenInAnother)
{
    struct Case
    {
        const char *comp;
        const char *unit;
        const char *text;
        Outcome outcome;
    };
    // The duplicate check compares trimmed text within a company regardless of unit. So another
    // unit of QM is refused, while QN may use the text once.
    const Case cases[] = {
        {"QM", "TVM", "1000 - 50 - 1500", Outcome::Saved},
        {"QM", "CRP", "1000 - 50 - 1500", Outcome::Duplicate},
        {"QM", "TVM", "  1000 - 50 - 1500  ", Outcome::Duplicate},
        {"QN", "CRP", "1000 - 50 - 1500", Outcome::Saved},
        {"QN", "CRP", "1000 - 50 - 1500", Outcome::Duplicate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.comp) + " " + c.unit + " [" + c.text + "]");
        useCompany(c.comp);
        useUnit(c.unit);
        ScaleEntry e = scale("1000");
        e.text = QString::fromLatin1(c.text);
        EXPECT_EQ(store().insert(e, rates({{"TVM", "10"}}), {}).outcome, c.outcome);
    }
    EXPECT_EQ(scales(QStringLiteral("comp_code='QM'")), 1);
    EXPECT_EQ(scales(QStringLiteral("comp_code='QN'")), 1);
    // The refused CRP insert in QM left that counter unmoved.
    EXPECT_EQ(mb::counter(QStringLiteral("SAL_QM_CRP")), QStringLiteral("SQMCRP0001"));
    // Each of the two saved scales wrote its one TVM rate; the refused inserts wrote none.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_hra")), 2);
}

TEST_F(SalaryScaleTest, ASaveWritesOneRatePerListedUnitAndNoOtherScalesRows)
{
    // A scale with another code and its own rates, which the saves below must leave alone.
    pb::addScale(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                 QStringLiteral("OTHER"));
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("TVM"), 7);
    pb::addRate(QStringLiteral("hr_cca"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("CRP"), 70);
    useUnit("CRP");

    const masters::SaveResult added = store().insert(
        scale("1000"), rates({{"TVM", "10"}, {"CRP", ""}}), rates({{"TVM", "500"}, {"CRP", "3x"}}));
    ASSERT_EQ(added.outcome, Outcome::Saved);
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), added.code), QStringLiteral("CRP=0,TVM=10"));
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_cca"), added.code), QStringLiteral("CRP=3,TVM=500"));

    // A second row of one unit, left by hand, goes with the next save.
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QN"), added.code, QStringLiteral("TVM"),
                99);
    // The update replaces every hra row of the scale, the hand-made QN one included. Of the two
    // TVM entries the first, 12, is kept, giving CRP=8,TVM=12, and the cca list shrinks to CRP
    // alone.
    ScaleEntry changed = scale("1100", added.code);
    const masters::SaveResult updated = store().update(
        changed, rates({{"TVM", "12"}, {"CRP", "8"}, {"TVM", "13"}}), rates({{"CRP", "450"}}));
    ASSERT_EQ(updated.outcome, Outcome::Saved) << updated.error.toStdString();
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), added.code), QStringLiteral("CRP=8,TVM=12"));
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_cca"), added.code), QStringLiteral("CRP=450"));
    // The scale row takes the new first stage, the trimmed new text and the current user as
    // modifier.
    EXPECT_EQ(scales(QStringLiteral("scale_code=? and scale_bp1=1100 and scale_name=? and "
                                    "modified_by=1"),
                     {added.code, changed.text.trimmed()}),
              1);

    // Neither save changed the other scale's rows.
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), QStringLiteral("SQMTVM0900")),
              QStringLiteral("TVM=7"));
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_cca"), QStringLiteral("SQMTVM0900")),
              QStringLiteral("CRP=70"));
}

TEST_F(SalaryScaleTest, OnlyAScaleOfTheCurrentUnitAndCompanyIsChanged)
{
    pb::addScale(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                 QStringLiteral("HEAD OFFICE SCALE"));
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("TVM"), 7);
    struct Case
    {
        const char *name;
        const char *unit;
        const char *comp;
        const char *code;
        Outcome outcome;
    };
    // A scale is changed only when its code belongs to the session's unit and company. Otherwise
    // the result is NothingSaved and no row or rate changes.
    const Case cases[] = {
        {"created in another unit", "CRP", "QM", "SQMTVM0900", Outcome::NothingSaved},
        {"of another company", "TVM", "QN", "SQMTVM0900", Outcome::NothingSaved},
        {"no scale shown", "TVM", "QM", "", Outcome::NothingSaved},
        {"its own unit", "TVM", "QM", "SQMTVM0900", Outcome::Saved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useUnit(c.unit);
        useCompany(c.comp);
        const masters::SaveResult r = store().update(scale("1111", QString::fromLatin1(c.code)),
                                                     rates({{"TVM", "9"}}), {});
        EXPECT_EQ(r.outcome, c.outcome);
        const bool saved = c.outcome == Outcome::Saved;
        // The 1111 stage and the TVM=9 rate appear only in the saved case, and they are checked
        // after every case.
        EXPECT_EQ(scales(QStringLiteral("scale_bp1=1111")), saved ? 1 : 0);
        EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), QStringLiteral("SQMTVM0900")),
                  saved ? QStringLiteral("TVM=9") : QStringLiteral("TVM=7"));
    }
}

TEST_F(SalaryScaleTest, TheRateListsNameEveryUnit)
{
    // A third unit is added, so the lists must also hold units that have no rates.
    pb::addUnit(QStringLiteral("KLM"), QStringLiteral("NORTH OFFICE"), 3);
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("CRP"), 12.5);
    pb::addRate(QStringLiteral("hr_cca"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("TVM"), 300);
    pb::addRate(QStringLiteral("hr_cca"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("OLD"), 40);
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QM"), QStringLiteral("SQMTVM0901"),
                QStringLiteral("TVM"), 99);

    const auto text = [](const std::vector<UnitRate> &list) {
        QStringList parts;
        for (const UnitRate &r : list)
            parts << r.unitCode + QLatin1Char('/') + r.unitName + QLatin1Char('=') + r.amount;
        return parts.join(QLatin1Char(','));
    };
    // units lists every unit with an empty amount, ordered TVM, CRP, KLM.
    EXPECT_EQ(text(store().units()),
              QStringLiteral("TVM/HEAD OFFICE=,CRP/CITY OFFICE=,KLM/NORTH OFFICE="));
    // Every unit appears whether or not the scale has a rate for it, and rows of another scale do
    // not show.
    EXPECT_EQ(text(store().hraRates(QStringLiteral("SQMTVM0900"))),
              QStringLiteral("TVM/HEAD OFFICE=,CRP/CITY OFFICE=12.5,KLM/NORTH OFFICE="));
    // A rate row whose unit code is not among the units is still listed at the end, with its code
    // as its name.
    EXPECT_EQ(text(store().ccaRates(QStringLiteral("SQMTVM0900"))),
              QStringLiteral("TVM/HEAD OFFICE=300,CRP/CITY OFFICE=,KLM/NORTH OFFICE=,OLD/OLD=40"));
}

TEST_F(SalaryScaleTest, AMissingCounterWritesNothing)
{
    // Without the CRP counter in QM, the insert stops before writing a scale or a rate.
    mb::dropCounter(QStringLiteral("SAL_QM_CRP"));
    useUnit("CRP");
    EXPECT_EQ(store().insert(scale("1000"), rates({{"TVM", "10"}}), {}).outcome,
              Outcome::CounterMissing);
    EXPECT_EQ(scales(), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_hra")), 0);
}

} // namespace
