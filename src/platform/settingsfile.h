#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// A setting whose value cannot be taken for what its writer meant. It never carries the
// value itself, which may be a password.
struct SettingProblem
{
    QString section;
    QString key;
    int line = 0; // the line of the file, from 1
    QString text; // what is wrong and how to write the value, in whole sentences
};

// The settings file as an administrator writes it by hand, read line by line:
//   [Section]          the section of the lines that follow
//   Key=value          the value is everything after the first "=", without the blanks at
//                      its ends, each character as it stands: , ; # " and \ too
//   Key=" value "      a value that begins with a double quote is exactly what stands between
//                      that quote and the last one of the line, blanks and quotes included
//   ; note, # note     a line of its own that is skipped, as are blank lines
// Earlier versions of the program wrote a backslash as \\ and a double quote as \", so a value
// without quotes that holds either pair, or a value whose opening quote is never closed, is
// not read but reported: the administrator says in quotes what is meant.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &text = QString());

    // The value of the key's last line in the section; nothing when no line sets it or its
    // value cannot be read.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // The settings whose values cannot be read, in the order of the file.
    QList<SettingProblem> problems() const;

    // Sets the key's value on its last line, or on a new line at the end of its section (a
    // new section at the end of the file when it has none). Every other line stays as it
    // was written. False, and nothing changed, for a value with a line break.
    bool setValue(const QString &section, const QString &key, const QString &value);

    // The whole file, each line ended as the file's first line was ended.
    QString text() const;

    // A value as it is written after the "=" so that it reads back exactly: as it stands
    // where that reads back the same, between double quotes otherwise; nothing for a value
    // with a line break.
    static std::optional<QString> writtenForm(const QString &value);

private:
    struct Setting
    {
        int line = 0; // index into m_lines
        QString section;
        QString key;
        std::optional<QString> value;
        QString problem;
    };

    void parse();
    const Setting *lastSetting(const QString &section, const QString &key) const;

    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\n");
    bool m_byteOrderMark = false;
    std::vector<Setting> m_settings;
    QHash<QString, int> m_sectionEnds; // the last header or setting line of each section
};

} // namespace platform
