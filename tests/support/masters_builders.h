#pragma once

#include "masters/codenamestore.h"

#include <QDate>
#include <QString>

// Rows the masters' tests need beyond the seed.
namespace mastersbuilders {

// The counters of the masters and the names of the fixed leave and employee types as the
// masters' tests state them, whatever the seed holds.
void knownMasters();

QString counter(const QString &id);
void setCounter(const QString &id, const QString &value);
void dropCounter(const QString &id);

// A row of a code-and-name master as another unit or company would have left it.
void addCodeName(const masters::CodeNameConfig &member, const QString &unit, const QString &comp,
                 const QString &code, const QString &name);
void addLeaveType(const QString &unit, const QString &code, const QString &name,
                  const QString &shortCode);
void addHoliday(const QString &comp, const QString &code, const QDate &date,
                const QString &description);
void addPayHead(const QString &comp, const QString &code, const QString &name, int flag);

// One column of the row with the code, as text.
QString columnOf(const QString &table, const QString &codeColumn, const QString &code,
                 const QString &column);

} // namespace mastersbuilders
