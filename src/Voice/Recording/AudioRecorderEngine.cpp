// The recorder's own engine between recordings: a fresh graph per start, a replacement shortly
// after each stop or cancel, a rebuild when the input route changes while idle, the teardown that
// ends a capped recording, and the floors of away mode.
#include "Voice/Recording/AudioRecorderService.h"

#include "AppState/EnvironmentMode.h"
#include "Core/EventLog.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/Environment/EnvironmentAdaptationService.h"
#include "Voice/Recording/PendingWork.h"
#include "Voice/Recording/RecorderSink.h"
#include "Voice/SoundClassifier.h"

#include <cmath>

using namespace Qt::StringLiterals;

void AudioRecorderService::resetAudioGraphForFreshStart()
{
    if (m_soundClassifierActiveForSession && std::exchange(m_classifierRunIsOurs, false))
        m_collaborators.soundClassifier.stop();
    m_soundClassifierActiveForSession = false;
    // The file's finalisation becomes the pending close: a caller awaiting the file (after the
    // length cap, say) waits for the header patch instead of reading a half-made file.
    if (auto sink = std::exchange(m_sink, nullptr))
        m_pendingFileClose = closeFile(nullptr, std::move(sink));
    m_engine->inputNode().removeTap(0);
    replaceEngine(true);
    cancelMaxDuration();
}

void AudioRecorderService::teardownEngine()
{
    stopViaBusIfActive();
    resetAudioGraphForFreshStart();
    if (std::exchange(m_shouldResumeAmbientAfterStop, false)) {
        m_collaborators.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(
            u"legacy hotkey recorder released exclusive input"_s, QString());
    }
}

void AudioRecorderService::replaceEngine(bool hadVPIO)
{
    std::unique_ptr<AudioEngine> old = std::exchange(m_engine, m_collaborators.engines.createEngine());
    subscribeToEngineConfigurationChanges();
    retireEngine(std::move(old), hadVPIO);
}

void AudioRecorderService::retireEngine(std::unique_ptr<AudioEngine> engine, bool hadVPIO)
{
    if (!engine)
        return;
    // The file close may still stop this engine and the finalisation reset it: it is handed to
    // the teardown only once both are done with it.
    for (const auto &work : {m_pendingFileClose, m_pendingFinalization}) {
        if (work && !work->isDone()) {
            auto held = std::make_shared<std::unique_ptr<AudioEngine>>(std::move(engine));
            connect(work.get(), &PendingWork::finished, this,
                    [this, held, hadVPIO] { retireEngine(std::move(*held), hadVPIO); });
            return;
        }
    }
    m_collaborators.engineTeardown.deferred(std::move(engine), hadVPIO);
}

void AudioRecorderService::scheduleDeferredEngineRebuild(qint64 delayMs)
{
    if (m_pendingEngineRebuild)
        m_clock.cancel(*m_pendingEngineRebuild);
    m_pendingEngineRebuild = m_clock.schedule(delayMs, this, [this] {
        m_pendingEngineRebuild.reset();
        replaceEngine(false);
    });
}

QCoro::Task<> AudioRecorderService::resolveDeferredEngineRebuildForStart(quint64 attempt)
{
    if (!m_pendingEngineRebuild)
        co_return;
    m_clock.cancel(*m_pendingEngineRebuild);
    m_pendingEngineRebuild.reset();
    // Never record before the previous file is closed and its engine cleaned up.
    const auto fileClose = m_pendingFileClose;
    co_await PendingWork::waitFor(fileClose);
    const auto finalization = m_pendingFinalization;
    co_await PendingWork::waitFor(finalization);
    // Called off meanwhile: a newer start may be recording on the engine by now. The cancel that
    // called this start off scheduled the rebuild again for whoever starts next.
    if (attempt == m_startAttempt)
        replaceEngine(false);
}

void AudioRecorderService::applyEnvironmentOverrides()
{
    m_floorDbOverride.reset();
    m_voicedFloorDbOverride.reset();
    if (EnvironmentModes::current(m_settings) != EnvironmentMode::away)
        return;
    const auto profile = m_collaborators.environment.currentProfile();
    if (!profile || !profile->isUsable())
        return;
    // A quiet room lowers the floors with it; a loud one never raises them past what speech clears.
    const float noiseFloor = profile->ambientNoiseFloorDb();
    m_floorDbOverride = std::min(noiseFloor + 2.0f, -30.0f);
    m_voicedFloorDbOverride = std::min(noiseFloor + 10.0f, -20.0f);
}

