#include "settingsfile.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kByteOrderMark = QChar(0xFEFF);

const QString kOpenQuote = QStringLiteral(
    R"(%1/%2, on line %3, begins with a double quote that is never closed. A value in double )"
    R"(quotes is read exactly as it stands between the first and the last quote of its line: )"
    R"(close it at the end of the line, as in %2=" two words ". A value that itself begins )"
    R"(with a double quote goes between one more pair of quotes (%2=""abc" for "abc).)");
const QString kAsEarlierVersions = QStringLiteral(
    R"( exactly as earlier versions of the program wrote another value: they wrote a )"
    R"(backslash as \\, a double quote as \", a tab as \t (and the other control characters )"
    R"(as \a, \b, \f, \n, \r, \v or \x with hex digits) and an @ that begins a value as @@. )"
    R"(Whether it is meant as it stands or as they meant it cannot be told. )");
const QString kEarlierWriting =
    QStringLiteral("%1/%2, on line %3, is written") + kAsEarlierVersions
    + QStringLiteral(R"(Write the value between double quotes exactly as it is meant )"
                     R"((%2="a\b" for a\b, %2="a\\b" for a\\b).)");
const QString kEarlierWritingInQuotes =
    QStringLiteral("%1/%2, on line %3, is written between double quotes") + kAsEarlierVersions
    + QStringLiteral(R"(Write the value without the quotes exactly as it is meant (%2=a,b\c )"
                     R"(for a,b\c, %2=a,b\\c for a,b\\c): a value without quotes is read as )"
                     R"(written, its , ; and = too. A value that begins or ends with a blank )"
                     R"(needs the quotes, and between them it cannot hold those pairs.)");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView withoutEndBlanks(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The control characters that the settings library of earlier versions wrote as a backslash
// and a letter.
struct Escape
{
    char16_t character;
    char letter;
};
constexpr Escape kEscapes[] = {{u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'},
                               {u'\r', 'r'}, {u'\t', 't'}, {u'\v', 'v'}};

// What earlier versions of the program, through their settings library (the ini format of
// QSettings), wrote after the "=" for a text: a backslash, a double quote and each control
// character escaped, an "@" that begins the text doubled, and the whole between double quotes
// when it holds , ; or = or begins or ends with a blank. Nothing for a text holding a NUL
// character, which that library wrote in a form of its own.
std::optional<QString> earlierWriting(const QString &text)
{
    if (text.contains(QChar(0)))
        return std::nullopt;
    const QString s = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QString out;
    bool quoted = false;
    // After a character written in hex, a hex digit is written in hex too, so that it is not
    // read as part of the number.
    bool hexFollows = false;
    for (const QChar c : s) {
        if (c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('='))
            quoted = true;
        if (hexFollows && isHexDigit(c)) {
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
            continue;
        }
        hexFollows = false;
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [c](const Escape &e) { return e.character == c; });
        if (escape != std::end(kEscapes)) {
            out += QLatin1Char('\\');
            out += QLatin1Char(escape->letter);
        } else if (c == kQuote || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() <= 0x1f) {
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
            hexFollows = true;
        } else {
            out += c;
        }
    }
    if (quoted || out.startsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char(' ')))
        return kQuote + out + kQuote;
    return out;
}

// The text that earlier versions meant by `written` (a value without the blanks at its ends),
// when it is exactly what they wrote for that text.
std::optional<QString> earlierMeaning(QStringView written)
{
    QStringView body = written;
    if (body.size() >= 2 && body.startsWith(kQuote) && body.endsWith(kQuote))
        body = body.mid(1, body.size() - 2);
    QString text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == kQuote)
            return std::nullopt;
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        if (++i == body.size())
            return std::nullopt;
        const QChar letter = body.at(i);
        if (letter == QLatin1Char('\\') || letter == kQuote) {
            text += letter;
        } else if (letter == QLatin1Char('x')) {
            qsizetype end = i + 1;
            while (end < body.size() && end - i <= 4 && isHexDigit(body.at(end)))
                ++end;
            if (end == i + 1)
                return std::nullopt;
            text += QChar(char16_t(body.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
            i = end - 1;
        } else {
            const auto escape = std::find_if(
                std::begin(kEscapes), std::end(kEscapes),
                [letter](const Escape &e) { return QLatin1Char(e.letter) == letter; });
            if (escape == std::end(kEscapes))
                return std::nullopt;
            text += QChar(escape->character);
        }
    }
    // They doubled an "@" that begins a text; the writing below tells whether this one was.
    if (text.startsWith(QLatin1Char('@')))
        text.remove(0, 1);
    if (earlierWriting(text) != written)
        return std::nullopt;
    return text;
}

