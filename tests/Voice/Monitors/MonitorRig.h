// What the CPU and memory monitors stand on in a test: settings in a temporary file, the manual
// clock, a recording event log, a scripted probe and a voice machinery whose state the test sets.
#pragma once

#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/Monitors/VoiceRuntimeContext.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedProcessMetricsProbe.h"

#include <QCoreApplication>
#include <QTemporaryDir>

struct MonitorRig {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.conf"))};
    ManualClock clock;
    RecordingEventLog log;
    ScriptedProcessMetricsProbe probe;

    DictationPhase phase;
    AmbientListenerState ambient;
    bool continuousEngaged = false;
    bool continuousCapturing = false;
    int continuousInflightTasks = 0;
    VoiceRuntimeContext context{{
        [this] { return phase; },
        [this] { return GlobalListenMode::current(settings); },
        [this] { return continuousEngaged; },
        [this] { return continuousCapturing; },
        [this] { return continuousInflightTasks; },
        [this] { return ambient; },
        [] { return qsizetype(64000); },
        [] { return true; },
        [] { return false; },
        [] { return true; },
        [] { return 3; },
        [] { return false; },
    }};

    // Moves the clock, then lets the GUI thread write what the ticks handed it.
    void advance(qint64 ms)
    {
        clock.advance(ms);
        QCoreApplication::sendPostedEvents();
    }
    void set(const QVariantMap &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
};
