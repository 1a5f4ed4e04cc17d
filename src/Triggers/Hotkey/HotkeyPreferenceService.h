// The dictation hotkey the user chose among the fixed presets, kept in the settings.
#pragma once

#include "Triggers/Hotkey/HotkeyPreset.h"

#include <QList>
#include <QObject>

class SettingsStore;

class HotkeyPreferenceService final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HotkeyPreset current READ current NOTIFY currentChanged)

public:
    // Reads the stored choice once; nothing is written until `set`.
    explicit HotkeyPreferenceService(SettingsStore &settings, QObject *parent = nullptr);

    // Every preset in the order the settings list them, named in the interface language of the
    // moment (built afresh on each call).
    [[nodiscard]] static QList<HotkeyPreset> presets();
    // The preset a fresh install uses: the first one this desktop can watch and does not keep for
    // itself (Ctrl+Space).
    [[nodiscard]] static HotkeyPreset defaultPreset();

    // Named in the interface language of the moment, as `presets` are: the service is made before
    // the interface language is chosen at launch, and lives across a switch of it.
    [[nodiscard]] HotkeyPreset current() const;
    // Makes `preset` current, stores it and announces it; the current preset again does nothing.
    void set(const HotkeyPreset &preset);

Q_SIGNALS:
    void currentChanged();
    // After every change made by `set`, once `current` holds the new preset.
    void didChange(const HotkeyPreset &preset);

private:
    SettingsStore &m_settings;
    HotkeyPreset m_current;
};
