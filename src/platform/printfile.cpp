#include "printfile.h"

#include "format.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

struct CodePair
{
    QByteArrayView on;
    QByteArrayView off;
};

CodePair codes(PrintCodes c)
{
    switch (c) {
    case PrintCodes::None:
        break;
    case PrintCodes::Bold:
        return {QByteArrayView("\\D"), QByteArrayView("\\d")};
    case PrintCodes::CondensedBold:
        return {QByteArrayView("\\C\\D"), QByteArrayView("\\c\\d")};
    case PrintCodes::ExpandedBold:
        return {QByteArrayView("\\E\\D"), QByteArrayView("\\e\\d")};
    case PrintCodes::ExpandedCondensed:
        return {QByteArrayView("\\E\\C"), QByteArrayView("\\e\\c")};
    case PrintCodes::ExpandedBoldCondensed:
        return {QByteArrayView("\\E\\D\\C"), QByteArrayView("\\e\\d\\c")};
    }
    return {};
}

char *copy(char *to, QByteArrayView bytes)
{
    std::memcpy(to, bytes.data(), size_t(bytes.size()));
    return to + bytes.size();
}

// Bytes 0x80 to 0x9F of code page 1252 (0 where the page leaves the byte
// unused); the other bytes stand for the characters of the same number.
constexpr char32_t kHighBytes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char codePageByte(char32_t c)
{
    // A control character would break the line or reach the printer as a command.
    if (c < 0x20 || c == 0x7F)
        return ' ';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighBytes[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

// Copies the leading printable ASCII of `from`, nearly every character of a print, which
// stands for itself; gives how many characters it copied.
qsizetype copyPlainAscii(char *to, const char16_t *from, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time: all of them above 0x1F and below 0x7F (signed, so the
    // characters from 0x8000 on fail the first test), then each narrowed to its byte.
    const __m128i control = _mm_set1_epi16(0x1F);
    const __m128i del = _mm_set1_epi16(0x7F);
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        const __m128i plain =
            _mm_and_si128(_mm_cmpgt_epi16(chars, control), _mm_cmplt_epi16(chars, del));
        if (_mm_movemask_epi8(plain) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(to + i), _mm_packus_epi16(chars, chars));
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = from[i];
        if (c < 0x20 || c >= 0x7F)
            break;
        to[i] = char(c);
    }
    return i;
}

// Writes the text's bytes at `to` (at most one a character) and gives the end.
char *encode(char *to, QStringView text)
{
    const qsizetype n = text.size();
    const char16_t *from = text.utf16();
    qsizetype i = copyPlainAscii(to, from, n);
    to += i;
    for (; i < n; ++i) {
        const char16_t c = from[i];
        if (c >= 0x20 && c < 0x7F) {
            *to++ = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
            *to++ = '?'; // one character beyond the code page, written in two halves
            ++i;
        } else {
            *to++ = codePageByte(c);
        }
    }
    return to;
}

} // namespace

QByteArray printBytes(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encode(out.data(), text) - out.constData());
    return out;
}

std::optional<double> amountValue(QStringView text)
{
    // Most texts of an amount column that are no number (labels, names, codes) hold a
    // character no number text has, which is told without reading the text as one.
    static constexpr char kNumberChars[] = "0123456789+-.,eEiInNfFaAtTyY \t\n\v\f\r";
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && !std::strchr(kNumberChars, char(c.unicode())))
            return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString printAmount(const QString &text)
{
    const std::optional<double> value = amountValue(text);
    return value ? formatAmount(*value) : text;
}

