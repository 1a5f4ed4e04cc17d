/*
 * Presents the updater and the version gate to the views as one CompanionUpdates object. Nothing
 * is cached: each getter asks its service at the time of the call, and commands are passed
 * straight on. Changes travel the other way as signals, which tell the views to read again.
 */
#include "App/Shell/CompanionUpdatesBridge.h"

#include "App/Update/AppUpdateService.h"
#include "App/Update/AppVersionGateService.h"

CompanionUpdatesBridge::CompanionUpdatesBridge(AppUpdateService &updater, AppVersionGateService &gate, QObject *parent)
    : CompanionUpdates(parent)
    , m_updater(updater)
    , m_gate(gate)
{
    connect(&m_updater, &AppUpdateService::statusChanged, this, &CompanionUpdates::statusChanged);
    // Both gate signals end in gateChanged, since the blocked state and the required build or
    // download address can change separately.
    connect(&m_gate, &AppVersionGateService::isBlockedChanged, this, &CompanionUpdates::gateChanged);
    connect(&m_gate, &AppVersionGateService::latestConfigChanged, this, &CompanionUpdates::gateChanged);
}

CompanionUpdates::Status CompanionUpdatesBridge::status() const
{
    using Kind = AppUpdateStatus::Kind;
    // Without a default branch, the compiler can warn when a new Kind has no case here.
    switch (m_updater.status().kind()) {
    case Kind::updateAvailable:
        return Status::updateAvailable;
    case Kind::downloaded:
        return Status::downloaded;
    case Kind::notConfigured:
        return Status::notConfigured;
    case Kind::failed:
        return Status::failed;
    case Kind::idle:
        return Status::idle;
    case Kind::checking:
        return Status::checking;
    case Kind::upToDate:
        return Status::upToDate;
    case Kind::disabledForDevBuild:
        return Status::disabledForDevBuild;
    }
    // Reached only for a value outside the listed kinds, which then reads as idle.
    return Status::idle;
}

QString CompanionUpdatesBridge::statusText() const
{
    return m_updater.status().text();
}

QString CompanionUpdatesBridge::detailLabel() const
{
    return m_updater.detailLabel();
}

QString CompanionUpdatesBridge::statusLabel() const
{
    return m_updater.statusLabel();
}

QString CompanionUpdatesBridge::feedHostLabel() const
{
    return m_updater.feedHostLabel();
}

bool CompanionUpdatesBridge::isReadyToCheck() const
{
    return m_updater.isReadyToCheck();
}

QString CompanionUpdatesBridge::currentVersionLabel() const
{
    return m_updater.currentVersionLabel();
}

void CompanionUpdatesBridge::checkNow()
{
    m_updater.checkNow();
}

bool CompanionUpdatesBridge::isBlocked() const
{
    return m_gate.isBlocked();
}

std::optional<qint64> CompanionUpdatesBridge::currentBuild() const
{
    return m_gate.currentBuild();
}

std::optional<qint64> CompanionUpdatesBridge::requiredBuild() const
{
    // A config with minBuild 120 gives 120; with no config yet the answer is empty, not 0.
    const auto config = m_gate.latestConfig();
    return config ? std::optional(config->minBuild) : std::nullopt;
}

std::optional<QUrl> CompanionUpdatesBridge::downloadURL() const
{
    const auto config = m_gate.latestConfig();
    // The order matters: each test guards the dereference in the next. An address the gate would
    // not open is reported as none at all.
    if (!config || !config->downloadURL || !AppVersionGateService::isOpenableDownloadURL(*config->downloadURL))
        return std::nullopt;
    return config->downloadURL;
}

void CompanionUpdatesBridge::triggerUpdate()
{
    m_gate.triggerUpdate();
}

void CompanionUpdatesBridge::openDownloadFallback()
{
    m_gate.openDownloadFallback();
}
