#include "settingsfile.h"

namespace platform {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kByteOrderMark = QChar(0xFEFF);

// The pairs that earlier versions of the program wrote for one backslash and one double quote.
const QString kEarlierBackslash = QStringLiteral(R"(\\)");
const QString kEarlierQuote = QStringLiteral(R"(\")");

const QString kOpenQuote = QStringLiteral(
    R"(%1/%2, on line %3, begins with a double quote that is never closed. A value in double )"
    R"(quotes is read exactly as it stands between the first and the last quote of its line: )"
    R"(close it at the end of the line, as in %2=" two words ". A value that itself begins )"
    R"(with a double quote goes between one more pair of quotes (%2=""abc" for "abc).)");
const QString kEarlierPairs = QStringLiteral(
    R"(%1/%2, on line %3, holds \\ or \" and is not between double quotes. Earlier versions of )"
    R"(the program wrote a backslash as \\ and a double quote as \", so whether one character )"
    R"(or two are meant cannot be told. Write the value between double quotes exactly as it is )"
    R"(meant (%2="a\b" for a\b, %2="a\\b" for a\\b).)");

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

struct Reading
{
    std::optional<QString> value;
    QString problem; // a pattern of %1 section, %2 key, %3 line when there is no value
};

// The value of the text after a line's first "=".
Reading readValue(QStringView written)
{
    const QStringView v = withoutEndBlanks(written);
    if (v.startsWith(kQuote)) {
        if (v.size() < 2 || !v.endsWith(kQuote))
            return {std::nullopt, kOpenQuote};
        return {v.mid(1, v.size() - 2).toString(), {}};
    }
    if (v.contains(kEarlierBackslash) || v.contains(kEarlierQuote))
        return {std::nullopt, kEarlierPairs};
    return {v.toString(), {}};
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

QList<SettingProblem> SettingsFile::problems() const
{
    QList<SettingProblem> problems;
    for (const Setting &s : m_settings) {
        if (s.value)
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
    if (readValue(value).value == value)
        return value;
    return kQuote + value + kQuote;
}

} // namespace platform
