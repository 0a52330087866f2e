#include "format.h"

#include "storedvalue.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

enum class Mode { HalfEven, HalfAway, Ceiling };

// The number scaled by 10^decimals and rounded to a whole number, as decimal digits
// and a sign. The rounding works on the 15 significant digits the number's text
// shows, so binary noise never decides a half.
struct Scaled
{
    bool negative = false;
    std::string digits; // no leading zeros, "0" for zero
};

void increment(std::string &digits)
{
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[size_t(i)] == '9') {
        digits[size_t(i)] = '0';
        --i;
    }
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[size_t(i)];
}

Scaled scaled(double value, int decimals, Mode mode)
{
    Scaled result;
    if (decimals < 0)
        decimals = 0;
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded, with a half at the
    // 16th digit going up. Amounts are formatted by the hundred thousand, so the digits are
    // written into a buffer; only a 16th digit of 5, a possible exact half that the
    // buffer's conversion would round to even, takes the slower way.
    char buffer[32];
    const double magnitude = std::fabs(value);
    const char *e = buffer;
    const char *end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 15)
            .ptr;
    std::string slow;
    if (buffer[16] == '5') {
        slow = QString::number(magnitude, 'e', 14).toStdString();
        e = slow.data();
        end = e + slow.size();
    } else {
        end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                            std::chars_format::scientific, 14)
                  .ptr;
    }
    const char *ePos = std::find(e, end, 'e');
    std::string mantissa(1, e[0]);
    mantissa.append(e + 2, ePos);
    int exponent = 0;
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), end, exponent);

    // value = mantissa * 10^-places
    const int places = 14 - exponent;
    std::string kept;
    if (places <= decimals) {
        kept = mantissa + std::string(size_t(decimals - places), '0');
    } else {
        const int drop = places - decimals;
        std::string dropped;
        if (drop >= int(mantissa.size())) {
            kept = "0";
            dropped = std::string(size_t(drop) - mantissa.size(), '0') + mantissa;
        } else {
            kept = mantissa.substr(0, mantissa.size() - size_t(drop));
            dropped = mantissa.substr(mantissa.size() - size_t(drop));
        }
        const std::string half = "5" + std::string(size_t(drop - 1), '0');
        const int cmp = dropped.compare(half);
        bool up = false;
        switch (mode) {
        case Mode::HalfAway: up = cmp >= 0; break;
        case Mode::HalfEven: up = cmp > 0 || (cmp == 0 && (kept.back() - '0') % 2 == 1); break;
        case Mode::Ceiling:
            up = value > 0 && dropped.find_first_not_of('0') != std::string::npos;
            break;
        }
        if (up)
            increment(kept);
    }
    const size_t nonZero = kept.find_first_not_of('0');
    result.digits = nonZero == std::string::npos ? "0" : kept.substr(nonZero);
    result.negative = value < 0 && result.digits != "0";
    return result;
}

QString text(const Scaled &s, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    std::string d = s.digits;
    if (d.size() < size_t(decimals) + 1)
        d.insert(0, size_t(decimals) + 1 - d.size(), '0');
    if (decimals > 0)
        d.insert(d.size() - size_t(decimals), 1, '.');
    if (s.negative)
        d.insert(d.begin(), '-');
    return QString::fromStdString(d);
}

double rounded(double value, int decimals, Mode mode)
{
    if (!std::isfinite(value))
        return value;
    return text(scaled(value, decimals, mode), decimals).toDouble();
}

} // namespace

QString formatAmount(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return text(scaled(value, decimals, Mode::HalfAway), decimals);
}

double roundAway(double value, int decimals)
{
    return rounded(value, decimals, Mode::HalfAway);
}

double Round(double value, int decimals)
{
    return rounded(value, decimals, Mode::HalfEven);
}

double raiseToRupee(double value)
{
    return rounded(value, 0, Mode::Ceiling);
}

