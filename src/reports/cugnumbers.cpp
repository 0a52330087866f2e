/*
 * Builds the CUG-number join condition, binding the provider and then the service code in the
 * order of its placeholders.
 */
#include "reports/cugnumbers.h"

namespace reports {

namespace {

const QString kCugNumber =
    QStringLiteral("tel_status=0 and tel_provider_code=? and tel_service_code=?");

} // namespace

SqlCondition cugNumberCondition()
{
    return {kCugNumber, {kCugProvider, kCugService}};
}

} // namespace reports
