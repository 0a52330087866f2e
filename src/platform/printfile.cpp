#include "printfile.h"

#include "format.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace platform {

namespace {

const QByteArray kLineEnd("\r\n");
const QByteArray kRule = QByteArray(PrintFile::kWidth, '-') + kLineEnd;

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

// Appends the text's bytes, one a character: a character beyond the code page's 16 bits comes
// in two halves and gives one "?".
void appendBytes(QByteArray &bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char *to = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *to++ = codePageByte(c.unicode());
    }
    bytes.truncate(to - bytes.constData());
}

} // namespace

QByteArray printBytes(const QString &text)
{
    QByteArray bytes;
    appendBytes(bytes, text);
    return bytes;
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
    QByteArray bytes;
    bytes.reserve(text.size() + 16); // room for the codes and the line end
    bytes.append(pair.on);
    appendBytes(bytes, text);
    bytes.append(pair.off);
    bytes.append(kLineEnd);
    write(bytes);
}

void PrintFile::rule()
{
    write(kRule);
}

void PrintFile::empty()
{
    write(kLineEnd);
}

void PrintFile::write(const QByteArray &line)
{
    ++m_lines;
    if (m_error.isEmpty() && m_file.isOpen() && m_file.write(line) != line.size())
        m_error = m_file.errorString();
}

bool PrintFile::close()
{
    if (!m_file.isOpen())
        return m_error.isEmpty();
    if (m_error.isEmpty() && !m_file.flush())
        m_error = m_file.errorString();
    m_file.close();
    return m_error.isEmpty();
}

} // namespace platform
