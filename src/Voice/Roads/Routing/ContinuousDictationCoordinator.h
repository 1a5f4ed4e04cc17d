// What the listening-mode routing, sign-out, the island and the diagnostics see of the always-on
// road: its master switch, engaging it for the application in front, leaving it for a new route,
// whether an utterance is still being handed off, and the state it publishes.
#pragma once

#include "Voice/Roads/Routing/ContinuousDictationCounters.h"
#include "Voice/Roads/Routing/ContinuousPipelineError.h"

#include <QObject>

#include <optional>

class ContinuousDictationCoordinator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool masterEnabled READ masterEnabled NOTIFY masterEnabledChanged)
    Q_PROPERTY(bool isEngaged READ isEngaged NOTIFY engagedChanged)
    Q_PROPERTY(bool isWarming READ isWarming NOTIFY warmingChanged)
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY capturingChanged)
    Q_PROPERTY(bool isPausedForSelfWindow READ isPausedForSelfWindow NOTIFY pausedForSelfWindowChanged)

public:
    using QObject::QObject;

    // The always-on master switch.
    [[nodiscard]] virtual bool masterEnabled() const = 0;
    // Always-on is engaged for the current route.
    [[nodiscard]] virtual bool isEngaged() const = 0;
    // Engaged, but the ambient microphone does not deliver audio yet.
    [[nodiscard]] virtual bool isWarming() const = 0;
    // An utterance is being recorded now.
    [[nodiscard]] virtual bool isCapturing() const = 0;
    // Always-on would listen, but this application's own window is in front: it waits until
    // another application comes forward.
    [[nodiscard]] virtual bool isPausedForSelfWindow() const = 0;
    // A capture runs, a flush is due, utterances are queued or still in flight.
    [[nodiscard]] virtual bool isCaptureHandoffBusy() const = 0;
    // Kept utterances still being processed.
    [[nodiscard]] virtual int inflightTaskCount() const = 0;

    [[nodiscard]] virtual ContinuousDictationCounters counters() const = 0;
    // The reason of the last drop or block, or the last delivery's outcome line.
    [[nodiscard]] virtual QString lastDropReason() const = 0;
    [[nodiscard]] virtual std::optional<ContinuousPipelineError> lastError() const = 0;
    // The owner-voice score of the last gated utterance (0 before any) and whether it passed.
    [[nodiscard]] virtual double lastVoiceConfidence() const = 0;
    [[nodiscard]] virtual bool lastVoicePassed() const = 0;
    // The user dismissed the error.
    virtual void clearLastError() = 0;

    // Master switch on, then applyForCurrentFrontmost().
    virtual void reevaluateMode() = 0;
    // Engages always-on for the application in front (never without an enrolled voiceprint) or
    // disengages it; an utterance being captured is finished first and goes to the clipboard only.
    virtual void applyForCurrentFrontmost() = 0;
    // Master switch off; always-on off with a safety reconcile.
    virtual void masterDisable() = 0;
    // Leaves always-on for a new route; an active utterance is committed first, to the clipboard.
    virtual void hardDisableForCurrentRoute(const QString &reason) = 0;

    // Sign-out: abandon the utterance being recorded, drop queued ones unpasted, stop capture.
    virtual void cancelCurrentCapture() = 0;
    virtual void clearPendingFlushOnSignOut() = 0;
    virtual void disable() = 0;

    // Turns an input level too low for recognition into an error the user sees.
    virtual void checkAndWarnLowInputVolume() = 0;

Q_SIGNALS:
    void masterEnabledChanged();
    void engagedChanged();
    void warmingChanged();
    void capturingChanged();
    void pausedForSelfWindowChanged();
    // Any counter, the drop reason or the error changed.
    void statusChanged();
};
