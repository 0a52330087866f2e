#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A database error with the server's own text, which windows show as it is; the checks that
// keep a value from being stored changed throw it too, with a text of their own.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace platform