QString printFilePath(const QString &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

void PrintLine::field(QStringView text, int width, Align align)
{
    if (width <= 0)
        return;
    // Cut and padded in characters as PadText counts them, then written in bytes, so
    // both ways give one file.
    const QStringView cut = text.left(width);
    const qsizetype blanks = width - cut.size();
    char *to = room(width);
    if (align == Right) {
        std::memset(to, ' ', size_t(blanks));
        to += blanks;
    }
    to = encode(to, cut);
    if (align == Left) {
        std::memset(to, ' ', size_t(blanks));
        to += blanks;
    }
    m_size = to - m_bytes.data();
}

void PrintLine::field(QByteArrayView bytes, int width, Align align)
{
    if (width <= 0)
        return;
    const QByteArrayView cut = bytes.first(std::min(bytes.size(), qsizetype(width)));
    const qsizetype blanks = width - cut.size();
    char *to = room(width);
    if (align == Right) {
        std::memset(to, ' ', size_t(blanks));
        to += blanks;
    }
    std::memcpy(to, cut.data(), size_t(cut.size()));
    to += cut.size();
    if (align == Left) {
        std::memset(to, ' ', size_t(blanks));
        to += blanks;
    }
    m_size = to - m_bytes.data();
}

qsizetype PrintAmounts::placeOf(quint64 bits) const
{
    // The bits mixed (the finaliser of MurmurHash3), for amounts differ in a few bits of
    // the middle of their mantissas.
    quint64 h = bits;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    const qsizetype mask = qsizetype(m_table.size()) - 1;
    qsizetype at = qsizetype(h) & mask;
    while (m_table[size_t(at)].size != 0 && m_table[size_t(at)].bits != bits)
        at = (at + 1) & mask;
    return at;
}

void PrintAmounts::grow()
{
    std::vector<Known> old = std::exchange(m_table, std::vector<Known>(std::max<size_t>(
                                                          1024, 2 * m_table.size())));
    for (const Known &k : old) {
        if (k.size != 0)
            m_table[size_t(placeOf(k.bits))] = k;
    }
}

QByteArrayView PrintAmounts::text(double value)
{
    const quint64 bits = std::bit_cast<quint64>(value);
    if (!m_table.empty()) {
        const Known &k = m_table[size_t(placeOf(bits))];
        if (k.size != 0)
            return {k.text, k.size};
    }
    m_other = formatAmount(value).toLatin1();
    if (m_known >= kMaxKnown || m_other.size() > qsizetype(sizeof Known::text))
        return m_other;
    // Kept at most half full, so a search ends soon at a free place.
    if (2 * (m_known + 1) > qsizetype(m_table.size()))
        grow();
    Known &k = m_table[size_t(placeOf(bits))];
    k.bits = bits;
    k.size = quint8(m_other.size());
    std::memcpy(k.text, m_other.constData(), size_t(m_other.size()));
    ++m_known;
    return {k.text, k.size};
}

PrintFile::PrintFile(const QString &path)
    : m_file(path)
{
}

PrintFile::~PrintFile()
{
    close();
}

bool PrintFile::open()
{
    m_used = 0;
    m_lines = 0;
    m_error.clear();
    // Unbuffered: the blocks go to the file as they are, without a copy on the way.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_block.resize(size_t(kBlock));
        return true;
    }
    m_error = m_file.errorString();
    return false;
}

void PrintFile::writeOut()
{
    if (m_used > 0 && m_error.isEmpty() && m_file.isOpen()
        && m_file.write(m_block.data(), m_used) != m_used)
        m_error = m_file.errorString();
    m_used = 0;
}

void PrintFile::makeRoom(qsizetype n)
{
    writeOut();
    if (n > qsizetype(m_block.size()))
        m_block.resize(size_t(n)); // a line longer than a block
}

void PrintFile::line(const QString &text, PrintCodes c)
{
    const CodePair pair = codes(c);
    char *to = room(pair.on.size() + text.size() + pair.off.size() + 2);
    to = copy(to, pair.on);
    to = encode(to, text);
    to = copy(to, pair.off);
    *to++ = '\r';
    *to++ = '\n';
    m_used = to - m_block.data();
    ++m_lines;
}

void PrintFile::line(const PrintLine &text, PrintCodes c)
{
    const CodePair pair = codes(c);
    const QByteArrayView bytes = text.bytes();
    char *to = room(pair.on.size() + bytes.size() + pair.off.size() + 2);
    to = copy(to, pair.on);
    to = copy(to, bytes);
    to = copy(to, pair.off);
    *to++ = '\r';
    *to++ = '\n';
    m_used = to - m_block.data();
    ++m_lines;
}

void PrintFile::rule()
{
    char *to = room(kWidth + 2);
    std::memset(to, '-', kWidth);
    to[kWidth] = '\r';
    to[kWidth + 1] = '\n';
    m_used += kWidth + 2;
    ++m_lines;
}

void PrintFile::empty()
{
    char *to = room(2);
    to[0] = '\r';
    to[1] = '\n';
    m_used += 2;
    ++m_lines;
}

bool PrintFile::close()
{
    if (!m_file.isOpen())
        return m_error.isEmpty();
    writeOut();
    if (m_error.isEmpty() && !m_file.flush())
        m_error = m_file.errorString();
    m_file.close();
    return m_error.isEmpty();
}

} // namespace platform
