// The software updater and the forced-update gate as the companion window sees them.
#pragma once

#include "Companion/Shared/CompanionUpdates.h"

class AppUpdateService;
class AppVersionGateService;

// Views work against the CompanionUpdates base with its own Status, so they need not know the
// updater's or the gate's types.
class CompanionUpdatesBridge final : public CompanionUpdates
{
    Q_OBJECT

public:
    // Both services are kept by reference and must outlive the bridge. As a member of
    // CompanionServiceSlots it is built without a parent, since its owner destroys it.
    CompanionUpdatesBridge(AppUpdateService &updater, AppVersionGateService &gate, QObject *parent = nullptr);

    [[nodiscard]] Status status() const override;
    [[nodiscard]] QString statusText() const override;
    [[nodiscard]] QString detailLabel() const override;
    [[nodiscard]] QString statusLabel() const override;
    [[nodiscard]] QString feedHostLabel() const override;
    [[nodiscard]] bool isReadyToCheck() const override;
    [[nodiscard]] QString currentVersionLabel() const override;
    void checkNow() override;

    [[nodiscard]] bool isBlocked() const override;
    [[nodiscard]] std::optional<qint64> currentBuild() const override;
    // Empty until the gate has a config, so callers must handle that case.
    [[nodiscard]] std::optional<qint64> requiredBuild() const override;
    [[nodiscard]] std::optional<QUrl> downloadURL() const override;
    void triggerUpdate() override;
    void openDownloadFallback() override;

private:
    AppUpdateService &m_updater;
    AppVersionGateService &m_gate;
};