double Val(const QString &text)
{
    // The number is gathered as plain ASCII: reports read back every amount they write,
    // so this runs by the ten thousand.
    std::string number;
    bool digits = false;
    bool point = false;
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')
                         || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')))
            ++i;
    };
    auto isDigit = [&](int at) {
        return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };

    skipBlanks();
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += char(text[i++].unicode());
    for (;;) {
        skipBlanks();
        if (isDigit(i)) {
            number += char(text[i++].unicode());
            digits = true;
        } else if (i < n && text[i] == QLatin1Char('.') && !point) {
            number += char(text[i++].unicode());
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;

    // An exponent counts only when at least one digit follows it.
    bool exponentRead = false;
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        int j = i + 1;
        std::string exponent = "e";
        while (j < n && text[j] == QLatin1Char(' '))
            ++j;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent += char(text[j++].unicode());
        bool any = false;
        for (;;) {
            while (j < n && text[j] == QLatin1Char(' '))
                ++j;
            if (!isDigit(j))
                break;
            exponent += char(text[j++].unicode());
            any = true;
        }
        if (any) {
            number += exponent;
            exponentRead = true;
        }
    }
    // A plain decimal of ordinary length converts without a text of its own; both ways
    // give the nearest double. Exponents and very long digit strings, where overflow and
    // underflow need the text conversion's rules, take that way.
    if (!exponentRead && number.size() <= 40) {
        const char *first = number.data() + (number.front() == '+' ? 1 : 0);
        double v = 0;
        const auto [end, error] = std::from_chars(first, number.data() + number.size(), v);
        if (error == std::errc() && end == number.data() + number.size())
            return std::isfinite(v) ? v : 0.0;
    }
    bool ok = false;
    const double v = QString::fromLatin1(number).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString t = QString::number(value, 'g', 15);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

double numberAsWritten(double value)
{
    if (value == 0.0)
        return 0.0; // written "0", -0 too
    if (!std::isfinite(value))
        return numberText(value).toDouble();
    // The run writes a few numbers for every salary line, so the 15 digits come from a
    // buffer as in scaled(); a 16th digit of 5, a possible exact half that the buffer's
    // conversion would round to even, and a text beyond the largest double take the text.
    char buffer[32];
    const double magnitude = std::fabs(value);
    std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 15);
    if (buffer[16] == '5')
        return numberText(value).toDouble();
    const char *end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14)
            .ptr;
    double read = 0;
    if (std::from_chars(buffer, end, read).ec != std::errc())
        return numberText(value).toDouble();
    return value < 0 ? -read : read;
}

QString sqlDate(const QDate &date)
{
    requireStorable(date);
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
}

QString auditDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("yyyy/MM/dd"));
}

QString auditTime(const QTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss"));
}

QString gridDate(const QDate &date)
{
    // Lists and reports write a date on every line: the digits are laid out directly.
    int y = 0;
    int m = 0;
    int d = 0;
    date.getDate(&y, &m, &d);
    if (!date.isValid() || y < 1000 || y > 9999)
        return QLocale::c().toString(date, QStringLiteral("dd-MM-yyyy"));
    const auto digit = [](int v) { return QChar(u'0' + v); };
    const QChar text[] = {digit(d / 10),        digit(d % 10),        QChar(u'-'),
                          digit(m / 10),        digit(m % 10),        QChar(u'-'),
                          digit(y / 1000),      digit(y / 100 % 10),  digit(y / 10 % 10),
                          digit(y % 10)};
    return QString(text, 10);
}

QString longDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString shortDateFormat()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString periodText(const QDate &from, const QDate &to)
{
    return longDate(from) + QStringLiteral(" To ") + longDate(to);
}

QString percentDone(int done, int total)
{
    const double share = total > 0 ? double(done) / total * 100 : 100;
    return QString::number(int(std::floor(share))) + QStringLiteral(" %");
}

QDate clampedMonthEnd(const QDate &from)
{
    return from.addMonths(1).addDays(-1);
}

QDate wholeMonthEnd(const QDate &from)
{
    // addMonths puts a day the next month lacks on that month's last day.
    const QDate next = from.addMonths(1);
    return next.day() == from.day() ? next.addDays(-1) : next;
}

QDate parseLongDate(const QString &text)
{
    return QLocale::c().toDate(text.trimmed(), QStringLiteral("dd-MMM-yyyy"));
}

std::optional<Period> parsePeriod(const QString &text)
{
    if (text.size() < 11)
        return std::nullopt;
    const Period p{parseLongDate(text.left(11)), parseLongDate(text.right(11))};
    if (!p.from.isValid() || !p.to.isValid())
        return std::nullopt;
    return p;
}

} // namespace platform
