#pragma once

#include <QChar>
#include <QDate>

namespace bench {

// A small random source of our own (splitmix64), so the same seed gives the same
// company on every machine and library: the standard distributions are free to
// differ between implementations. Callers draw one value per statement (or in a
// braced list, which is evaluated in order), so no compiler reorders the draws.
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    { }

    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A whole number from lo to hi, both included.
    int between(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + int(next() % quint64(hi - lo + 1));
    }

    // A number in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    bool chance(double p) { return unit() < p; }

    // A day of a year from yearLo to yearHi (the 29th to 31st left out).
    QDate date(int yearLo, int yearHi)
    {
        const int year = between(yearLo, yearHi);
        const int month = between(1, 12);
        return QDate(year, month, between(1, 28));
    }

    // A capital letter.
    QChar letter() { return QChar(QLatin1Char(char('A' + between(0, 25)))); }

    // A multiple of step from lo to hi.
    double amount(int lo, int hi, int step) { return double(between(lo / step, hi / step) * step); }

private:
    quint64 m_state;
};

} // namespace bench
