#include "Apps/Services/PerAppSettingsService.h"

#include "Apps/GlobalPolishDefaults.h"
#include "Apps/Services/AppsSettings.h"
#include "Core/EventLog.h"
#include "Core/JsonFields.h"
#include "Core/SettingsStore.h"
#include "Platform/Workspace/Workspace.h"

#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

PerAppSettingsService::PerAppSettingsService(SettingsStore &settings, EventLog &eventLog, Workspace *workspace,
                                             QObject *parent)
    : PerAppSettingsService(settings, eventLog, workspace, {}, parent)
{
}

PerAppSettingsService::PerAppSettingsService(SettingsStore &settings, EventLog &eventLog, Workspace *workspace,
                                             InstalledName installedName, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_eventLog(eventLog)
    , m_workspace(workspace)
    , m_installedName(std::move(installedName))
{
    load();
}

void PerAppSettingsService::load()
{
    if (!m_settings.isSet(AppsSettings::perAppSettings))
        return;
    const QByteArray stored = m_settings.get(AppsSettings::perAppSettings);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    if (!document.isObject()) {
        // Not a map at all: keep the bytes under a key of their own before any save replaces them.
        m_settings.set(AppsSettings::perAppSettingsUnreadable, stored);
        m_eventLog.log(EventKind::error, u"PerAppSettings load failed: "_s + error.errorString(), {},
                       {{u"setAside"_s, AppsSettings::perAppSettingsUnreadable.name()}});
        return;
    }
    const QJsonObject map = document.object();
    for (auto it = map.begin(); it != map.end(); ++it) {
        try {
            m_all.insert(it.key(), PerAppSettings::fromJson(it.value()));
        } catch (const JsonDecodeError &failure) {
            // One bad record must not cost the others: set it aside as stored and go on.
            m_unreadable.insert(it.key(), it.value());
            m_eventLog.log(EventKind::error, u"PerAppSettings record unreadable: "_s + failure.description(),
                           it.key());
        }
    }
}

void PerAppSettingsService::persist()
{
    QJsonObject map = m_unreadable;
    for (auto it = m_all.cbegin(); it != m_all.cend(); ++it)
        map.insert(it.key(), it.value().toJson());
    m_settings.set(AppsSettings::perAppSettings, QJsonDocument(map).toJson(QJsonDocument::Compact));
}

void PerAppSettingsService::setAllSettings(const QHash<QString, PerAppSettings> &all)
{
    Q_EMIT allSettingsAboutToChange();
    m_all = all;
    persist();
    Q_EMIT allSettingsChanged();
}

PerAppSettings PerAppSettingsService::settings(const QString &applicationID) const
{
    const auto it = m_all.constFind(applicationID);
    if (it != m_all.cend())
        return *it;
    return PerAppSettings::defaults(applicationID, displayName(applicationID));
}

PerAppSettings PerAppSettingsService::effectivePolishSettings(const QString &applicationID) const
{
    return settings(applicationID).applyingGlobalPolishDefaults(GlobalPolishDefaults::styleSource(m_settings),
                                                           GlobalPolishDefaults::customPrompt(m_settings));
}

std::optional<QString> PerAppSettingsService::alwaysListenModeOverride(const QString &applicationID) const
{
    const auto it = m_all.constFind(applicationID);
    if (it == m_all.cend())
        return std::nullopt;
    return it->alwaysListenModeOverride;
}

void PerAppSettingsService::save(const PerAppSettings &record)
{
    if (record.applicationID.isEmpty() || record.displayName.isEmpty())
        return;
    const auto it = m_all.constFind(record.applicationID);
    if (it != m_all.cend() && *it == record)
        return;
    Q_EMIT allSettingsAboutToChange();
    m_all.insert(record.applicationID, record);
    // The user's new record replaces one that could not be read.
    m_unreadable.remove(record.applicationID);
    persist();
    Q_EMIT allSettingsChanged();
}

void PerAppSettingsService::reset(const QString &applicationID)
{
    const bool stored = m_all.contains(applicationID) || m_unreadable.contains(applicationID);
    if (!stored)
        return;
    Q_EMIT allSettingsAboutToChange();
    m_all.remove(applicationID);
    m_unreadable.remove(applicationID);
    persist();
    Q_EMIT allSettingsChanged();
}

void PerAppSettingsService::resetAll()
{
    if (m_all.isEmpty() && m_unreadable.isEmpty())
        return;
    Q_EMIT allSettingsAboutToChange();
    m_all.clear();
    m_unreadable = {};
    persist();
    Q_EMIT allSettingsChanged();
}

std::optional<PostAction> PerAppSettingsService::configuredPostAction(const QString &applicationID) const
{
    const auto it = m_all.constFind(applicationID);
    if (it == m_all.cend())
        return std::nullopt;
    return it->postAction;
}

QString PerAppSettingsService::displayName(const QString &applicationID) const
{
    if (m_workspace && !applicationID.isEmpty()) {
        const auto running = m_workspace->runningApplication(applicationID);
        if (running && !running->displayName.isEmpty())
            return running->displayName;
    }
    if (m_installedName && !applicationID.isEmpty()) {
        if (const QString installed = m_installedName(applicationID); !installed.isEmpty())
            return installed;
    }
    return displayNameFromIdentifier(applicationID);
}

QString PerAppSettingsService::displayNameFromIdentifier(const QString &applicationID)
{
    const QStringList pieces = applicationID.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? applicationID : pieces.last();
}
