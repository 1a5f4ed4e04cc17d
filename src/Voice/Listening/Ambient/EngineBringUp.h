// The engine calls of an ambient start attempt that can block or raise, each run off the GUI thread
// under a time limit: input resolution with the device bind, the input format read, prepare and
// start. Also the clean-up of an engine that started too late, the input-format check and the
// elapsed time of the start logs.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioTypes.h"
#include "Voice/Listening/Ambient/AmbientError.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class AudioEngine;
class AudioInputNode;
class Clock;
class EngineCallPool;
class EventLog;
class QDateTime;
struct AttemptEngine;

// The input node a tap goes on, and what became of the device bind.
struct InputBringUpResult {
    AudioInputNode *input = nullptr;
    bool pinAttempted = false;
    int pinStatus = 0;
    std::optional<AudioDeviceID> pinnedDeviceID;
};

class EngineBringUp
{
public:
    static constexpr double callTimeoutSeconds = 10.0;

    // `routeUsesBluetooth` is asked on a worker thread when a device bind fails.
    EngineBringUp(EngineCallPool &pool, Clock &clock, EventLog &log, std::function<bool()> routeUsesBluetooth);

    // The engine's input node, bound to `overrideDevice` when there is one and the node can be bound.
    [[nodiscard]] QCoro::Task<Outcome<InputBringUpResult, AmbientError>>
    resolveInputBringUpWithTimeout(std::shared_ptr<AttemptEngine> engine, std::optional<AudioDeviceID> overrideDevice,
                                   double timeoutSeconds);
    // The format of bus 0; `stage` names the read in its event and its error.
    [[nodiscard]] QCoro::Task<Outcome<AudioFormat, AmbientError>>
    readInputFormatWithTimeout(std::shared_ptr<AttemptEngine> engine, double timeoutSeconds, QString stage);
    // The seconds prepare and start took. An engine that starts after its time limit is cleaned up.
    [[nodiscard]] QCoro::Task<Outcome<double, AmbientError>>
    prepareAndStartEngineWithTimeout(std::shared_ptr<AttemptEngine> engine, double timeoutSeconds,
                                     bool hadVoiceProcessing);

    // Any thread, never fails: removes the bus-0 tap, turns voice processing off when it was on,
    // stops a running engine and resets it. What the audio layer raises is logged and swallowed.
    static void cleanupStartedEngine(AudioEngine &engine, bool hadVoiceProcessing, EventLog &log);
    // Refuses a format without a positive rate or without channels.
    [[nodiscard]] std::optional<AmbientError> validateTapFormat(const AudioFormat &format, const QString &stage) const;
    // Whole milliseconds from `since` to `now`, never negative.
    [[nodiscard]] static qint64 elapsedMs(const QDateTime &since, const QDateTime &now);

private:
    EngineCallPool &m_pool;
    Clock &m_clock;
    EventLog &m_log;
    std::function<bool()> m_routeUsesBluetooth;
};
