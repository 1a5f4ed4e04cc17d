// What the listening-mode routing and sign-out drive of the always-on road: its master switch,
// engaging it for the application in front, leaving it for a new route, and whether an utterance
// is still being handed off.
#pragma once

#include <QObject>

class ContinuousDictationCoordinator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The always-on master switch.
    [[nodiscard]] virtual bool masterEnabled() const = 0;
    // Always-on is engaged for the current route.
    [[nodiscard]] virtual bool isEngaged() const = 0;
    // A capture runs, a flush is due, utterances are queued or still in flight.
    [[nodiscard]] virtual bool isCaptureHandoffBusy() const = 0;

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

Q_SIGNALS:
    void masterEnabledChanged();
    void engagedChanged();
};
