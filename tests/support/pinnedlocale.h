#pragma once

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>

namespace testsupport {

// The workstation's locale for the test's lifetime, so the short dates the program shows
// are known; the locale before comes back afterwards.
class PinnedLocale
{
public:
    explicit PinnedLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(m_before); }
    PinnedLocale(const PinnedLocale &) = delete;
    PinnedLocale &operator=(const PinnedLocale &) = delete;

private:
    QLocale m_before;
};

// Short dates day first ("dd/MM/yyyy") and month first ("M/d/yy").
inline QLocale dayFirst()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}
inline QLocale monthFirst()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Runs `check` under the day-first locale and then under the month-first one, each pinned
// for the run and named in its failures; `check` is given 0 and then 1, to pick what it
// expects from tables in that order.
inline void eachLocale(const std::function<void(size_t)> &check)
{
    const std::pair<const char *, QLocale> locales[] = {{"day first", dayFirst()},
                                                        {"month first", monthFirst()}};
    for (size_t i = 0; i < std::size(locales); ++i) {
        SCOPED_TRACE(locales[i].first);
        const PinnedLocale pinned(locales[i].second);
        check(i);
    }
}

} // namespace testsupport
