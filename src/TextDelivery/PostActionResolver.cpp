#include "TextDelivery/PostActionResolver.h"

#include "Core/SettingsStore.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/PerAppPostActionSource.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 defaultDelayMs = 900;
constexpr qint64 minimumDelayMs = 50;
constexpr qint64 maximumDelayMs = 2500;

// Hosts that need more, or less, time after a paste before they accept the key.
const QHash<QString, qint64> &delayHints()
{
    static const QHash<QString, qint64> hints = [] {
        QHash<QString, qint64> table;
        for (const char *id : {"com.tinyspeck.slackmacgap", "com.hnc.Discord", "org.telegram.desktop",
                               "com.anthropic.claudefordesktop", "com.openai.codex", "com.microsoft.VSCode",
                               "notion.id", "md.obsidian", "com.linear", "com.figma.Desktop", "com.microsoft.teams2"})
            table.insert(QString::fromLatin1(id), 900);
        for (const char *id : {"com.google.Chrome", "com.apple.Safari", "company.thebrowser.Browser",
                               "org.mozilla.firefox", "com.microsoft.edgemac"})
            table.insert(QString::fromLatin1(id), 450);
        for (const char *id : {"com.apple.mail", "com.apple.Notes", "com.apple.MobileSMS", "com.apple.TextEdit",
                               "com.apple.iWork.Pages", "com.apple.iChat", "ru.keepcoder.Telegram", "com.apple.finder",
                               "com.tinyspeck.slackmacgap.helper"})
            table.insert(QString::fromLatin1(id), 250);
        return table;
    }();
    return hints;
}

class Unconfigured final : public PerAppPostActionSource
{
public:
    [[nodiscard]] std::optional<PostAction> configuredPostAction(const QString &) const override { return std::nullopt; }
};
}

const PerAppPostActionSource &PerAppPostActionSource::unconfigured()
{
    static const Unconfigured source;
    return source;
}

PostActionResolver::PostActionResolver(SettingsStore &settings, const PerAppPostActionSource &perApp)
    : m_settings(settings)
    , m_perApp(perApp)
{
}

PostActionResolver::Resolution PostActionResolver::globalResolution() const
{
    if (const auto action = postActionFromRaw(m_settings.get(DeliverySettings::postPasteAction)))
        return {*action, Resolution::Source::globalSettings};
    const bool autoEnter = m_settings.get(DeliverySettings::autoEnterAfterPaste);
    return {autoEnter ? PostAction::enter : PostAction::none, Resolution::Source::globalAutoSend};
}

PostActionResolver::Resolution PostActionResolver::resolve(const QString &applicationID, bool externalPaste,
                                                           bool includePerAppOverride) const
{
    if (!externalPaste)
        return {PostAction::none, Resolution::Source::clipboardOnly};
    const auto stored = includePerAppOverride ? m_perApp.configuredPostAction(applicationID) : std::nullopt;
    if (!stored)
        return globalResolution();
    // An application's "none" only wins over the global action once the user chose it explicitly.
    if (*stored == PostAction::none && !isPerAppPostActionConfigured(applicationID))
        return globalResolution();
    return {*stored, Resolution::Source::thisApp};
}

bool PostActionResolver::isPerAppPostActionConfigured(const QString &applicationID) const
{
    if (applicationID.isEmpty())
        return false;
    return m_settings.boolean(DeliverySettings::perApplicationKey(DeliverySettings::postActionConfiguredPrefix, applicationID));
}

void PostActionResolver::setPerAppPostActionConfigured(bool configured, const QString &applicationID)
{
    if (applicationID.isEmpty())
        return;
    const QString key = DeliverySettings::perApplicationKey(DeliverySettings::postActionConfiguredPrefix, applicationID);
    if (configured)
        m_settings.setValue(key, true);
    else
        m_settings.remove(key);
}

qint64 PostActionResolver::postActionDelayMs(const QString &applicationID) const
{
    if (!applicationID.isEmpty()) {
        const qint64 perApp = m_settings.integer(
            DeliverySettings::perApplicationKey(DeliverySettings::autoEnterDelayPrefix, applicationID));
        if (perApp > 0)
            return qBound(minimumDelayMs, perApp, maximumDelayMs);
    }
    // Reads 0 while unset; any stored value of 1 or more comes back clamped.
    if (const qint64 global = m_settings.get(DeliverySettings::postPasteActionDelayMs); global > 0)
        return global;
    if (applicationID.isEmpty())
        return defaultDelayMs;
    for (const QString &key : ApplicationEquivalents::lookupKeys(applicationID)) {
        if (const auto hint = delayHints().find(key); hint != delayHints().end())
            return hint.value();
    }
    return defaultDelayMs;
}
