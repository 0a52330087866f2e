#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// The box takes at most as many characters as the text column it is saved to holds
// ("table.column" or "schema.table.column", see columnWidth), so what the box shows is
// what the save stores. The column is kept on the box (property "storedIn"). While the
// server does not describe its columns the box takes any length; a column no table has
// throws std::logic_error, as columnWidth does.
void limitToColumn(QLineEdit *box, const QString &column);

// The column a box was limited to, or "" when none.
QString storedIn(const QLineEdit *box);

} // namespace platform
