#include "Apps/Services/AppProfileService.h"

#include "Apps/Services/AppProfileSettings.h"
#include "Core/BlankText.h"
#include "Core/GraphemeText.h"
#include "Core/PhraseText.h"
#include "Core/SettingsStore.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

QList<AppProfile> AppProfileService::builtInProfiles()
{
    return {AppProfile::claudeDesktop()};
}

AppProfileService::AppProfileService(SettingsStore &settings, QList<AppProfile> profiles, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    for (AppProfile &profile : profiles)
        m_profiles.insert(profile.applicationID, std::move(profile));
    load();
    seed();
}

void AppProfileService::load()
{
    const QJsonDocument document = QJsonDocument::fromJson(m_settings.get(AppProfileSettings::enabledMap));
    if (!document.isObject())
        return;
    EnabledMap loaded;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The map decodes whole or not at all: one malformed entry makes it unreadable.
        if (!it.value().isArray())
            return;
        QSet<CapabilityKind> kinds;
        for (const QJsonValue &raw : it.value().toArray()) {
            if (!raw.isString())
                return;
            if (const auto kind = CapabilityKinds::fromRawValue(raw.toString()))
                kinds.insert(*kind);
        }
        loaded.insert(it.key(), kinds);
    }
    m_enabledMap = loaded;
}

void AppProfileService::seed()
{
    bool added = false;
    for (const AppProfile &profile : std::as_const(m_profiles)) {
        if (m_enabledMap.contains(profile.applicationID))
            continue;
        QSet<CapabilityKind> kinds;
        for (const Capability &capability : profile.capabilities) {
            if (capability.enabledByDefault)
                kinds.insert(capability.kind);
        }
        m_enabledMap.insert(profile.applicationID, kinds);
        added = true;
    }
    if (added)
        save();
}

void AppProfileService::save()
{
    QJsonObject object;
    for (auto it = m_enabledMap.cbegin(); it != m_enabledMap.cend(); ++it) {
        QStringList raws;
        for (const CapabilityKind kind : it.value())
            raws.append(CapabilityKinds::rawValue(kind));
        raws.sort();
        object.insert(it.key(), QJsonArray::fromStringList(raws));
    }
    m_settings.set(AppProfileSettings::enabledMap, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<AppProfile> AppProfileService::profile(const QString &applicationID) const
{
    for (const QString &key : ApplicationEquivalents::lookupKeys(applicationID)) {
        const auto it = m_profiles.constFind(key);
        if (it != m_profiles.cend())
            return *it;
    }
    return std::nullopt;
}

QString AppProfileService::storageKey(const QString &applicationID) const
{
    const auto found = profile(applicationID);
    return found ? found->applicationID : applicationID;
}

QSet<CapabilityKind> AppProfileService::enabledKinds(const QString &applicationID) const
{
    return m_enabledMap.value(storageKey(applicationID));
}

bool AppProfileService::isEnabled(CapabilityKind kind, const QString &applicationID) const
{
    return enabledKinds(applicationID).contains(kind);
}

void AppProfileService::setEnabled(bool on, CapabilityKind kind, const QString &applicationID)
{
    const QString key = storageKey(applicationID);
    QSet<CapabilityKind> kinds = m_enabledMap.value(key);
    if (on)
        kinds.insert(kind);
    else
        kinds.remove(kind);
    // An empty set stays stored: it is the user's choice, which seeding must not undo.
    m_enabledMap.insert(key, kinds);
    save();
    Q_EMIT enabledMapChanged();
}

QString AppProfileService::normalize(const QString &text)
{
    return PhraseText::normalize(text);
}

std::optional<CapabilityMatch> AppProfileService::match(const QString &transcript, const QString &foregroundApplicationID,
                                                        const QStringList &customChatSwitchTriggers) const
{
    const auto found = profile(foregroundApplicationID);
    if (!found)
        return std::nullopt;
    const QSet<CapabilityKind> enabled = m_enabledMap.value(found->applicationID);
    if (enabled.isEmpty())
        return std::nullopt;
    const QString spoken = normalize(transcript);
    if (spoken.isEmpty())
        return std::nullopt;

    std::optional<CapabilityMatch> best;
    qsizetype bestLength = 0;
    for (const Capability &capability : found->capabilities) {
        if (!enabled.contains(capability.kind))
            continue;
        QStringList phrases = capability.triggerPhrases;
        if (capability.kind == CapabilityKind::chatSwitch)
            phrases += customChatSwitchTriggers;
        for (const QString &phrase : std::as_const(phrases)) {
            const QString normalized = normalize(phrase);
            if (normalized.isEmpty())
                continue;
            std::optional<QString> payload;
            if (spoken == normalized)
                payload = QString();
            else if (spoken.startsWith(normalized + u' '))
                payload = BlankText::trimmed(spoken.mid(normalized.size() + 1));
            if (!payload)
                continue;
            // Equal lengths keep the earlier phrase: built-in phrases before the user's.
            const qsizetype length = GraphemeText::count(normalized);
            if (!best || length > bestLength) {
                best = CapabilityMatch{capability, *payload};
                bestLength = length;
            }
        }
    }
    return best;
}
