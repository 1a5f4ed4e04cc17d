// The always-on coordinator on the real ambient listener and the local sound classifier, on a
// private sound server's hardware and the system clock; everything else is a double or a real
// in-memory service. Always-on is the global mode, the owner is enrolled and the editor is in front.
#pragma once

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Health/GlobalListenMode.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/Speaker/SessionTrustService.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedCommandRouter.h"
#include "support/ScriptedFlushDelivery.h"
#include "support/ScriptedOutputMonitor.h"
#include "support/ScriptedSecondaryStream.h"
#include "support/ScriptedSpeakerVerifier.h"
#include "support/ScriptedUtteranceProcessing.h"
#include "support/ScriptedWorkspace.h"
#include "support/SoundServerAmbient.h"

// The coordinator hears through the base's real listener but takes its leases from a separate
// scripted one, so a test can inspect the leases while real sound flows.
struct SoundServerContinuousWorld : SoundServerAmbient {
    static inline const QString editorID = QStringLiteral("org.gnome.TextEditor");

    explicit SoundServerContinuousWorld(PulseAudioHardware &hardware)
        : SoundServerAmbient(hardware)
    {
        // The coordinator is already built when this body runs, so the mode, the front application
        // and the enrolment are set after its construction.
        GlobalListenMode::setCurrent(settings, AlwaysListenMode::AlwaysOn);
        workspace.addApplication({editorID, QStringLiteral("Text Editor"), 100, 1});
        workspace.bringToFront(editorID);
        verifier.setEnrolled(true);
    }
    ~SoundServerContinuousWorld()
    {
        // The coordinator is switched off before the listener it hears through stops, and both
        // happen while every member is still alive. The listener belongs to the base, so it is
        // destroyed after all members here.
        coordinator.disable();
        listener.stop();
    }
    SoundServerContinuousWorld(const SoundServerContinuousWorld &) = delete;
    SoundServerContinuousWorld &operator=(const SoundServerContinuousWorld &) = delete;

    // Members are built in this order and refer to earlier ones: focused needs workspace, and
    // resolver needs perApp.
    ScriptedWorkspace workspace;
    FocusedAppService focused{workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), log, faults};
    PerAppSettingsService perApp{settings, log};
    AlwaysListenModeResolver resolver{settings, perApp};
    // Handed over only as the lease peer; it supplies no sound.
    ScriptedAmbientListener leases;
    ScriptedSpeakerVerifier verifier;
    SessionTrustService trust{settings};
    ScriptedSecondaryStream secondary;
    ScriptedOutputMonitor output;
    AppState appState;
    // Runs on the system clock like the coordinator, because sound from a real server takes real
    // time.
    NolvarClipboardService history{settings, Clock::system(), log, faults};
    ScriptedUtteranceProcessing processing;
    ScriptedCommandRouter router;
    ScriptedFlushDelivery delivery;
    // Stays last because it is given nearly every member above; that also makes it the first to be
    // destroyed.
    LiveContinuousDictationCoordinator coordinator{
        {appState, listener, leases, focused, resolver, perApp, verifier, trust, secondary, output, history, queries,
         processing, router, delivery},
        settings, Clock::system(), log, faults};
};
