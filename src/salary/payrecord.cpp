#include "payrecord.h"

namespace salary {

namespace {

const QString kIncrement = QStringLiteral("INCREMENT");
const QString kRaise = QStringLiteral("RAISE");

} // namespace

std::optional<RestoredPay> undone(const PayRecord &record, double basicNow)
{
    switch (record.change) {
    case BasicChange::None:
        return std::nullopt;
    case BasicChange::Increment:
        // A correction made since the run stays: only the increment comes off.
        return RestoredPay{basicNow - (record.stored - record.before), record.heldBefore};
    case BasicChange::Raise:
        return RestoredPay{record.replaced, record.heldBefore};
    }
    return std::nullopt;
}

QString changeCode(BasicChange change)
{
    switch (change) {
    case BasicChange::None:
        break;
    case BasicChange::Increment:
        return kIncrement;
    case BasicChange::Raise:
        return kRaise;
    }
    return QStringLiteral("");
}

BasicChange changeOf(const QString &code)
{
    if (code.compare(kIncrement, Qt::CaseInsensitive) == 0)
        return BasicChange::Increment;
    if (code.compare(kRaise, Qt::CaseInsensitive) == 0)
        return BasicChange::Raise;
    return BasicChange::None;
}

} // namespace salary
