// The listening-mode controller among doubles: scripted permissions, workspace, audio devices,
// coordinators, leases, detector and sleep/wake on one manual clock. The editor is in front.
#pragma once

#include "support/AudioWorld.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"
#include "Voice/Roads/Routing/RoutingSettings.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedOutputMonitor.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedSecondaryStream.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedSpeakerVerifier.h"
#include "support/ScriptedWakeWordCoordinator.h"
#include "support/ScriptedWakeWordDetector.h"
#include "support/ScriptedWorkspace.h"

#include <QCoreApplication>

#include <memory>

// The ids are shared by the workspace entries and the per-application overrides, so both sides of
// a test name the same host.
inline const QString editorID = QStringLiteral("org.gnome.TextEditor");
inline const QString browserID = QStringLiteral("firefox");
inline const QString chatID = QStringLiteral("slack");

// Members are initialised from top to bottom, and many take references to earlier ones, so their
// order is part of the design.
struct RoutingWorld {
    AudioWorld audio;
    // The four references from here on are short names for members of audio, not copies:
    // w.settings and w.audio.settings are the same store.
    SettingsStore &settings = audio.settings;
    ManualClock &clock = audio.clock;
    RecordingEventLog &log = audio.log;
    ScriptedPermissionProbe probe;
    ServiceHealthCoordinator health{audio.clock};
    RecordingAnalyticsSink analytics;
    // Takes the probe, the health coordinator and the analytics sink, which therefore stand above
    // it.
    PermissionWatcherService permissions{probe, audio.settings, audio.clock, health, analytics, audio.log};
    AudioInputDeviceService devices{audio.queries, audio.settings, audio.clock, audio.log, audio.faults};
    ScriptedWorkspace workspace;
    // A pointer, because trackFrontmost replaces the tracker when a test needs another starting
    // point.
    std::unique_ptr<FocusedAppService> focused;
    PerAppSettingsService perApp{audio.settings, audio.log};
    AlwaysListenModeResolver resolver{audio.settings, perApp};
    ScriptedAmbientListener ambient;
    // Both coordinators get the same ambient listener, so the leases they take or give back land
    // in one list, in the order they happened.
    ScriptedWakeWordCoordinator wakeWord{&ambient};
    ScriptedContinuousCoordinator continuous{&ambient};
    ScriptedSecondaryStream secondary;
    ScriptedSpeakerVerifier verifier;
    ScriptedOutputMonitor output;
    ScriptedWakeWordDetector detector;
    ScriptedSleepWakeMonitor sleepWake;
    // Declared last and so destroyed first, while the peers it refers to still exist.
    std::unique_ptr<FrontmostDictationModeController> controller;

    RoutingWorld()
    {
        permissions.start();
        // The two numbers are the process and the window; each application gets its own pair.
        workspace.addApplication({editorID, QStringLiteral("Text Editor"), 100, 1});
        workspace.addApplication({browserID, QStringLiteral("Firefox"), 101, 2});
        workspace.addApplication({chatID, QStringLiteral("Slack"), 102, 3});
        workspace.addApplication({QStringLiteral("gnome-shell"), QStringLiteral("GNOME Shell"), 103, 4});
        workspace.addApplication({QString::fromLatin1(AppIdentity::bundleIdentifier), QStringLiteral("Nolvar"), 104, 5});
        // Comes before trackFrontmost, because the tracker reads the application in front when it
        // is created.
        workspace.bringToFront(editorID);
        trackFrontmost();
    }

    // A tracker that starts from what is in front now (nothing: no host at all).
    void trackFrontmost()
    {
        // Call this before build: the controller keeps referring to the tracker it was given, and
        // the old one is destroyed here.
        focused = std::make_unique<FocusedAppService>(workspace, QString::fromLatin1(AppIdentity::bundleIdentifier),
                                                      audio.log, audio.faults);
    }

    // A controller as the container builds it, on the settings as they stand now.
    FrontmostDictationModeController &build()
    {
        // The new controller is constructed before an earlier one is released. The ambient
        // listener is passed twice because it fills two of the controller's roles.
        controller = std::make_unique<FrontmostDictationModeController>(
            FrontmostDictationModeController::Peers{continuous, wakeWord, *focused, devices, permissions, ambient,
                                                    ambient, secondary, verifier, output, detector, resolver,
                                                    sleepWake},
            audio.settings, audio.clock, audio.log, audio.faults);
        return *controller;
    }

    void setGlobal(AlwaysListenMode mode) { GlobalListenMode::setCurrent(audio.settings, mode); }
    void setOverride(const QString &applicationID, const QString &mode)
    {
        // The id also serves as the display name. The mode is kept as raw text, so a test can
        // store an older spelling such as continuous.
        PerAppSettings record = PerAppSettings::defaults(applicationID, applicationID);
        record.alwaysListenModeOverride = mode;
        perApp.save(record);
    }
    // Lets queued reactions (device and permission changes) run.
    static void settle()
    {
        // One reaction can queue another, so a single pass over the event queue might stop
        // halfway; three passes let short chains finish.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Forgets every call and event so far.
    void forget()
    {
        // Queued reactions run first, otherwise they would write into the lists after they were
        // emptied. Only records are cleared: engaged roads, held leases and settings stay as they
        // are.
        settle();
        audio.log.clear();
        wakeWord.calls.clear();
        continuous.calls.clear();
        ambient.leaseCalls.clear();
        secondary.stopReasons.clear();
    }

    [[nodiscard]] QList<RecordingEventLog::Entry> withStep(const QString &step) const
    {
        // Returns copies in log order. An entry without a step reads as an empty string and does
        // not match a named step.
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : audio.log.entries()) {
            if (entry.payload.value(QStringLiteral("step")).toString() == step)
                found.append(entry);
        }
        return found;
    }
};
