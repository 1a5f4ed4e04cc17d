/*
 * Builds readiness values, one factory for each kind, and compares them by the fields that
 * identify that kind. A factory starts from a default-constructed value and sets the kind with the
 * fields that belong to it, leaving the others at their defaults. Equality checks the kind first
 * and then reads only fields the matching factory has set.
 */
#include "Health/DictationReadiness.h"

DictationReadiness DictationReadiness::warming(WarmingReason reason, std::optional<double> etaSeconds)
{
    DictationReadiness value;
    value.m_kind = Kind::Warming;
    value.m_warmingReason = reason;
    value.m_eta = etaSeconds;
    return value;
}

DictationReadiness DictationReadiness::degraded(const QString &warning, std::optional<FixAction> fix)
{
    DictationReadiness value;
    value.m_kind = Kind::Degraded;
    value.m_message = warning;
    value.m_fix = std::move(fix);
    return value;
}

DictationReadiness DictationReadiness::unavailable(BlockReason reason, std::optional<FixAction> fix)
{
    DictationReadiness value;
    value.m_kind = Kind::Unavailable;
    value.m_blockReason = reason;
    value.m_fix = std::move(fix);
    return value;
}

DictationReadiness DictationReadiness::failed(const QString &serviceID, const QString &message, bool canRestart)
{
    DictationReadiness value;
    value.m_kind = Kind::Failed;
    value.m_serviceID = serviceID;
    value.m_message = message;
    value.m_canRestart = canRestart;
    return value;
}

DictationReadiness DictationReadiness::ready()
{
    // Relies on a default-constructed value being of kind Ready.
    return {};
}

bool operator==(const DictationReadiness &a, const DictationReadiness &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case DictationReadiness::Kind::Warming:
        // The remaining time is left out: the same reason with 10 seconds and with 5 seconds left
        // compares equal.
        return a.m_warmingReason == b.m_warmingReason;
    case DictationReadiness::Kind::Degraded:
        return a.m_message == b.m_message;
    case DictationReadiness::Kind::Unavailable:
        return a.m_blockReason == b.m_blockReason;
    case DictationReadiness::Kind::Failed:
        // Two failures that differ only in m_canRestart are equal, as are degraded or unavailable
        // values that differ only in their fix.
        return a.m_serviceID == b.m_serviceID;
    case DictationReadiness::Kind::Ready:
        return true;
    }
    return false;
}
