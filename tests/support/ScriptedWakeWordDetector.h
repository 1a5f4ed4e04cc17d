// A wake-phrase detector whose phrase lists, state and counters the test sets.
#pragma once

#include "Voice/WakeWord/WakeWordDetectorService.h"

#include <QHash>

class ScriptedWakeWordDetector final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    using WakeWordDetectorService::WakeWordDetectorService;

    QStringList current;
    QStringList defaults;
    QStringList extended;
    QHash<QString, QStringList> perApp;

    [[nodiscard]] QStringList currentWakeWords() const override { return current; }
    [[nodiscard]] QStringList defaultWakeWords() const override { return defaults; }
    [[nodiscard]] QStringList extendedBrandWakeWords() const override { return extended; }
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &applicationID) const override
    {
        return perApp.value(applicationID);
    }

    void publishState(const State &state) { setState(state); }
    void publishLocale(const QString &identifier) { setLocaleIdentifier(identifier); }
    void publishOnDevice(bool onDevice) { setUsingOnDeviceRecognition(onDevice); }
    void feedBuffer() { setBufferCount(bufferCount() + 1); }
    void reportMatch() { setMatchCount(matchCount() + 1); }
    void recogniseResult() { setPartialCount(partialCount() + 1); }
    // One recognition result with its text, as the running detector publishes it.
    void hear(const QString &text)
    {
        recogniseResult();
        setLastHeard(text);
    }
    // The detector starting again: its recognition results count from zero.
    void restart() { setPartialCount(0); }
};
