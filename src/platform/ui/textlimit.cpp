#include "textlimit.h"

#include "platform/columnwidth.h"

#include <QLineEdit>
#include <QVariant>

namespace platform {

namespace {

const char *const kStoredIn = "storedIn";

} // namespace

void limitToColumn(QLineEdit *box, const QString &column)
{
    box->setProperty(kStoredIn, column);
    if (const int width = columnWidth(column); width > 0)
        box->setMaxLength(width);
}

QString storedIn(const QLineEdit *box)
{
    return box->property(kStoredIn).toString();
}

} // namespace platform
