// The wake-phrase detector until on-device detection exists: the built-in phrases of the product
// name, nothing per application, idle, every counter at zero.
#pragma once

#include "Voice/WakeWord/WakeWordDetectorService.h"

class AbsentWakeWordDetector final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    using WakeWordDetectorService::WakeWordDetectorService;

    // "nolvar" alone and after the usual greetings.
    [[nodiscard]] static QStringList builtInWakeWords();

    [[nodiscard]] QStringList currentWakeWords() const override { return builtInWakeWords(); }
    [[nodiscard]] QStringList defaultWakeWords() const override { return builtInWakeWords(); }
    [[nodiscard]] QStringList extendedBrandWakeWords() const override { return {}; }
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &) const override { return {}; }
};
