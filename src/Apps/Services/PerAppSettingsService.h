// Owns every application's per-application settings record, stored as one JSON map.
#pragma once

#include "Apps/Services/PerAppSettings.h"
#include "TextDelivery/PerAppPostActionSource.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>

class EventLog;
class SettingsStore;
class Workspace;

class PerAppSettingsService : public QObject, public PerAppPostActionSource
{
    Q_OBJECT

public:
    // The name of the installed application with this identifier; empty when none is installed.
    using InstalledName = std::function<QString(const QString &applicationID)>;

    // `workspace` names running applications and `installedName` installed ones; without them
    // names come from the identifier.
    PerAppSettingsService(SettingsStore &settings, EventLog &eventLog, Workspace *workspace = nullptr,
                          QObject *parent = nullptr);
    PerAppSettingsService(SettingsStore &settings, EventLog &eventLog, Workspace *workspace,
                          InstalledName installedName, QObject *parent = nullptr);

    [[nodiscard]] const QHash<QString, PerAppSettings> &allSettings() const { return m_all; }
    // Replaces the whole map and persists it.
    void setAllSettings(const QHash<QString, PerAppSettings> &all);

    // The stored record, else the defaults with the application's name; stores nothing.
    [[nodiscard]] PerAppSettings settings(const QString &applicationID) const;
    // `settings` with the user-wide polish style applied: what a polish request is built from.
    [[nodiscard]] PerAppSettings effectivePolishSettings(const QString &applicationID) const;
    [[nodiscard]] bool isConfigured(const QString &applicationID) const { return m_all.contains(applicationID); }
    // None when nothing is stored; a stored record without an override gives the empty string.
    [[nodiscard]] std::optional<QString> alwaysListenModeOverride(const QString &applicationID) const;

    // A record without identifier or name, or equal to the stored one, changes nothing.
    void save(const PerAppSettings &record);
    void reset(const QString &applicationID);
    // Sign-out: every record goes, records set aside as unreadable included.
    void resetAll();

    // Records stored under these identifiers could not be read; they are kept as stored.
    [[nodiscard]] QStringList unreadableRecords() const { return m_unreadable.keys(); }

    [[nodiscard]] std::optional<PostAction> configuredPostAction(const QString &applicationID) const override;

    // The running application's name, else the installed one's, else the last dot-separated
    // piece of the identifier.
    [[nodiscard]] QString displayName(const QString &applicationID) const;
    [[nodiscard]] static QString displayNameFromIdentifier(const QString &applicationID);

Q_SIGNALS:
    void allSettingsAboutToChange();
    void allSettingsChanged();

private:
    void load();
    void persist();

    SettingsStore &m_settings;
    EventLog &m_eventLog;
    Workspace *m_workspace = nullptr;
    InstalledName m_installedName;
    QHash<QString, PerAppSettings> m_all;
    // Stored records that failed to decode, as stored: written back with every save.
    QJsonObject m_unreadable;
};
