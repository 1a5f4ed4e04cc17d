// A wake-phrase detector whose phrase lists, state and counters the test sets.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <QHash>

// Answers the supervising getters straight from public fields, so a test changes an answer by
// assigning the field, and nothing is announced. State, locale and the buffer, match and partial
// counts live in the base class and change through its setters. start() and stop() touch both
// sides: they log the call, switch the three lane flags together and then set the state.
class ScriptedWakeWordDetector final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    using WakeWordDetectorService::WakeWordDetectorService;

    QStringList current;
    QStringList defaults;
    QStringList extended;
    QHash<QString, QStringList> perApp;
    // What the coordinator supervises.
    bool readyLane = false;
    // Unlike the lane flags around it, start() and stop() leave this as the test set it, as they
    // do the counters below.
    bool pendingLaneRecovery = false;
    bool textLaneActive = false;
    bool speechLaneOperational = false;
    // Separate from the base's counts: feedBuffer() and recogniseResult() do not move it, so a
    // test raises it by hand to show progress.
    qint64 recognizerProgress = 0;
    quint64 textFeed = 0;
    quint64 textGeneration = 0;
    quint64 starvationStreak = 0;
    // Invalid until the test sets it; hear() does not stamp it.
    QDateTime partialAt;
    bool musicSuppressing = false;
    // "start" and "stop" as they are asked; a start listens with a ready text lane when
    // `startListens` is set.
    QStringList lifecycleCalls;
    bool startListens = true;

    [[nodiscard]] QStringList currentWakeWords() const override { return current; }
    [[nodiscard]] QStringList defaultWakeWords() const override { return defaults; }
    [[nodiscard]] QStringList extendedBrandWakeWords() const override { return extended; }
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &applicationID) const override
    {
        // An application without an entry gets an empty list, not the defaults.
        return perApp.value(applicationID);
    }

    void start() override
    {
        lifecycleCalls.append(QStringLiteral("start"));
        // The call is already logged here, while lanes and state keep their earlier values.
        if (!startListens)
            return;
        // Set before the state, so code that runs from the state change reads lanes that already
        // match it.
        readyLane = textLaneActive = speechLaneOperational = true;
        setState({State::Kind::listening, {}});
    }
    void stop() override
    {
        lifecycleCalls.append(QStringLiteral("stop"));
        readyLane = textLaneActive = speechLaneOperational = false;
        setState({});
    }
    [[nodiscard]] bool hasReadyWakeLane() const override { return readyLane; }
    [[nodiscard]] bool hasPendingLaneRecovery() const override { return pendingLaneRecovery; }
    [[nodiscard]] bool hasActiveTextRecognizerLane() const override { return textLaneActive; }
    [[nodiscard]] bool isSpeechLaneOperational() const override { return speechLaneOperational; }
    [[nodiscard]] qint64 recognizerProgressCount() const override { return recognizerProgress; }
    [[nodiscard]] quint64 textInputProgressCount() const override { return textFeed; }
    [[nodiscard]] quint64 textInputGenerationRevision() const override { return textGeneration; }
    [[nodiscard]] quint64 speechLaneStarvationStreak() const override { return starvationStreak; }
    [[nodiscard]] QDateTime lastPartialAt() const override { return partialAt; }
    [[nodiscard]] bool musicClassifierSuppressing() const override { return musicSuppressing; }

    // Emits the trigger alone; the match count moves only through reportMatch().
    void detect(const WakeWordDetection &match) { Q_EMIT didTrigger(match); }
    void publishState(const State &state) { setState(state); }
    void publishLocale(const QString &identifier) { setLocaleIdentifier(identifier); }
    void publishOnDevice(bool onDevice) { setUsingOnDeviceRecognition(onDevice); }
    void feedBuffer() { setBufferCount(bufferCount() + 1); }
    void reportMatch() { setMatchCount(matchCount() + 1); }
    void recogniseResult() { setPartialCount(partialCount() + 1); }
    // One recognition result with its text, as the running detector publishes it.
    void hear(const QString &text)
    {
        // The count rises before the text is set, and also when the same text is heard twice.
        recogniseResult();
        setLastHeard(text);
    }
    // The detector starting again: its recognition results count from zero.
    void restart() { setPartialCount(0); }
};
