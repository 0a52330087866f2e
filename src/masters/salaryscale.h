#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <array>
#include <vector>

namespace masters {

// A scale's nine figures in the order of its text: stage 1, increment 1, stage 2, ...,
// increment 4, stage 5.
inline constexpr int kScaleFigures = 9;
using ScaleFigures = std::array<QString, kScaleFigures>;

// A scale as the window holds it: the figures and the scale text as typed.
struct ScaleEntry
{
    QString code;
    ScaleFigures figures;
    QString text;
};

// A stored scale of the company.
struct StoredScale
{
    QString code;
    QString name;
    std::array<double, kScaleFigures> figures{};
};

// The HRA percent or the CCA amount of a scale in one unit, as the grid shows it.
struct UnitRate
{
    QString unitCode;
    QString unitName;
    QString amount; // empty: no rate yet (stored as 0)
};

// The company's pay scales with their HRA and CCA rates per unit.
class SalaryScaleStore
{
public:
    SalaryScaleStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    // Each unit and company hands out its own codes from one counter.
    QString counterId() const;

    // The figures joined by " - ", as the scale is known.
    static QString scaleText(const ScaleFigures &figures);
    // The first figure a scale needs that reads as 0, in the order the save tests them
    // (stages 1 to 4, then increments 1 to 3); -1 when none is missing. Stage 5 and
    // increment 4 may be left out.
    static int missingFigure(const ScaleFigures &figures);

    // The company's scales of every unit, by code. Throws DbError.
    std::vector<StoredScale> list() const;
    // Every unit of the organisation, by priority, without amounts. Throws DbError.
    std::vector<UnitRate> units() const;
    // Every unit with the scale's rate where it has one; a rate stored for a unit that is
    // no longer listed comes last, under its code. Throws DbError.
    std::vector<UnitRate> hraRates(const QString &scaleCode) const;
    std::vector<UnitRate> ccaRates(const QString &scaleCode) const;

    // Adds the scale with a code of the counter, and its rates, in one transaction. The
    // stored code comes back in the result. Refused when the company has a scale of the
    // same text.
    SaveResult insert(const ScaleEntry &scale, const std::vector<UnitRate> &hra,
                      const std::vector<UnitRate> &cca);
    // Writes the scale's figures and replaces its rates in one transaction. Only a scale
    // created in the current unit and company can be changed; any other is refused
    // before anything is written.
    SaveResult update(const ScaleEntry &scale, const std::vector<UnitRate> &hra,
                      const std::vector<UnitRate> &cca);

private:
    std::vector<UnitRate> rates(const QString &sql, const QString &amountColumn,
                                const QString &scaleCode) const;
    void replaceRates(const QString &scaleCode, const std::vector<UnitRate> &hra,
                      const std::vector<UnitRate> &cca);

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters
