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
// Earlier versions of the program wrote the file through QSettings' ini format, which escapes
// a backslash, a double quote and the control characters (\\, \", \t, ...), doubles an "@"
// that begins a value and quotes a value holding , ; = or a blank at its ends. A value that is
// exactly that writing of another text may mean either, so it is not read but reported, as is
// a value whose opening quote is never closed: the administrator writes what is meant in the
// form that says it.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &text = QString());

    // The value of the key's last line in the section; nothing when no line sets it or its
    // value cannot be read.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // The line of the file (from 1) of the key's last line in the section; 0 when none.
    int lineOf(const QString &section, const QString &key) const;

    // The settings whose values cannot be read, in the order of the file: of each key only its
    // last line in the section, the one whose value is read.
    QList<SettingProblem> problems() const;

    // Sets the key's value on its last line, or on a new line at the end of its section (a
    // new section at the end of the file when it has none). Every other line stays as it
    // was written. False, and nothing changed, for a value that no line reads back (see
    // writtenForm).
    bool setValue(const QString &section, const QString &key, const QString &value);

    // The whole file, each line ended as the file's first line was ended.
    QString text() const;

    // A value as it is written after the "=" so that it reads back exactly: as it stands
    // where that reads back the same, between double quotes otherwise; nothing for a value
    // with a line break, or one that begins or ends with a blank and is, between quotes,
    // what earlier versions wrote for another text.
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
