#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// The box takes at most as many characters as the text column it is saved to holds
// ("table.column" or "schema.table.column", see columnWidth), counted as the column counts
// them, so what the box shows is what the save stores: an emoji is one character, and a
// typed or pasted text is stopped before the first whole character beyond the limit, never
// between the halves of one. The column is kept on the box (property "storedIn"); "" takes
// the limit away. While the server does not describe the column to the account the box
// takes any length, and every save that measures the column fails, whatever the text's
// length, with a message naming the column (see columnWidth). The limit is a validator of
// the box: a limited box has no other.
void limitToColumn(QLineEdit *box, const QString &column);

// The column a box was limited to, or "" when none.
QString storedIn(const QLineEdit *box);

// The characters the box takes, or 0 when it takes any number.
int characterLimit(const QLineEdit *box);

} // namespace platform
