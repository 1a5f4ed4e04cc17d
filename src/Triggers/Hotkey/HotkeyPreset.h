// One of the fixed dictation hotkeys the user can choose: its stored key code and modifier flags,
// and the name shown for it.
#pragma once

#include <QMetaType>
#include <QString>

struct HotkeyPreset {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    QString id;
    QString displayName;
    // The virtual key code; 0 together with modifiers means the modifiers alone.
    quint32 keyCode = 0;
    // Modifier flags as the key table writes them (Shift 0x20000, Control 0x40000, Option 0x80000,
    // Command 0x100000, Function 0x800000).
    quint64 modifiersRaw = 0;

    // Whether this desktop can watch the keys (the Globe/Fn key cannot be seen on X11).
    [[nodiscard]] bool isAvailable() const;

    friend bool operator==(const HotkeyPreset &, const HotkeyPreset &) = default;
};

Q_DECLARE_METATYPE(HotkeyPreset)
