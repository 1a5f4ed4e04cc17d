/*
 * Reads two stored switches and flips them in different ways. The backdrop is a plain setting,
 * inverted in the store; the glow is toggled on the object that draws it, and the store is then
 * given the outcome. Neither toggle emits changed itself: the signal follows from the store
 * announcing one of the two keys.
 */
#include "Companion/Settings/Panes/InterfacePaneModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/CompanionSettings.h"
#include "Companion/Settings/AmbientGlowSwitch.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/SettingsStore.h"
#include "Dictation/Overlays/OverlaySettings.h"

InterfacePaneModel::InterfacePaneModel(QObject *parent)
    : InterfacePaneModel(CompanionServices::settings(), SettingsServices::ambientGlow(), parent)
{
}

// The glow is held by plain pointer, unlike the settings, so it has to outlive this model.
InterfacePaneModel::InterfacePaneModel(SettingsStore *settings, AmbientGlowSwitch *glow, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_glow(glow)
{
    if (m_settings) {
        // The glow writes its own switch when it starts or stops, from here or from anywhere else.
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == CompanionSettings::ambientBackdropEnabled.name() || key == OverlaySettings::ambientGlowEnabled.name())
                Q_EMIT changed();
        });
    }
}

bool InterfacePaneModel::backdropOn() const
{
    const auto &setting = CompanionSettings::ambientBackdropEnabled;
    // Without a store the setting's built-in value is shown.
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

bool InterfacePaneModel::glowOn() const
{
    const auto &setting = OverlaySettings::ambientGlowEnabled;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

void InterfacePaneModel::toggleBackdrop()
{
    if (m_settings)
        m_settings->set(CompanionSettings::ambientBackdropEnabled, !backdropOn());
}

void InterfacePaneModel::toggleGlow()
{
    if (!m_glow)
        return;
    m_glow->toggle();
    // Read after the toggle, so a glow that was asked to start but did not come up is stored as
    // off.
    if (m_settings)
        m_settings->set(OverlaySettings::ambientGlowEnabled, m_glow->isShowing());
}
