#include "Voice/Listening/Ambient/EngineBringUp.h"

#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Listening/Ambient/AttemptEngine.h"
#include "Voice/Listening/Ambient/EngineCallPool.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <cmath>

using namespace Qt::StringLiterals;

EngineBringUp::EngineBringUp(EngineCallPool &pool, Clock &clock, EventLog &log, std::function<bool()> routeUsesBluetooth)
    : m_pool(pool)
    , m_clock(clock)
    , m_log(log)
    , m_routeUsesBluetooth(std::move(routeUsesBluetooth))
{
}

QCoro::Task<Outcome<InputBringUpResult, AmbientError>>
EngineBringUp::resolveInputBringUpWithTimeout(std::shared_ptr<AttemptEngine> engine,
                                              std::optional<AudioDeviceID> overrideDevice, double timeoutSeconds)
{
    auto routeUsesBluetooth = m_routeUsesBluetooth;
    EngineCallPool::Work<InputBringUpResult> work =
        [engine, overrideDevice, routeUsesBluetooth]() -> Outcome<InputBringUpResult, AmbientError> {
        AudioInputNode &input = engine->engine->inputNode();
        InputBringUpResult result{&input, false, 0, std::nullopt};
        if (overrideDevice && input.hasAudioUnit()) {
            const AudioStatus status = input.setCurrentDevice(*overrideDevice);
            // Going on with the system default input would open the headset's call profile.
            if (!status.ok() && routeUsesBluetooth())
                return AmbientError::engineStartFailed(
                    QCoreApplication::translate("AmbientListener", "ambient input pin failed and current route is Bluetooth"));
            result.pinAttempted = true;
            result.pinStatus = status.code;
            result.pinnedDeviceID = overrideDevice;
        }
        return result;
    };
    auto outcome = co_await m_pool.run<InputBringUpResult>(m_clock, timeoutSeconds, std::move(work));
    co_return outcome;
}

QCoro::Task<Outcome<AudioFormat, AmbientError>>
EngineBringUp::readInputFormatWithTimeout(std::shared_ptr<AttemptEngine> engine, double timeoutSeconds, QString stage)
{
    EventLog *log = &m_log;
    EngineCallPool::Work<AudioFormat> work = [engine, stage, log]() -> Outcome<AudioFormat, AmbientError> {
        AudioInputNode &input = engine->engine->inputNode();
        const auto reportFault = [log, stage](const EngineFault &fault) {
            log->log(EventKind::error,
                     u"Ambient "_s + stage + u" format read raised "_s + fault.name + u" — failing engine bring-up"_s, {},
                     {{u"step"_s, u"ambient_offmain_format_read_exception"_s},
                      {u"stage"_s, stage},
                      {u"exception"_s, fault.name},
                      {u"reason"_s, fault.reason}});
        };
        const auto format = AudioEngineGuard::safeOutputFormat(log, [&input] { return input.outputFormat(0); }, reportFault);
        if (format)
            return *format;
        return AmbientError::engineStartFailed(
            QCoreApplication::translate("AmbientListener", "input format read raised on a torn-down route (%1)").arg(stage));
    };
    auto outcome = co_await m_pool.run<AudioFormat>(m_clock, timeoutSeconds, std::move(work));
    co_return outcome;
}

QCoro::Task<Outcome<double, AmbientError>>
EngineBringUp::prepareAndStartEngineWithTimeout(std::shared_ptr<AttemptEngine> engine, double timeoutSeconds,
                                                bool hadVoiceProcessing)
{
    auto startedAt = std::make_shared<QElapsedTimer>();
    startedAt->start();
    EventLog *log = &m_log;
    EngineCallPool::Work<double> work = [engine, log, startedAt]() -> Outcome<double, AmbientError> {
        AudioEngine &running = *engine->engine;
        // A prepare that raises has been reported; the start is tried anyway.
        (void)AudioEngineGuard::safePrepare(log, [&running] { running.prepare(); });
        const auto failed = AudioEngineGuard::safeStart(log, [&running]() -> std::optional<AudioEngineError> {
            const AudioStatus status = running.start();
            if (status.ok())
                return std::nullopt;
            return AudioEngineError{u"AudioHardware"_s, status.code, status.text};
        });
        if (failed)
            return AmbientError::platform(failed->description);
        return double(startedAt->nsecsElapsed()) / 1e9;
    };
    // Too late: the caller has its time-out and will never use this engine.
    std::function<void()> late = [engine, hadVoiceProcessing, log] {
        cleanupStartedEngine(*engine->engine, hadVoiceProcessing, *log);
    };
    auto outcome = co_await m_pool.run<double>(m_clock, timeoutSeconds, std::move(work), std::move(late));
    co_return outcome;
}

void EngineBringUp::cleanupStartedEngine(AudioEngine &engine, bool hadVoiceProcessing, EventLog &log)
{
    const auto fault = AudioEngineGuard::runCatching([&engine, hadVoiceProcessing] {
        AudioInputNode &input = engine.inputNode();
        input.removeTap(0);
        if (hadVoiceProcessing)
            (void)input.setVoiceProcessingEnabled(false);
        if (engine.isRunning())
            (void)engine.stop();
        engine.reset();
    });
    if (!fault)
        return;
    log.log(EventKind::error,
            u"cleanupStartedEngine caught "_s + fault->name + u" — swallowed (engine discarded, crash avoided)"_s, {},
            {{u"step"_s, u"ambient_cleanup_engine_exception_caught"_s},
             {u"exception_name"_s, fault->name},
             {u"exception_reason"_s, fault->reason},
             {u"had_voice_processing"_s, hadVoiceProcessing}});
}

std::optional<AmbientError> EngineBringUp::validateTapFormat(const AudioFormat &format, const QString &stage) const
{
    const double rate = format.sampleRate();
    // A rate that is not a number fails the first test.
    if (rate > 0 && format.channelCount() != 0)
        return std::nullopt;
    m_log.log(EventKind::gateDrop, u"Ambient listener refused invalid input format at "_s + stage, {},
              {{u"step"_s, u"ambient_invalid_input_format"_s},
               {u"stage"_s, stage},
               {u"sample_rate"_s, rate},
               {u"channels"_s, int(format.channelCount())}});
    // A rate that is not finite shows as 0 rather than as an undefined conversion.
    const qint64 wholeRate = std::isfinite(rate) ? qint64(std::trunc(rate)) : 0;
    return AmbientError::engineStartFailed(
        QCoreApplication::translate("AmbientListener", "Input audio format unavailable (%1Hz / %2ch).")
            .arg(wholeRate)
            .arg(format.channelCount()));
}

qint64 EngineBringUp::elapsedMs(const QDateTime &since, const QDateTime &now)
{
    if (!since.isValid())
        return 0;
    return std::max<qint64>(since.msecsTo(now), 0);
}
