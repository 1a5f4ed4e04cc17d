#include "App/Container/SurfaceSlots.h"

#include "AppState/AppState.h"
#include "Apps/Services/UnifiedToneCatalog.h"
#include "Auth/UserSession.h"
#include "Diagnostics/DebugLogService.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandStore.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace
{
// What the island reads of the always-on coordinator.
class CoordinatorContinuousCapture final : public IslandContinuousCapture
{
public:
    explicit CoordinatorContinuousCapture(ContinuousDictationCoordinator &coordinator)
        : m_coordinator(coordinator)
    {
        connect(&coordinator, &ContinuousDictationCoordinator::warmingChanged, this,
                &IslandContinuousCapture::isWarmingChanged);
        connect(&coordinator, &ContinuousDictationCoordinator::capturingChanged, this,
                &IslandContinuousCapture::isCapturingChanged);
    }
    [[nodiscard]] bool isWarming() const override { return m_coordinator.isWarming(); }
    [[nodiscard]] bool isCapturing() const override { return m_coordinator.isCapturing(); }

private:
    ContinuousDictationCoordinator &m_coordinator;
};
}

IslandStore &SurfaceSlots::islandStore()
{
    return m_slots.slot<IslandStore>("islandStore", [this] {
        UserSession &session = userSession();
        AudioLivenessWatchdogService &liveness = audioLivenessWatchdog();
        LiveAmbientListener &ambient = liveAmbientListener();
        HotkeyPreferenceService &hotkeys = hotkeyPreferenceService();
        DebugAudioRetentionService &retention = debugAudioRetentionService();
        UnifiedToneCatalog &tones = unifiedToneCatalog();
        auto *continuous = new CoordinatorContinuousCapture(continuousDictationCoordinator());
        auto store = std::make_unique<IslandStore>(
            IslandStore::Inputs{
                appState(), dictationModeController(), ambient, hotkeyCaptureService(), focusedAppService(),
                *continuous, perAppSettingsService(), alwaysListenModeResolver(),
                [&session] { return session.isSignedIn(); }, [&liveness] { return liveness.isStuck(); },
                [&liveness] { return liveness.micIsCurrentlyLive(); },
                [&ambient] { return ambient.speechGateSource(); },
                [&hotkeys] { return hotkeys.current().displayName; },
                [&retention] { return retention.listRetryCacheEntries(); },
                [&ambient] { ambient.restartMicWithFallback(); },
                [&tones](QString locale) { return tones.tones(std::move(locale)); }},
            clock(), eventLog());
        continuous->setParent(store.get());
        IslandStore *island = store.get();
        const auto queued = Qt::QueuedConnection;
        QObject::connect(&session, &UserSession::currentUserChanged, island, &IslandStore::signedInChanged, queued);
        QObject::connect(&liveness, &AudioLivenessWatchdogService::isStuckChanged, island, &IslandStore::micStuckChanged,
                         queued);
        MicModeDetectionService &micMode = micModeDetectionService();
        QObject::connect(&micMode, &MicModeDetectionService::snapshotChanged, island,
                         &IslandStore::micModeSnapshotDelivered, queued);
        island->micModeSnapshotDelivered(micMode.snapshot());
        QObject::connect(&audioInputDeviceService(), &AudioInputDeviceService::didChange, island,
                         &IslandStore::inputDeviceChanged, queued);
        QObject::connect(&ambient, &LiveAmbientListener::speechGateChanged, island,
                         &IslandStore::speechGateSourceChanged, queued);
        QObject::connect(&debugLogService(), &DebugLogService::didLog, island, &IslandStore::debugEventLogged);
        // A process without a window system (tests, tools) has no application state to follow.
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            island->applicationActiveChanged(gui->applicationState() == Qt::ApplicationActive);
            QObject::connect(gui, &QGuiApplication::applicationStateChanged, island,
                             [island](Qt::ApplicationState state) {
                                 island->applicationActiveChanged(state == Qt::ApplicationActive);
                             });
        }
        return store;
    });
}
