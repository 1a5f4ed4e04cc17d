// One island store over its real neighbours where they run without a window (app state, the
// focused-app tracker over a scripted workspace, per-app settings, the listen-mode resolver) and
// doubles of the rest, on a manual clock. Signed in, ready and keyboard mode unless a test says
// otherwise.
#pragma once

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/SettingsStore.h"
#include "DynamicIsland/IslandStore.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedHotkeyCapture.h"
#include "support/ScriptedIslandContinuousCapture.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedWorkspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

// The order of the members is the order they are built in: the folder before the settings file
// inside it, the clock before the hotkey capture, the workspace before the focused-app tracker,
// the settings before the two services that read them. The store comes last, so it is destroyed
// while everything its inputs read still exists.
struct IslandWorld {
    QTemporaryDir dir;
    ManualClock clock;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    RecordingEventLog eventLog;
    RecordingFaultReporter faults;
    AppState appState;
    ScriptedListeningModes modes;
    ScriptedAmbientListener ambient;
    ScriptedHotkeyCapture hotkey{clock, dir.path()};
    ScriptedWorkspace workspace;
    FocusedAppService focused{workspace, u"app.nolvar.Nolvar"_s, eventLog, faults};
    ScriptedIslandContinuousCapture continuous;
    PerAppSettingsService perApp{settings, eventLog};
    AlwaysListenModeResolver listenModes{settings, perApp};

    // The store reads these through callbacks that capture the world, so a new value is there at
    // once but nothing announces it. The setters below change the field and then tell the store.
    bool signedIn = true;
    bool stuck = false;
    bool micLive = false;
    SpeechGateSource gate = SpeechGateSource::soundClassifier;
    QString hotkeyName = u"Ctrl+Space"_s;
    // Needs a callable default, since the store's callback calls it without a check and calling an
    // empty std::function throws.
    std::function<QStringList()> retryEntries = [] { return QStringList(); };
    int micRestarts = 0;
    // Handed to the store directly, not through a callback that reads the field later, so a test
    // sets it before build().
    std::function<QCoro::Task<QList<UnifiedTone>>(QString)> tones = {};

    std::unique_ptr<IslandStore> store;

    IslandWorld()
    {
        appState.setDictationReadiness(DictationReadiness::ready());
        appState.setAmbientListening(true);
    }

    // Separate from the constructor, so a test can script the doubles before the store first reads
    // them. Called again, it builds the new store before the old one is destroyed.
    IslandStore &build()
    {
        store = std::make_unique<IslandStore>(
            IslandStore::Inputs{appState, modes, ambient, hotkey, focused, continuous, perApp, listenModes,
                                [this] { return signedIn; }, [this] { return stuck; }, [this] { return micLive; },
                                [this] { return gate; }, [this] { return hotkeyName; },
                                [this] { return retryEntries(); }, [this] { ++micRestarts; }, tones},
            clock, eventLog);
        settle();
        return *store;
    }

    // Lets the queued deliveries arrive.
    void settle()
    {
        // Several passes, so that work posted by one delivery gets its turn too. The number is
        // fixed, so a source that keeps posting cannot hold the test; work over the network needs
        // a real wait instead.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void advance(qint64 ms)
    {
        clock.advance(ms);
        settle();
    }

    void bringToFront(const QString &id, const QString &name)
    {
        // Whatever the id, the application gets pid 100, the one IslandActionsWorld files its
        // field snapshots under.
        workspace.addApplication({id, name, 100, 1});
        workspace.bringToFront(id);
        settle();
    }
    void setSignedIn(bool value)
    {
        // The value goes first: the store reads it back through its callback once it is notified,
        // and would otherwise see the old one.
        signedIn = value;
        store->signedInChanged();
        settle();
    }
    void setStuck(bool value)
    {
        stuck = value;
        store->micStuckChanged();
        settle();
    }
    void setGate(SpeechGateSource source)
    {
        gate = source;
        store->speechGateSourceChanged();
        settle();
    }
    void setMode(AlwaysListenMode mode)
    {
        modes.mode = mode;
        Q_EMIT modes.effectiveModeChanged();
        settle();
    }
    // One ambient meter reading, through its throttle.
    void ambientLevel(float level)
    {
        // The reading is delivered before the clock moves past the throttle, so the next call is
        // not swallowed by it. Each reading therefore costs ambientLevelThrottleMs of the world's
        // time.
        Q_EMIT ambient.audioLevelChanged(level);
        settle();
        advance(IslandStore::ambientLevelThrottleMs);
    }
    void setPhase(const DictationPhase &phase)
    {
        appState.setDictationPhase(phase);
        settle();
    }

    [[nodiscard]] QString key() const { return store->state().transitionKey(); }
    [[nodiscard]] static QStringList ids(const QList<Satellite> &satellites)
    {
        QStringList list;
        for (const Satellite &satellite : satellites)
            list.append(satellite.id);
        return list;
    }
    [[nodiscard]] QStringList leftIds() const { return ids(store->leftSatellites()); }
    [[nodiscard]] QStringList rightIds() const { return ids(store->rightSatellites()); }
    // Searches the left side before the right and gives null when neither has the id. The pointer
    // leads into the store's own list, so use it before anything makes the store change its
    // satellites.
    [[nodiscard]] const Satellite *satellite(const QString &id) const
    {
        for (const QList<Satellite> *side : {&store->leftSatellites(), &store->rightSatellites()}) {
            for (const Satellite &item : *side) {
                if (item.id == id)
                    return &item;
            }
        }
        return nullptr;
    }
};