void AudioRecorderService::watchInputRoute()
{
    // A burst of route events settles into one check.
    connect(&m_collaborators.devices, &AudioInputDeviceService::routeChanged, this, [this](const RouteChange &) {
        if (m_defaultInputDebounce)
            m_clock.cancel(*m_defaultInputDebounce);
        m_defaultInputDebounce = m_clock.schedule(routeChangeDebounceMs, this, [this] {
            m_defaultInputDebounce.reset();
            handleIdleRouteChange(u"default_input_changed"_s);
        });
    });
    connect(&m_collaborators.devices, &AudioInputDeviceService::deviceDisappeared, this,
            [this](const QString &) { handleIdleRouteChange(u"device_disappeared"_s); });
    subscribeToEngineConfigurationChanges();
}

void AudioRecorderService::subscribeToEngineConfigurationChanges()
{
    disconnect(m_engineConfigObserver);
    m_engineRouteFingerprintAtSubscribe = m_collaborators.devices.queries().currentInputRouteFingerprint();
    AudioEngine *engine = m_engine.get();
    // Posted from the engine's thread; only the engine still in use counts.
    m_engineConfigObserver = connect(
        engine, &AudioEngine::configurationChanged, this,
        [this, engine] {
            if (m_engine.get() == engine)
                scheduleEngineConfigurationChangeRecovery();
        },
        Qt::QueuedConnection);
}

void AudioRecorderService::scheduleEngineConfigurationChangeRecovery()
{
    if (m_ignoreConfigChangesUntil && m_clock.monotonicMs() < *m_ignoreConfigChangesUntil)
        return;
    if (m_routeRecoveryDebounce)
        m_clock.cancel(*m_routeRecoveryDebounce);
    m_routeRecoveryDebounce = m_clock.schedule(configChangeDebounceMs, this, [this] {
        m_routeRecoveryDebounce.reset();
        handleIdleRouteChange(u"engine_config_change"_s);
    });
}

void AudioRecorderService::handleIdleRouteChange(const QString &reason)
{
    // A recording, a start or a stopped recording not yet collected is never disturbed: the next
    // start builds its graph for the route of that moment.
    if (m_state.kind() != State::Kind::idle)
        return;
    // Both end with a fresh engine of their own.
    if (m_pendingEngineRebuild || (m_pendingFinalization && !m_pendingFinalization->isDone()))
        return;
    const qint64 now = m_clock.monotonicMs();
    if (m_ignoreConfigChangesUntil && now < *m_ignoreConfigChangesUntil)
        return;
    m_collaborators.devices.refresh();

    const InputRouteFingerprint live = m_collaborators.devices.queries().currentInputRouteFingerprint();
    const QVariantMap payload{
        {u"reason"_s, reason},
        {u"input_uid"_s, live.uid},
        {u"baseline_uid"_s, m_engineRouteFingerprintAtSubscribe ? m_engineRouteFingerprintAtSubscribe->uid : QString()},
        {u"live_uid"_s, live.uid},
        {u"baseline_rate"_s,
         m_engineRouteFingerprintAtSubscribe ? QVariant(m_engineRouteFingerprintAtSubscribe->nominalSampleRate) : QVariant(0)},
        {u"live_rate"_s, live.nominalSampleRate}};
    auto withStep = [&payload](const QString &step) {
        QVariantMap stepped = payload;
        stepped.insert(u"step"_s, step);
        return stepped;
    };
    if (engineRouteStillMatchesCurrentInput()) {
        log(EventKind::perfStep, u"Hotkey recorder route-recovery skipped — input route unchanged"_s,
            withStep(u"hotkey_recorder_route_recovery_noop"_s));
        return;
    }
    if (m_lastConfigDrivenRebuildAt && now - *m_lastConfigDrivenRebuildAt < routeRebuildSpacingMs)
        return;
    m_lastConfigDrivenRebuildAt = now;
    // The new engine announces its own configuration as it settles; that is not another change.
    m_ignoreConfigChangesUntil = now + configChangeIgnoreMs;
    log(EventKind::perfStep, u"Hotkey recorder: idle route change — rebuilding engine"_s,
        withStep(u"hotkey_recorder_route_recovery"_s));
    resetAudioGraphForFreshStart();
}

bool AudioRecorderService::engineRouteStillMatchesCurrentInput() const
{
    if (!m_engineRouteFingerprintAtSubscribe)
        return false;
    const InputRouteFingerprint &baseline = *m_engineRouteFingerprintAtSubscribe;
    const InputRouteFingerprint live = m_collaborators.devices.queries().currentInputRouteFingerprint();
    const bool ratesMatch = (baseline.nominalSampleRate == 0 && live.nominalSampleRate == 0)
        || std::abs(baseline.nominalSampleRate - live.nominalSampleRate) < 1.0;
    return baseline.uid == live.uid && baseline.isBluetooth == live.isBluetooth && ratesMatch;
}
