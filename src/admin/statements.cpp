#include "statements.h"

namespace admin {

namespace {

// The server takes "--" for a comment only when a blank or a control character, or the end of
// the text, follows it.
bool dashComment(const QString &text, qsizetype at)
{
    if (text.mid(at, 2) != QStringLiteral("--"))
        return false;
    return at + 2 >= text.size() || text.at(at + 2).isSpace() || text.at(at + 2).unicode() < 32;
}

} // namespace

QStringList splitStatements(const QString &text)
{
    QStringList statements;
    QString current;
    bool meaningful = false; // the statement holds more than blanks and comments
    const auto end = [&] {
        if (meaningful)
            statements << current.trimmed();
        current.clear();
        meaningful = false;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';')) {
            end();
            ++i;
            continue;
        }
        qsizetype next = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // To the closing quote; a backslash escapes inside a text, never inside a name.
            while (next < text.size() && text.at(next) != c) {
                if (c != QLatin1Char('`') && text.at(next) == QLatin1Char('\\'))
                    ++next;
                ++next;
            }
            next = std::min(next + 1, text.size());
            meaningful = true;
        } else if (c == QLatin1Char('#') || dashComment(text, i)) {
            next = text.indexOf(QLatin1Char('\n'), i);
            next = next < 0 ? text.size() : next;
        } else if (text.mid(i, 2) == QStringLiteral("/*")) {
            next = text.indexOf(QStringLiteral("*/"), i + 2);
            next = next < 0 ? text.size() : next + 2;
        } else if (!c.isSpace()) {
            meaningful = true;
        }
        current += text.mid(i, next - i);
        i = next;
    }
    end();
    return statements;
}

QString quotedName(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + inner + QLatin1Char('`');
}

QString dropSchemaSql(const QString &schema)
{
    return QStringLiteral("DROP DATABASE IF EXISTS ") + quotedName(schema);
}

} // namespace admin
