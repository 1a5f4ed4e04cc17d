#include "Apps/Services/DictationPolishPlan.h"

using namespace Qt::StringLiterals;

DictationPolishPlan DictationPolishPlan::resolve(PolishIntensity requestedIntensity, qint64 snippetHitCount)
{
    const qint64 hits = std::max<qint64>(snippetHitCount, 0);
    if (requestedIntensity == PolishIntensity::Fast && hits > 0)
        return {requestedIntensity, PolishIntensity::Tidy, Reason::snippetDetected, hits};
    return {requestedIntensity, requestedIntensity, Reason::userSetting, hits};
}

QString DictationPolishPlan::rawValue(Reason reason)
{
    return reason == Reason::snippetDetected ? u"snippet_detected"_s : u"user_setting"_s;
}
