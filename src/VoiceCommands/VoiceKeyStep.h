// One synthetic key press of a voice command: the key, the modifiers held with it, the text the
// user sees for it and the pause after it, with its stored JSON form.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

struct VoiceKeyStep {
    QUuid id;
    // The key as the key table numbers it (the ANSI layout's virtual key codes).
    quint16 keyCode = 0;
    // Modifier bits (KeyFlag) held for the key; stored and posted unchanged.
    quint64 modifierFlagsRaw = 0;
    // Made once, when the step is made, and never recomputed from the code or the flags.
    QString label;
    // 0 or less: no pause.
    qint64 delayAfterMs = 0;

    [[nodiscard]] quint64 flags() const { return modifierFlagsRaw; }

    [[nodiscard]] QJsonObject toJson() const;
    // Every key is required with its exact type and range; throws JsonDecodeError otherwise.
    [[nodiscard]] static VoiceKeyStep fromJson(const QJsonValue &value);

    friend bool operator==(const VoiceKeyStep &, const VoiceKeyStep &) = default;
};

size_t qHash(const VoiceKeyStep &step, size_t seed = 0);