struct Reading
{
    std::optional<QString> value;
    QString problem; // a pattern of %1 section, %2 key, %3 line when there is no value
};

// The value of the text after a line's first "=".
Reading readValue(QStringView written)
{
    const QStringView v = withoutEndBlanks(written);
    const bool quoted = v.startsWith(kQuote);
    if (quoted && (v.size() < 2 || !v.endsWith(kQuote)))
        return {std::nullopt, kOpenQuote};
    const QString value = quoted ? v.mid(1, v.size() - 2).toString() : v.toString();
    // A value that earlier versions could have written for another text may mean either.
    const std::optional<QString> meant = earlierMeaning(v);
    if (meant && *meant != value)
        return {std::nullopt, quoted ? kEarlierWritingInQuotes : kEarlierWriting};
    return {value, {}};
}

bool isComment(QStringView line)
{
    return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

} // namespace

SettingsFile::SettingsFile(const QString &text)
{
    QString body = text;
    if (body.startsWith(kByteOrderMark)) {
        m_byteOrderMark = true;
        body.remove(0, 1);
    }
    m_lines = body.split(QLatin1Char('\n'));
    // The line break that ends the last line starts no line of its own.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
    if (!m_lines.isEmpty() && m_lines.first().endsWith(QLatin1Char('\r')))
        m_lineEnd = QStringLiteral("\r\n");
    for (QString &line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    parse();
}

void SettingsFile::parse()
{
    m_settings.clear();
    m_sectionEnds.clear();
    QString section;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringView line = withoutEndBlanks(m_lines.at(i));
        if (line.isEmpty() || isComment(line))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            QStringView name = line.mid(1);
            if (name.endsWith(QLatin1Char(']')))
                name.chop(1);
            section = withoutEndBlanks(name).toString();
            m_sectionEnds.insert(section, i);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView key = withoutEndBlanks(line.left(equals));
        if (key.isEmpty())
            continue;
        const Reading reading = readValue(line.mid(equals + 1));
        m_settings.push_back({i, section, key.toString(), reading.value, reading.problem});
        m_sectionEnds.insert(section, i);
    }
}

const SettingsFile::Setting *SettingsFile::lastSetting(const QString &section,
                                                      const QString &key) const
{
    for (auto it = m_settings.rbegin(); it != m_settings.rend(); ++it) {
        if (it->section == section && it->key == key)
            return &*it;
    }
    return nullptr;
}

std::optional<QString> SettingsFile::value(const QString &section, const QString &key) const
{
    const Setting *setting = lastSetting(section, key);
    if (!setting)
        return std::nullopt;
    return setting->value;
}

int SettingsFile::lineOf(const QString &section, const QString &key) const
{
    const Setting *setting = lastSetting(section, key);
    return setting ? setting->line + 1 : 0;
}

QList<SettingProblem> SettingsFile::problems() const
{
    QList<SettingProblem> problems;
    for (const Setting &s : m_settings) {
        // A line that a later line of its key overrides is never read, so nothing of it stops
        // the start-up.
        if (s.value || lastSetting(s.section, s.key) != &s)
            continue;
        const int line = s.line + 1;
        problems << SettingProblem{s.section, s.key, line,
                                   s.problem.arg(s.section, s.key, QString::number(line))};
    }
    return problems;
}

bool SettingsFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const std::optional<QString> written = writtenForm(value);
    if (!written)
        return false;
    const QString line = key + QLatin1Char('=') + *written;
    if (const Setting *setting = lastSetting(section, key)) {
        m_lines[setting->line] = line;
    } else if (m_sectionEnds.contains(section)) {
        m_lines.insert(m_sectionEnds.value(section) + 1, line);
    } else if (section.isEmpty()) {
        // Keys outside every section come before the first one.
        m_lines.prepend(line);
    } else {
        if (!m_lines.isEmpty() && !withoutEndBlanks(m_lines.last()).isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
    }
    parse();
    return true;
}

QString SettingsFile::text() const
{
    QString text = m_byteOrderMark ? QString(kByteOrderMark) : QString();
    for (const QString &line : m_lines)
        text += line + m_lineEnd;
    return text;
}

std::optional<QString> SettingsFile::writtenForm(const QString &value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return std::nullopt;
    for (const QString &form : {value, kQuote + value + kQuote}) {
        if (readValue(form).value == value)
            return form;
    }
    return std::nullopt;
}

} // namespace platform
