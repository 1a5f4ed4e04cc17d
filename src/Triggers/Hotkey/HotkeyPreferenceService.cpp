#include "Triggers/Hotkey/HotkeyPreferenceService.h"

#include "Core/SettingsStore.h"
#include "Platform/Keys/KeyTable.h"
#include "Triggers/Hotkey/HotkeySettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Alt+Space opens the window menu on most Linux desktops (GNOME, Xfce, openbox), and the open menu
// takes every key that follows, the paste of the dictation included. Users may still choose it.
bool desktopKeepsIt(const HotkeyPreset &preset)
{
    return preset.keyCode == VirtualKey::space && preset.modifiersRaw == KeyFlag::option;
}

// The stored pair picks the preset; a pair that matches none, or one this desktop cannot watch,
// falls back to the default without rewriting what is stored.
HotkeyPreset storedPreset(const SettingsStore &settings)
{
    if (!settings.isSet(HotkeySettings::keyCode))
        return HotkeyPreferenceService::defaultPreset();
    const qint64 keyCode = settings.get(HotkeySettings::keyCode);
    const qint64 modifiers = settings.get(HotkeySettings::modifiersRaw);
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        if (qint64(preset.keyCode) == keyCode && qint64(preset.modifiersRaw) == modifiers)
            return preset.isAvailable() ? preset : HotkeyPreferenceService::defaultPreset();
    }
    return HotkeyPreferenceService::defaultPreset();
}
}

HotkeyPreferenceService::HotkeyPreferenceService(SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_current(storedPreset(settings))
{
}

QList<HotkeyPreset> HotkeyPreferenceService::presets()
{
    return {
        {u"globe"_s, tr("Fn key"), 0, KeyFlag::function},
        {u"option-space"_s, tr("Alt+Space"), VirtualKey::space, KeyFlag::option},
        {u"control-space"_s, tr("Ctrl+Space"), VirtualKey::space, KeyFlag::control},
        {u"command-shift-space"_s, tr("Ctrl+Shift+Space"), VirtualKey::space, KeyFlag::command | KeyFlag::shift},
        {u"option-shift-space"_s, tr("Alt+Shift+Space"), VirtualKey::space, KeyFlag::option | KeyFlag::shift},
        {u"f5"_s, u"F5"_s, VirtualKey::f5, 0},
        {u"f6"_s, u"F6"_s, VirtualKey::f6, 0},
    };
}

HotkeyPreset HotkeyPreferenceService::defaultPreset()
{
    const QList<HotkeyPreset> all = presets();
    for (const HotkeyPreset &preset : all) {
        if (preset.isAvailable() && !desktopKeepsIt(preset))
            return preset;
    }
    return all.constFirst();
}

HotkeyPreset HotkeyPreferenceService::current() const
{
    HotkeyPreset named = m_current;
    for (const HotkeyPreset &preset : presets()) {
        if (preset.id == m_current.id)
            named.displayName = preset.displayName;
    }
    return named;
}

void HotkeyPreferenceService::set(const HotkeyPreset &preset)
{
    if (preset.id == m_current.id && preset.keyCode == m_current.keyCode
        && preset.modifiersRaw == m_current.modifiersRaw)
        return;
    m_current = preset;
    m_settings.set(HotkeySettings::keyCode, qint64(preset.keyCode));
    m_settings.set(HotkeySettings::modifiersRaw, qint64(preset.modifiersRaw));
    Q_EMIT currentChanged();
    Q_EMIT didChange(preset);
}
