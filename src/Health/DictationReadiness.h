// Whether dictation will work in a listening mode and, if not, why and what the user can do.
#pragma once

#include "Health/BlockReason.h"
#include "Health/FixAction.h"
#include "Health/WarmingReason.h"

#include <QMetaType>
#include <QString>

#include <optional>

class DictationReadiness
{
public:
    enum class Kind { Warming, Degraded, Unavailable, Failed, Ready };

    DictationReadiness() = default; // ready

    [[nodiscard]] static DictationReadiness warming(WarmingReason reason, std::optional<double> etaSeconds = std::nullopt);
    [[nodiscard]] static DictationReadiness degraded(const QString &warning, std::optional<FixAction> fix = std::nullopt);
    [[nodiscard]] static DictationReadiness unavailable(BlockReason reason, std::optional<FixAction> fix = std::nullopt);
    // `canRestart` is false when the service has no snapshot at all.
    [[nodiscard]] static DictationReadiness failed(const QString &serviceID, const QString &message, bool canRestart);
    [[nodiscard]] static DictationReadiness ready();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] WarmingReason warmingReason() const { return m_warmingReason; }
    [[nodiscard]] std::optional<double> eta() const { return m_eta; }
    [[nodiscard]] BlockReason blockReason() const { return m_blockReason; }
    [[nodiscard]] std::optional<FixAction> fix() const { return m_fix; }
    // The warning of `degraded`, the message of `failed`.
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString serviceID() const { return m_serviceID; }
    [[nodiscard]] bool canRestart() const { return m_canRestart; }

    // Same case and the one value that identifies it: the warming reason, the warning text,
    // the block reason or the service; etas, fixes and messages do not count.
    friend bool operator==(const DictationReadiness &a, const DictationReadiness &b);

private:
    Kind m_kind = Kind::Ready;
    WarmingReason m_warmingReason = WarmingReason::BootInitialization;
    std::optional<double> m_eta;
    BlockReason m_blockReason = BlockReason::MicPermissionRequired;
    std::optional<FixAction> m_fix;
    QString m_message;
    QString m_serviceID;
    bool m_canRestart = false;
};

Q_DECLARE_METATYPE(DictationReadiness)
