#include "textlimit.h"

#include "platform/columnwidth.h"
#include "platform/dberror.h"

#include <QLineEdit>
#include <QVariant>

namespace platform {

namespace {

const char *const kStoredIn = "storedIn";

} // namespace

void limitToColumn(QLineEdit *box, const QString &column)
{
    box->setProperty(kStoredIn, column);
    try {
        if (const int width = columnWidth(column); width > 0)
            box->setMaxLength(width);
    } catch (const DbError &) {
        // The window opens all the same; its store measures the text when it saves.
    }
}

QString storedIn(const QLineEdit *box)
{
    return box->property(kStoredIn).toString();
}

} // namespace platform
