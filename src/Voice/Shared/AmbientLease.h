// Why the ambient microphone is wanted open: the background hands-free modes, a foreground
// keyboard dictation that records from it, or an onboarding step waiting for the user to speak.
#pragma once

#include <QString>

#include <optional>

enum class AmbientLease { backgroundAlwaysOn, backgroundWakeWord, foregroundKeyboard, onboardingSpeechGate };

// "background_always_on", "background_wake_word", "foreground_keyboard", "onboarding_speech_gate".
[[nodiscard]] inline QString rawValue(AmbientLease lease)
{
    switch (lease) {
    case AmbientLease::backgroundAlwaysOn:
        return QStringLiteral("background_always_on");
    case AmbientLease::backgroundWakeWord:
        return QStringLiteral("background_wake_word");
    case AmbientLease::onboardingSpeechGate:
        return QStringLiteral("onboarding_speech_gate");
    case AmbientLease::foregroundKeyboard:
        break;
    }
    return QStringLiteral("foreground_keyboard");
}

[[nodiscard]] inline std::optional<AmbientLease> ambientLeaseFromRaw(const QString &raw)
{
    for (const auto lease :
         {AmbientLease::backgroundAlwaysOn, AmbientLease::backgroundWakeWord, AmbientLease::foregroundKeyboard,
          AmbientLease::onboardingSpeechGate}) {
        if (rawValue(lease) == raw)
            return lease;
    }
    return std::nullopt;
}
