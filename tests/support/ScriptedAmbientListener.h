// An ambient microphone whose lease state, route, listener state, captured format, ring and
// readiness the test sets, and which records every rebuild, route refresh, lease call, exclusive
// suspension, start, stop and utterance capture it is asked for. start() opens it (listening) and
// stop() closes it (idle), each recorded in `listenerCalls`.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"

#include <QList>
#include <QStringList>

#include <algorithm>

// One object plays both the microphone and its lease controller, but the two halves do not drive
// each other: acquiring a lease does not start listening, and stopping does not release any.
class ScriptedAmbientListener final : public AmbientListenerService, public AmbientMicLeaseController
{
public:
    struct Rebuild {
        QString trigger;
        MicRebuildFallbackMode mode;
    };
    struct RouteRefresh {
        QString trigger;
        bool forceRestart;
    };
    struct UtteranceCapture {
        QString filePath;
        int preRollMs = 0;
        bool preserveActivityState = false;
    };

    bool expectsAudio = true;
    LivenessRouteContext route;
    bool usingSourceCapture = false;
    QList<Rebuild> rebuilds;
    QList<RouteRefresh> routeRefreshes;
    // Exclusive suspensions still counted, and every suspend ("suspend:<reason>"), resume
    // ("resume:<reason>"), acquire ("acquire:<lease>:<reason>") and release ("release:<lease>:<reason>",
    // "release_background:<reason>") in order.
    int exclusiveSuspensions = 0;
    QStringList leaseCalls;
    // Holds each lease at most once when filled through acquire(), in the order first acquired.
    QList<AmbientLease> leases;

    // "start", "start_legacy", "stop" and "hal_rebind:<reason>", in order.
    QStringList listenerCalls;
    bool sourceMatchesPolicy = true;
    StartDebugSnapshot startSnapshot;

    // Listener facts; setState() and publishActivity() also emit.
    AmbientListenerState listenerState;
    bool startTaskInFlight = false;
    // Does not advance by itself; a test moves it to show audio arriving.
    quint64 bufferSequence = 0;
    bool hfpAwaitingLease = false;
    std::optional<AudioFormat> format;
    // What sampleRate() answers. It is independent of `format`, whose own rate is the one used to
    // cut snapshots from the ring.
    double publishedSampleRate = 0;
    float level = 0;
    float dbfs = -70.0f;
    // The ring's mono samples at the captured format's rate, oldest first.
    std::vector<float> ring;

    // What ensureReadyForCapture() answers, and every timeout it was asked with.
    std::optional<QString> readiness;
    // Appended on each call, in seconds, whatever the answer.
    QList<double> readinessTimeouts;
    // What beginUtteranceCapture() refuses with (nothing: it attaches), and what it was asked.
    std::optional<QString> captureRefusal;
    QList<UtteranceCapture> captures;
    // Set by an accepted begin and cleared by the end; a test may also set it beforehand to have
    // the next begin refused.
    bool captureAttached = false;
    int captureEnds = 0;
    int silenceOverrideMs = 0;
    int sileroEnables = 0;

    void setState(const AmbientListenerState &state)
    {
        // Stored before the signal, so a slot that asks state() already sees the new value. The
        // signal goes out even when the state did not change.
        listenerState = state;
        Q_EMIT stateChanged(state);
    }
    // Only emits: nothing is stored, so a slot connected later does not learn of it.
    void publishActivity(Activity value) { Q_EMIT activity(value); }
    // The level meter moving, as the listener republishes it.
    void publishDbFS(float value)
    {
        // Assigning `dbfs` directly changes what currentDbFS() answers without a signal.
        dbfs = value;
        Q_EMIT currentDbFSChanged(value);
    }

