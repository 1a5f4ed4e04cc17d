/*
 * Builds the island's four listening mode choices and marks the selected one, taking the mode from
 * the onboarding context if there is one and from the app's own override otherwise. The result
 * tells the caller whether the list changed.
 */
#include "DynamicIsland/IslandModePills.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "DynamicIsland/IslandText.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

using namespace Qt::StringLiterals;

IslandModePills::IslandModePills(FocusedAppService &focusedApp, AlwaysListenModeResolver &listenModes,
                                 PerAppSettingsService &perApp)
    : m_focusedApp(focusedApp)
    , m_listenModes(listenModes)
    , m_perApp(perApp)
{
}

bool IslandModePills::recompute()
{
    const QString host = m_focusedApp.snapshot();
    QString override;
    if (const auto context = m_listenModes.onboardingContext(m_focusedApp.liveFrontmost()))
        override = context->usesGlobalMode ? QString() : rawValue(context->mode);
    else
        override = m_perApp.alwaysListenModeOverride(host).value_or(QString());
    // A text that is not empty but yields no mode selects none of the four: AUTO needs an empty
    // one, the others a match.
    const std::optional<AlwaysListenMode> parsed = alwaysListenModeFromStored(override);
    const QList<IslandModeOption> options{
        {u"global"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "AUTO")), override.isEmpty()},
        {u"always_on"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "ON")), parsed == AlwaysListenMode::AlwaysOn},
        {u"wake_word"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "WAKE")), parsed == AlwaysListenMode::WakeWord},
        {u"keyboard"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "KEY")), parsed == AlwaysListenMode::Keyboard},
    };
    if (options == m_options)
        return false;
    m_options = options;
    return true;
}
