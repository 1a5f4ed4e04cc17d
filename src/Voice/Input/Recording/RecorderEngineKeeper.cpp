#include "Voice/Input/Recording/RecorderEngineKeeper.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Recording/PendingWork.h"

#include <cmath>

using namespace Qt::StringLiterals;

RecorderEngineKeeper::RecorderEngineKeeper(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_engine(m_peers.engines.createEngine())
{
    watchInputRoute();
}

RecorderEngineKeeper::~RecorderEngineKeeper()
{
    for (const auto &timer : {m_pendingRebuild, m_routeRecoveryDebounce, m_defaultInputDebounce}) {
        if (timer)
            m_peers.clock.cancel(*timer);
    }
}

void RecorderEngineKeeper::replace(bool hadVPIO)
{
    std::unique_ptr<AudioEngine> old = std::exchange(m_engine, m_peers.engines.createEngine());
    subscribeToConfigurationChanges();
    retire(std::move(old), hadVPIO);
}

void RecorderEngineKeeper::retire(std::unique_ptr<AudioEngine> engine, bool hadVPIO)
{
    if (!engine)
        return;
    // The file close may still stop this engine and the finalisation reset it: it is handed to
    // the teardown only once both are done with it.
    for (const auto &work : {m_peers.fileClose(), m_peers.finalization()}) {
        if (work && !work->isDone()) {
            auto held = std::make_shared<std::unique_ptr<AudioEngine>>(std::move(engine));
            connect(work.get(), &PendingWork::finished, this,
                    [this, held, hadVPIO] { retire(std::move(*held), hadVPIO); });
            return;
        }
    }
    m_peers.teardown.deferred(std::move(engine), hadVPIO);
}

void RecorderEngineKeeper::scheduleRebuild(qint64 delayMs)
{
    if (m_pendingRebuild)
        m_peers.clock.cancel(*m_pendingRebuild);
    m_pendingRebuild = m_peers.clock.schedule(delayMs, this, [this] {
        m_pendingRebuild.reset();
        replace(false);
    });
}

QCoro::Task<> RecorderEngineKeeper::resolveRebuildForStart(std::function<bool()> stillWanted)
{
    if (!m_pendingRebuild)
        co_return;
    m_peers.clock.cancel(*m_pendingRebuild);
    m_pendingRebuild.reset();
    // Never record before the previous file is closed and its engine cleaned up.
    const auto fileClose = m_peers.fileClose();
    co_await PendingWork::waitFor(fileClose);
    const auto finalization = m_peers.finalization();
    co_await PendingWork::waitFor(finalization);
    // Called off meanwhile: a newer start may be recording on the engine by now. The cancel that
    // called this start off scheduled the rebuild again for whoever starts next.
    if (stillWanted())
        replace(false);
}

void RecorderEngineKeeper::watchInputRoute()
{
    // A burst of route events settles into one check.
    connect(&m_peers.devices, &AudioInputDeviceService::routeChanged, this, [this](const RouteChange &) {
        if (m_defaultInputDebounce)
            m_peers.clock.cancel(*m_defaultInputDebounce);
        m_defaultInputDebounce = m_peers.clock.schedule(routeChangeDebounceMs, this, [this] {
            m_defaultInputDebounce.reset();
            handleIdleRouteChange(u"default_input_changed"_s);
        });
    });
    connect(&m_peers.devices, &AudioInputDeviceService::deviceDisappeared, this,
            [this](const QString &) { handleIdleRouteChange(u"device_disappeared"_s); });
    subscribeToConfigurationChanges();
}

void RecorderEngineKeeper::subscribeToConfigurationChanges()
{
    disconnect(m_configObserver);
    m_routeFingerprintAtSubscribe = m_peers.devices.queries().currentInputRouteFingerprint();
    AudioEngine *engine = m_engine.get();
    // Posted from the engine's thread; only the engine still in use counts.
    m_configObserver = connect(
        engine, &AudioEngine::configurationChanged, this,
        [this, engine] {
            if (m_engine.get() == engine)
                scheduleConfigurationChangeRecovery();
        },
        Qt::QueuedConnection);
}

void RecorderEngineKeeper::scheduleConfigurationChangeRecovery()
{
    if (m_ignoreConfigChangesUntil && m_peers.clock.monotonicMs() < *m_ignoreConfigChangesUntil)
        return;
    if (m_routeRecoveryDebounce)
        m_peers.clock.cancel(*m_routeRecoveryDebounce);
    m_routeRecoveryDebounce = m_peers.clock.schedule(configChangeDebounceMs, this, [this] {
        m_routeRecoveryDebounce.reset();
        handleIdleRouteChange(u"engine_config_change"_s);
    });
}

void RecorderEngineKeeper::handleIdleRouteChange(const QString &reason)
{
    // A recording, a start or a stopped recording not yet collected is never disturbed: the next
    // start builds its graph for the route of that moment. A pending rebuild or finalisation ends
    // with a fresh engine of its own.
    if (!m_peers.settledIdle() || m_pendingRebuild)
        return;
    const qint64 now = m_peers.clock.monotonicMs();
    if (m_ignoreConfigChangesUntil && now < *m_ignoreConfigChangesUntil)
        return;
    m_peers.devices.refresh();

    const InputRouteFingerprint live = m_peers.devices.queries().currentInputRouteFingerprint();
    const QVariantMap payload{
        {u"reason"_s, reason},
        {u"input_uid"_s, live.uid},
        {u"baseline_uid"_s, m_routeFingerprintAtSubscribe ? m_routeFingerprintAtSubscribe->uid : QString()},
        {u"live_uid"_s, live.uid},
        {u"baseline_rate"_s,
         m_routeFingerprintAtSubscribe ? QVariant(m_routeFingerprintAtSubscribe->nominalSampleRate) : QVariant(0)},
        {u"live_rate"_s, live.nominalSampleRate}};
    auto withStep = [&payload](const QString &step) {
        QVariantMap stepped = payload;
        stepped.insert(u"step"_s, step);
        return stepped;
    };
    if (routeStillMatchesCurrentInput()) {
        m_peers.log.log(EventKind::perfStep, u"Hotkey recorder route-recovery skipped — input route unchanged"_s,
                        QString(), withStep(u"hotkey_recorder_route_recovery_noop"_s));
        return;
    }
    if (m_lastConfigDrivenRebuildAt && now - *m_lastConfigDrivenRebuildAt < routeRebuildSpacingMs)
        return;
    m_lastConfigDrivenRebuildAt = now;
    // The new engine announces its own configuration as it settles; that is not another change.
    m_ignoreConfigChangesUntil = now + configChangeIgnoreMs;
    m_peers.log.log(EventKind::perfStep, u"Hotkey recorder: idle route change — rebuilding engine"_s, QString(),
                    withStep(u"hotkey_recorder_route_recovery"_s));
    m_peers.rebuildGraph();
}

bool RecorderEngineKeeper::routeStillMatchesCurrentInput() const
{
    if (!m_routeFingerprintAtSubscribe)
        return false;
    const InputRouteFingerprint &baseline = *m_routeFingerprintAtSubscribe;
    const InputRouteFingerprint live = m_peers.devices.queries().currentInputRouteFingerprint();
    const bool ratesMatch = (baseline.nominalSampleRate == 0 && live.nominalSampleRate == 0)
        || std::abs(baseline.nominalSampleRate - live.nominalSampleRate) < 1.0;
    return baseline.uid == live.uid && baseline.isBluetooth == live.isBluetooth && ratesMatch;
}
