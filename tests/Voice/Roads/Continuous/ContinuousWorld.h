// The always-on coordinator among doubles: a scripted ambient microphone and lease controller,
// scripted processing, a real focus tracker on a scripted workspace, real per-application
// settings, session trust and clipboard history, a private runtime folder and a manual clock.
// Always-on is the global mode, the owner is enrolled and the editor is in front.
#pragma once

#include "Voice/Roads/Routing/RoutingWorld.h"

#include "AppState/AppState.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Listening/Speaker/SessionTrustService.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/ScriptedCommandRouter.h"
#include "support/ScriptedFlushDelivery.h"
#include "support/ScriptedUtteranceProcessing.h"

#include <QFile>

struct ContinuousWorld : RoutingWorld {
    PrivateRuntimeFolder runtime;
    AppState appState;
    SessionTrustService trust{audio.settings};
    NolvarClipboardService history{audio.settings, audio.clock, audio.log, audio.faults};
    ScriptedUtteranceProcessing processing;
    ScriptedCommandRouter router;
    ScriptedFlushDelivery delivery;
    std::unique_ptr<LiveContinuousDictationCoordinator> coordinator;

    ContinuousWorld()
    {
        setGlobal(AlwaysListenMode::AlwaysOn);
        verifier.setEnrolled(true);
        ambient.setState(AmbientListenerState::listening());
    }

    // Utterances the test left in processing end now, so no waiting processing outlives the world.
    ~ContinuousWorld()
    {
        for (qsizetype i = 0; i < processing.calls.size(); ++i) {
            if (!processing.calls.at(i)->answered)
                drop(i);
        }
        settle();
    }
    ContinuousWorld(const ContinuousWorld &) = delete;
    ContinuousWorld &operator=(const ContinuousWorld &) = delete;

    LiveContinuousDictationCoordinator &make()
    {
        coordinator = std::make_unique<LiveContinuousDictationCoordinator>(
            LiveContinuousDictationCoordinator::Peers{appState, ambient, ambient, *focused, resolver, perApp, verifier,
                                                      trust, secondary, output, history, audio.queries, processing, router,
                                                      delivery},
            audio.settings, audio.clock, audio.log, audio.faults);
        return *coordinator;
    }

    // Built and engaged for the editor, with the engagement's queued reactions run.
    LiveContinuousDictationCoordinator &engaged()
    {
        LiveContinuousDictationCoordinator &c = make();
        c.reevaluateMode();
        settle();
        return c;
    }

    // A voiced stretch of `ms` milliseconds: the capture opens, the listener's file appears, the
    // clock moves on and silence closes it. The path of the capture's file.
    QString speak(qint64 ms)
    {
        ambient.publishActivity(AmbientListenerService::Activity::voiced);
        const QString path = writeCaptureFile();
        clock.advance(ms);
        ambient.publishActivity(AmbientListenerService::Activity::silent);
        settle();
        return path;
    }

    // The processing of the `index`th kept utterance ends with a transcript, or drops it.
    void queue(qsizetype index, const QString &transcript)
    {
        processing.queue(index, transcript);
        settle();
    }
    void drop(qsizetype index, const UtteranceReport &report = {})
    {
        processing.drop(index, report);
        settle();
    }

    // What the listener would have written for the open capture.
    QString writeCaptureFile()
    {
        const QString path = ambient.captures.constLast().filePath;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1024, 'a'));
        return path;
    }

    [[nodiscard]] bool holdsAlwaysOn() const { return ambient.leases.contains(AmbientLease::backgroundAlwaysOn); }
    [[nodiscard]] QList<RecordingEventLog::Entry> withMessage(const QString &prefix) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : audio.log.entries()) {
            if (entry.message.startsWith(prefix))
                found.append(entry);
        }
        return found;
    }
    [[nodiscard]] int messagesStartingWith(const QString &prefix) const { return int(withMessage(prefix).size()); }
};
