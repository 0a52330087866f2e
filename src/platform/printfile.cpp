#include "printfile.h"

#include "format.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace platform {

namespace {

const QByteArray kLineEnd("\r\n");
const QByteArray kRule(PrintFile::kWidth, '-');

struct CodePair
{
    const char *on;
    const char *off;
};

CodePair codes(PrintCodes c)
{
    switch (c) {
    case PrintCodes::None:
        break;
    case PrintCodes::Bold:
        return {"\\D", "\\d"};
    case PrintCodes::CondensedBold:
        return {"\\C\\D", "\\c\\d"};
    case PrintCodes::ExpandedBold:
        return {"\\E\\D", "\\e\\d"};
    case PrintCodes::ExpandedCondensed:
        return {"\\E\\C", "\\e\\c"};
    case PrintCodes::ExpandedBoldCondensed:
        return {"\\E\\D\\C", "\\e\\d\\c"};
    }
    return {"", ""};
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

void appendPrintBytes(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + n);
    char *to = out.data() + start;
    const char16_t *from = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = from[i];
        // Printable ASCII, nearly every character of a print, stands for itself.
        if (c >= 0x20 && c < 0x7F) {
            *to++ = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
            *to++ = '?'; // one character beyond the code page, written in two halves
            ++i;
        } else {
            *to++ = codePageByte(c);
        }
    }
    out.truncate(to - out.constData());
}

} // namespace

QByteArray printBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    appendPrintBytes(out, text);
    return out;
}

QString printAmount(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? formatAmount(value) : text;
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
    if (align == Right)
        m_bytes.append(blanks, ' ');
    appendPrintBytes(m_bytes, cut);
    if (align == Left)
        m_bytes.append(blanks, ' ');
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
    m_bytes.clear();
    m_lines = 0;
    m_error.clear();
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    m_error = m_file.errorString();
    return false;
}

void PrintFile::line(const QString &text, PrintCodes c)
{
    const CodePair pair = codes(c);
    m_bytes.append(pair.on);
    appendPrintBytes(m_bytes, text);
    m_bytes.append(pair.off);
    m_bytes.append(kLineEnd);
    ++m_lines;
}

void PrintFile::line(const PrintLine &text, PrintCodes c)
{
    const CodePair pair = codes(c);
    m_bytes.append(pair.on);
    m_bytes.append(text.bytes());
    m_bytes.append(pair.off);
    m_bytes.append(kLineEnd);
    ++m_lines;
}

void PrintFile::rule()
{
    m_bytes.append(kRule);
    m_bytes.append(kLineEnd);
    ++m_lines;
}

void PrintFile::empty()
{
    m_bytes.append(kLineEnd);
    ++m_lines;
}

bool PrintFile::close()
{
    if (!m_file.isOpen())
        return m_error.isEmpty();
    const bool written = m_file.write(m_bytes) == m_bytes.size() && m_file.flush();
    if (!written)
        m_error = m_file.errorString();
    m_file.close();
    return written;
}

} // namespace platform
