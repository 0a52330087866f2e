#include "payrecord.h"

#include "platform/format.h"

namespace salary {

namespace {

const QString kIncrement = QStringLiteral("INCREMENT");
const QString kRaise = QStringLiteral("RAISE");
const QString kHeldLetGo = QStringLiteral("HELD");

} // namespace

std::optional<RowPay> undone(const PayRecord &record, const RowPay &now)
{
    // A raise wrote the pay it replaced into the held pay as its 15-digit text reads back, and
    // so did an increment of a run made before the held pay was left to QM's rules alone; a run
    // that let the held pay go wrote 0, which it records as the pay replaced. While the row
    // still holds it, the held pay goes back to what it was before the run.
    const double held = now.held == platform::numberAsWritten(record.replaced)
                            ? record.heldBefore
                            : now.held;
    switch (record.change) {
    case BasicChange::None:
        return std::nullopt;
    case BasicChange::Increment:
        // A correction made since the run stays: only the increment comes off.
        return RowPay{now.basic - (record.stored - record.before), held};
    case BasicChange::Raise:
        // A raise taken back would give a corrected pay the pay from before the correction.
        return RowPay{now.basic == record.stored ? record.replaced : now.basic, held};
    case BasicChange::HeldLetGo:
        return RowPay{now.basic, held};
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
    case BasicChange::HeldLetGo:
        return kHeldLetGo;
    }
    return QStringLiteral("");
}

BasicChange changeOf(const QString &code)
{
    if (code.compare(kIncrement, Qt::CaseInsensitive) == 0)
        return BasicChange::Increment;
    if (code.compare(kRaise, Qt::CaseInsensitive) == 0)
        return BasicChange::Raise;
    if (code.compare(kHeldLetGo, Qt::CaseInsensitive) == 0)
        return BasicChange::HeldLetGo;
    return BasicChange::None;
}

} // namespace salary
