// The executor over doubles of everything it acts on, with a manual clock.
#pragma once

#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/CommandKeyPresses.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/ShortcutDirectory.h"
#include "VoiceCommands/VoiceCommandExecutor.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedApplicationLauncher.h"
#include "support/ScriptedAudioHardware.h"
#include "support/ScriptedDesktopShell.h"
#include "support/ScriptedKeyPoster.h"
#include "support/ScriptedSessionControl.h"
#include "support/ScriptedWindowControl.h"
#include "support/ScriptedWorkspace.h"

#include <QTemporaryDir>

// Declaration order is part of the wiring: members are initialised from top to bottom and the
// later ones hold references to the earlier ones, so the executor comes last and is destroyed
// first. The lambdas capture this, so the object must stay where it was built.
struct CommandDesktop {
    QTemporaryDir folder;
    SettingsStore settings{folder.filePath(QStringLiteral("nolvar.conf"))};
    ManualClock clock;
    RecordingEventLog log;
    ScriptedKeyPoster keys;
    ScriptedWindowControl windows;
    ScriptedAudioHardware audio;
    ScriptedSessionControl session;
    ScriptedDesktopShell shell;
    ScriptedWorkspace workspace;
    ScriptedApplicationLauncher launcher;
    QList<DesktopEntry> entries;
    // Counts calls to the entry source, so a test can tell a cached answer from a new scan.
    int scans = 0;
    // The source reads entries when called, so a test may fill the list after construction; a
    // change shows only at the next scan.
    ApplicationDirectory applications{workspace, launcher, clock, [this] {
                                          ++scans;
                                          return entries;
                                      }};
    QList<DesktopShortcut> shortcutList;
    int shortcutScans = 0;
    ShortcutDirectory shortcuts{launcher, clock, [this] {
                                    ++shortcutScans;
                                    return shortcutList;
                                }};
    // One flag read afresh by both the key presses and the executor, so they can't disagree.
    bool accessibility = true;
    CommandKeyPresses presses{keys, [this] { return accessibility; }};
    VoiceCommandExecutor executor{{presses, windows, audio, session, shell, applications, shortcuts},
                                  [this] { return accessibility; },
                                  settings,
                                  clock,
                                  log};
};