    // AmbientMicLeaseController
    [[nodiscard]] bool expectsAmbientAudio() const override { return expectsAudio; }
    void suspendUnderlyingAmbientForExclusiveRecorder(const QString &reason, const QString &) override
    {
        // Suspensions nest: two of them need two resumes to get back to zero.
        ++exclusiveSuspensions;
        leaseCalls.append(QStringLiteral("suspend:") + reason);
    }
    void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &reason, const QString &) override
    {
        // Clamped at zero, so a surplus resume is not owed to the next suspend: resume then
        // suspend ends at 1, not 0. The surplus call is still logged.
        exclusiveSuspensions = qMax(0, exclusiveSuspensions - 1);
        leaseCalls.append(QStringLiteral("resume:") + reason);
    }
    void acquire(AmbientLease lease, const QString &reason, const QString &) override
    {
        // Leases are not counted per holder: two acquires and one release of the same lease leave
        // it inactive, though leaseCalls shows all three.
        if (!leases.contains(lease))
            leases.append(lease);
        leaseCalls.append(QStringLiteral("acquire:%1:%2").arg(rawValue(lease), reason));
    }
    void release(AmbientLease lease, const QString &reason, const QString &) override
    {
        leases.removeAll(lease);
        leaseCalls.append(QStringLiteral("release:%1:%2").arg(rawValue(lease), reason));
    }
    void releaseBackgroundLeases(const QString &reason, const QString &) override
    {
        // Only the two background leases go; any other active lease stays.
        leases.removeAll(AmbientLease::backgroundAlwaysOn);
        leases.removeAll(AmbientLease::backgroundWakeWord);
        leaseCalls.append(QStringLiteral("release_background:") + reason);
    }
    [[nodiscard]] QList<AmbientLease> activeLeases() const override { return leases; }
    void reconcile(const QString &reason, const QString &) override
    {
        // Logged among the lease calls to show its place in their order; the leases themselves are
        // not touched.
        leaseCalls.append(QStringLiteral("reconcile:") + reason);
    }

    // AmbientListenerService
    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override { return route; }
    [[nodiscard]] bool isUsingSourceCapture() const override { return usingSourceCapture; }
    void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) override
    {
        // Only recorded: a rebuild neither stops nor restarts the listener, so a test that expects
        // a state change must publish it.
        rebuilds.append({trigger, mode});
    }
    void requestRouteRefresh(const QString &trigger, bool forceRestart) override
    {
        routeRefreshes.append({trigger, forceRestart});
    }
    void requestSourceCaptureRebind(const QString &reason) override
    {
        listenerCalls.append(QStringLiteral("hal_rebind:") + reason);
    }
    [[nodiscard]] bool activeCaptureSourceMatchesPolicy() const override { return sourceMatchesPolicy; }
    void start(quint64, bool forceLegacy) override
    {
        // Logged before the state changes, so a slot run by the signal already finds this entry.
        listenerCalls.append(forceLegacy ? QStringLiteral("start_legacy") : QStringLiteral("start"));
        // Goes straight to listening with no state in between, and leaves startTaskInFlight as the
        // test set it.
        setState(AmbientListenerState::listening());
    }
    void stop() override
    {
        listenerCalls.append(QStringLiteral("stop"));
        // The facts about a pending start are cleared before idle is emitted, so a slot reacting
        // to it sees no start under way. An attached utterance capture is left attached.
        startTaskInFlight = false;
        hfpAwaitingLease = false;
        startSnapshot = {};
        setState(AmbientListenerState::idle());
    }
    [[nodiscard]] StartDebugSnapshot startDebugSnapshot() const override { return startSnapshot; }
    [[nodiscard]] AmbientListenerState state() const override { return listenerState; }
    [[nodiscard]] bool hasInflightStartTask() const override { return startTaskInFlight; }
    [[nodiscard]] quint64 audioBufferSequence() const override { return bufferSequence; }
    [[nodiscard]] bool hfpStartAwaitingLease() const override { return hfpAwaitingLease; }
    [[nodiscard]] std::optional<AudioFormat> capturedInputFormat() const override { return format; }
    [[nodiscard]] double sampleRate() const override { return publishedSampleRate; }
    [[nodiscard]] float audioLevel() const override { return level; }
    [[nodiscard]] float currentDbFS() const override { return dbfs; }
    [[nodiscard]] std::vector<float> snapshotRecentMonoSamples(int ms) const override
    {
        // Without a format there is no rate to turn milliseconds into samples, so the answer is
        // empty even when the ring holds some.
        if (ms <= 0 || !format)
            return {};
        // Fractions are cut off: 250 ms at 16000 Hz asks for 4000 samples, 1 ms at 44100 Hz for
        // 44.
        const auto wanted = size_t(double(ms) * format->sampleRate() / 1000.0);
        // Capped at what the ring holds, or the start below would lie before its beginning: 4000
        // wanted of 3000 held gives all 3000.
        const size_t count = std::min(wanted, ring.size());
        // Taken from the end, so these are the newest samples, still oldest first.
        return std::vector<float>(ring.end() - std::ptrdiff_t(count), ring.end());
    }
    QCoro::Task<std::optional<QString>> ensureReadyForCapture(double timeoutSeconds) override
    {
        // The timeout is recorded but never waited out; the scripted answer comes without any
        // suspension.
        readinessTimeouts.append(timeoutSeconds);
        co_return readiness;
    }
    std::optional<QString> beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                 bool preserveActivityState) override
    {
        // Recorded before the checks, so refused requests appear here too.
        captures.append({filePath, preRollMs, preserveActivityState});
        // The scripted refusal comes first, hiding the already-attached one, and leaves
        // captureAttached unchanged.
        if (captureRefusal)
            return captureRefusal;
        if (captureAttached)
            return QStringLiteral("an utterance capture is already attached");
        captureAttached = true;
        return std::nullopt;
    }
    QCoro::Task<> endUtteranceCaptureAsync() override
    {
        captureAttached = false;
        // Counted even when nothing was attached, so this can exceed the number of accepted
        // captures.
        ++captureEnds;
        co_return;
    }
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return captureAttached; }
    [[nodiscard]] int silenceHysteresisOverrideMs() const override { return silenceOverrideMs; }
    void setSilenceHysteresisOverrideMs(int ms) override { silenceOverrideMs = ms; }
    void enableSileroIfNeeded() override { ++sileroEnables; }

    [[nodiscard]] QStringList rebuildTriggers() const
    {
        // One item for each rebuild in call order, repeats included.
        QStringList triggers;
        for (const Rebuild &rebuild : rebuilds)
            triggers.append(rebuild.trigger);
        return triggers;
    }
};
