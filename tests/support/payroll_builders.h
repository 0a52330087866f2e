#pragma once

#include <QString>

#include <array>

// Rows the payroll-settings and salary-scale tests need beyond the seed.
namespace payrollbuilders {

void addUnit(const QString &code, const QString &name, int priority);
// The units TVM ("HEAD OFFICE", first) and CRP ("CITY OFFICE", second).
void addTwoUnits();

// A settings row with every value 0 but those given, in the window's order.
void addSettingsRow(const QString &unit, const QString &comp,
                    const std::array<double, 15> &values = {});
double settingOf(const QString &unit, const QString &comp, const QString &column);

void addDepartment(const QString &comp, const QString &code, const QString &name);
void addLeaveSetting(const QString &type, const QString &dept, double casual, double earned,
                     double carry);
void addSlab(const QString &comp, int slab, double from, double to, double per1, double per2,
             double bp1);
void addStandingItem(const QString &unit, const QString &comp, const QString &head, double dr,
                     double cr);
void addOvertime(const QString &dept, double hours);

void addScale(const QString &unit, const QString &comp, const QString &code,
              const QString &name);
// A rate row of a scale: table "hr_hra" or "hr_cca".
void addRate(const QString &table, const QString &comp, const QString &scale,
             const QString &unit, double amount);
// The scale's rates as "unit=amount" in unit order, e.g. "CRP=5,TVM=10".
QString ratesOf(const QString &table, const QString &scale);

// Makes every insert of a standing item with this addition fail, until dropped.
void refuseStandingItem(double addition);
void dropRefusal();

} // namespace payrollbuilders
