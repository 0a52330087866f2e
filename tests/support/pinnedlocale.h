#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

namespace testsupport {

// The program's locale for the lifetime of a test's scope, the one before put back at its
// end, so a test sees dates as a workstation of that locale shows them.
class PinnedLocale
{
public:
    explicit PinnedLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(m_before); }
    PinnedLocale(const PinnedLocale &) = delete;
    PinnedLocale &operator=(const PinnedLocale &) = delete;

private:
    const QLocale m_before; // taken before the constructor's body pins the new one
};

// A workstation that writes the day first and one that writes the month first, with the
// short date each shows for kSampleDate.
inline const QDate kSampleDate{2020, 1, 10};
inline constexpr double kSampleDayNumber = 43840; // kSampleDate as spreadsheets count days

struct Workstation
{
    const char *name;
    QLocale locale;
    QString sampleShown;
};

inline Workstation dayFirst()
{
    return {"day first", QLocale(QLocale::English, QLocale::UnitedKingdom),
            QStringLiteral("10/01/2020")};
}

inline std::vector<Workstation> dayFirstAndMonthFirst()
{
    return {dayFirst(),
            {"month first", QLocale(QLocale::English, QLocale::UnitedStates),
             QStringLiteral("1/10/20")}};
}

} // namespace testsupport
