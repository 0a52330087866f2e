#pragma once

#include "benchoptions.h"
#include "casetiming.h"

#include "platform/db.h"

#include <QString>

#include <functional>

namespace bench {

using Measure = std::function<Measured()>;
// Times `build` against `floor` and says how they compare (target at most 3 times).
using Compare =
    std::function<void(const QString &what, const Measure &floor, const Measure &build)>;

// The gross-and-net report and the pay split-up of the month (loss of pay asked for), each
// built into a Sheet as its Show builds it, every unit of the organisation covered,
// against the bare SELECT of the same lines grouped per employee (and per short name for
// the split-up).
void timeSplitups(platform::Db &db, const Period &period, const Compare &compare);

} // namespace bench
