// The launch preflight over scripted devices, a store of its own and a private runtime folder the
// test owns, with the spoken languages the desktop reports under the test's control.
#pragma once

#include "Apps/Services/VoiceProfileLoader.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/AudioWorld.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Preflight/DictationPreflightService.h"
#include "support/TemporaryStore.h"

#include <QTemporaryDir>

struct PreflightRig {
    // Folders land in this run's own runtime folder, fresh for every rig.
    QTemporaryDir runtime;
    QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    bool runtimeSet = qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    AudioWorld world;
    TemporaryStore store;
    AudioInputDeviceService audioInput{world.queries, world.settings, world.clock, world.log, world.faults};
    QStringList systemLanguages;
    SpokenLanguagesService languages{world.settings, [this] { return systemLanguages; }};
    VoiceProfileLoader profile{store.container(), world.settings, world.clock};
    DictationPreflightService preflight{audioInput, profile, languages, world.settings, world.clock, world.log,
                                        world.faults};

    PreflightRig() = default;
    ~PreflightRig() { qputenv("XDG_RUNTIME_DIR", previousRuntime); }
    PreflightRig(const PreflightRig &) = delete;
    PreflightRig &operator=(const PreflightRig &) = delete;

    [[nodiscard]] QString folder(const QString &name) const { return runtime.path() + QStringLiteral("/nolvar/") + name; }
    // The preflight's events, in order.
    [[nodiscard]] QList<RecordingEventLog::Entry> events() const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : world.log.entries()) {
            if (entry.payload.value(QStringLiteral("step")).toString() == QStringLiteral("dictation_preflight"))
                found.append(entry);
        }
        return found;
    }
};
