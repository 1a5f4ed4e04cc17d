#include "App/SessionRuntime.h"

#include "App/Container/Container.h"
#include "App/Relay/CallbackRelayReceiver.h"
#include "App/State/DictationReadinessBinding.h"
#include "AppState/AppState.h"
#include "Auth/UserSession.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Health/PermissionWatcherService.h"
#include "Networking/BackendNotifications.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

const QStringList SessionRuntime::userInitiatedActivationSources{
    u"hotkey"_s,
    u"menu_bar_toggle_ambient"_s,
    u"menu_bar_toggle_environment"_s,
    u"menu_bar_copy_last_transcript"_s,
    u"menu_bar_restart_voice_detection"_s,
    u"clipboard_hotkey"_s,
    u"pointer_double_press_hold"_s,
    u"island.speak"_s,
    u"island.retry"_s,
    u"home_try_card"_s,
    u"voicelab_test_keyboard"_s,
    u"voicelab_test_wakeword"_s,
    u"voicelab_test_alwayson"_s,
};

SessionRuntime::SessionRuntime(Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

void SessionRuntime::observeSettingsAndSignIn()
{
    // Verification reads its tuning from a snapshot, so every change of a tuning key renews it.
    SettingsStore &settings = m_container.settings();
    connect(&settings, &SettingsStore::changed, this, [&settings](const QString &key) {
        if (key.startsWith(u"nolvar.tuning."_s))
            VoiceTuningSettings::refresh(settings);
    });
    BackendNotifications &notifications = m_container.backendNotifications();
    connect(&notifications, &BackendNotifications::dictationDeniedNeedsSignIn, this, [this](const QVariantMap &info) {
        const QVariant source = info.value(u"activationSource"_s);
        const QString text = source.typeId() == QMetaType::QString ? source.toString() : QString();
        if (!userInitiatedActivationSources.contains(text))
            return;
        QMetaObject::invokeMethod(this, &SessionRuntime::companionWindowRequested, Qt::QueuedConnection);
    });
    connect(&notifications, &BackendNotifications::userSessionDidExchangeTokens, this,
            [this] { QMetaObject::invokeMethod(this, &SessionRuntime::startOnSignIn, Qt::QueuedConnection); });
    // The keyring answers after the launch has run its steps without a session: a user it then
    // gives back gets what the launch holds back for a signed-in one.
    UserSession &session = m_container.userSession();
    connect(&session, &UserSession::sessionKnownChanged, this, [this, &session] {
        if (session.isSessionKnown() && session.hasUsableBackendSession())
            QMetaObject::invokeMethod(this, &SessionRuntime::startWithLateSession, Qt::QueuedConnection);
    });
}

void SessionRuntime::observeSessionLifetime()
{
    // Run-time diagnostics start on every token exchange (a second start changes nothing); the
    // hard stop follows every session end.
    connect(&m_container.backendNotifications(), &BackendNotifications::userSessionDidExchangeTokens, this,
            [this] { m_container.runtimeDiagnosticsService().start(); });
    connect(&m_container.backendNotifications(), &BackendNotifications::userSessionDidEnd, this,
            &SessionRuntime::hardStopOnSignOut);
}

void SessionRuntime::observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                                 QObject *context)
{
    // Signing out someone nobody is signed in as would end a session that does not exist.
    connect(&notifications, &BackendNotifications::userSessionTokenExchangeFailed, context, [&session] {
        if (session.isSignedIn())
            session.signOut(false);
    });
}

void SessionRuntime::startOnSignIn()
{
    Container &c = m_container;
    if (const auto userId = c.userSession().currentUserId())
        c.crashReporter().bindUser(userId);
    c.permissionWatcherService().start();
    c.dictationModeController().reevaluate(u"user signed in"_s);
    c.appState().recomputeDictationReadiness();
    c.islandPanelController().start();
    c.dictationCoordinator().start();
    c.nolvarClipboardHotkeyService().start();
    // The sign-out stopped the daily suggestion scan; signed in again, it runs as after launch.
    DictionarySuggestionService &suggestions = c.dictionarySuggestionService();
    suggestions.scanIfStale();
    suggestions.startPeriodicScan();
    c.eventLog().log(EventKind::perfStep, u"Voice runtime started on sign-in"_s, {},
                     {{u"step"_s, u"voice_runtime_start_on_sign_in"_s}});
}

void SessionRuntime::startWithLateSession()
{
    // The hotkey and the clipboard shortcuts already run from the launch: grabbing them again
    // would give the keys back to the display for a moment and could lose a press.
    Container &c = m_container;
    if (const auto userId = c.userSession().currentUserId())
        c.crashReporter().bindUser(userId);
    c.dictationModeController().reevaluate(u"user session known"_s);
    c.appState().recomputeDictationReadiness();
    c.islandPanelController().start();
}

void SessionRuntime::hardStopOnSignOut()
{
    Container &c = m_container;
    c.runtimeDiagnosticsService().stop();
    c.dictationCoordinator().stop();
    c.nolvarClipboardHotkeyService().stop();
    c.voicePipeline().cancel();
    ContinuousDictationCoordinator &continuous = c.continuousDictationCoordinator();
    continuous.cancelCurrentCapture();
    continuous.clearPendingFlushOnSignOut();
    continuous.disable();
    c.wakeWordCoordinator().disable();
    WakeWordDetectorService &detector = c.wakeWordDetectorService();
    detector.stop();
    detector.prepareForShutdown();
    c.audioRecorder().cancel();
    c.liveAmbientListener().stop();
    c.dualStreamSecondaryService().stop(u"userSessionDidEnd"_s);
    c.audioInputBusService().shutdown(false);
    // No scan of the dictation history runs while nobody is signed in.
    c.dictionarySuggestionService().stopPeriodicScan();
    c.islandPanelController().resetForSessionEnd(true);
    c.eventLog().log(EventKind::perfStep, u"Voice runtime hard-stopped on sign-out"_s, {},
                     {{u"step"_s, u"voice_runtime_hard_stop_on_sign_out"_s}});
    // A relayed callback acknowledged for this user must never be acknowledged for the next one.
    c.callbackRelayReceiver().clearDurableCompletedCallbackKey();
    c.crashReporter().bindUser(std::nullopt);
}
