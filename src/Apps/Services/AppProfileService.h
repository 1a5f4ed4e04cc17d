// Owns the application profiles, the capabilities the user switched on per application, and the
// matching of a transcript against their trigger phrases.
#pragma once

#include "Apps/AppProfile.h"
#include "Apps/CapabilityMatch.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>

class SettingsStore;

class AppProfileService final : public QObject
{
    Q_OBJECT

public:
    using EnabledMap = QHash<QString, QSet<CapabilityKind>>;

    // The built-in profiles: the ones the application ships with.
    [[nodiscard]] static QList<AppProfile> builtInProfiles();

    // Loads the stored choices and switches on the default capabilities of profiles without one.
    explicit AppProfileService(SettingsStore &settings, QList<AppProfile> profiles = builtInProfiles(),
                               QObject *parent = nullptr);

    [[nodiscard]] const EnabledMap &enabledMap() const { return m_enabledMap; }
    // The profile of an application, found by its own identifier or by the one it is known by
    // in the table of equivalents.
    [[nodiscard]] std::optional<AppProfile> profile(const QString &applicationID) const;
    [[nodiscard]] bool isEnabled(CapabilityKind kind, const QString &applicationID) const;
    // The capabilities switched on for the application (empty when it has no stored choice).
    [[nodiscard]] QSet<CapabilityKind> enabledKinds(const QString &applicationID) const;
    void setEnabled(bool on, CapabilityKind kind, const QString &applicationID);

    // The longest trigger phrase of an enabled capability that starts the transcript; the user's
    // own chat-switch phrases come after the built-in ones.
    [[nodiscard]] std::optional<CapabilityMatch> match(const QString &transcript, const QString &foregroundApplicationID,
                                                       const QStringList &customChatSwitchTriggers) const;

    // Letters, marks, digits and horizontal spaces only, single-spaced, lower-case, trimmed.
    [[nodiscard]] static QString normalize(const QString &text);

Q_SIGNALS:
    void enabledMapChanged();

private:
    // The key a choice is stored under: the profile's own identifier when the application has one.
    [[nodiscard]] QString storageKey(const QString &applicationID) const;
    void load();
    void seed();
    void save();

    SettingsStore &m_settings;
    QHash<QString, AppProfile> m_profiles;
    EnabledMap m_enabledMap;
};
