/*
 * Builds the user session together with the callbacks an account wipe runs through. Each callback
 * captures the container and finds its service when called, some of them only if that service was
 * already built. Two session signals are then wired to the backend client and the browser sign-in.
 * The stored user is restored last, once the session sits in its slot.
 */
#include "App/Container/SessionSlots.h"

#include "Apps/Services/AppCategorizationService.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/ToneCatalogService.h"
#include "Auth/AccountDataEraser.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/RuntimeFolder.h"
#include "Diagnostics/DebugLogService.h"
#include "Health/PermissionWatcherService.h"
#include "Models/AppContextService.h"
#include "Models/ModelContainer.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendNotifications.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

using namespace Qt::StringLiterals;

UserSession &SessionSlots::userSession()
{
    const auto build = [this] {
        // The stores are reached only when a wipe runs; building the session builds none of them.
        AccountDataEraser::Stores stores;
        stores.mainContext = [this] { return &modelContainer().mainContext(); };
        // Like the other callbacks without a built check, this one builds its service if the wipe
        // is the first to need it, so the clearing runs even when the service went unused.
        stores.deleteEventJournal = [this] { debugLogService().deleteJSONLFile(); };
        stores.resetPermissionState = [this] { permissionWatcherService().resetPermissionStateForAccountDeletion(); };
        // Only a catalog that was built holds anything in memory; the stored copies are removed
        // with the other keys.
        stores.clearCatalogs = [this] {
            // The names tested must match the slot strings exactly: a renamed slot would read as
            // not built, and its catalog would be skipped silently.
            const QStringList built = m_slots.builtSlotNames();
            if (built.contains(u"appCategorizationService"_s))
                appCategorizationService().clearAll();
            if (built.contains(u"toneCatalogService"_s))
                toneCatalogService().clearAll();
        };
        stores.clearAppContexts = [this] { appContextService().clearAll(); };
        stores.clearClipboardHistory = [this] { nolvarClipboardService().clear(); };
        stores.resetPerAppSettings = [this] { perAppSettingsService().resetAll(); };
        stores.clearVoiceprint = [this] {
            // Building the verifier only to forget a voiceprint would bring up both embedders. The
            // archives below are cleared through static calls, whether or not it exists.
            if (m_slots.isBuilt("speakerVerifierService"))
                speakerVerifierService().forgetVoiceprint();
            // Called before the session lets go of its user.
            const std::optional<QString> user = userSession().currentUserId();
            if (user)
                EnrollmentAudioStore::clearArchive(user);
            // Runs with or without a user, since an enrolment made before signing in is archived
            // under no user. With A signed in, A's archive and this one both go.
            EnrollmentAudioStore::clearArchive(std::nullopt);
        };
        // Baselines are plain settings: reset whether or not the verifier was built.
        stores.resetVoiceBaselines = [this] {
            // Found through the slot rather than captured, because the session does not exist yet
            // while these callbacks are put together.
            const std::optional<QString> user = userSession().currentUserId();
            if (user)
                PersonalBaseline::reset(settings(), *user);
            // Baselines file the anonymous scope under a fixed id, where the archives use no user
            // at all; it is reset in addition to the signed-in user's.
            PersonalBaseline::reset(settings(), QString::fromLatin1(SpeakerVerifierService::anonymousUserId));
        };
        // No built check here: each of these needs only the settings, so demanding them during a
        // wipe costs little.
        stores.clearSpeakerStatistics = [this] {
            personalChannelStatsService().clearAll();
            cohortEmbeddingStoreService().clearAll();
            speakerLinearAdapterService().clearAll();
        };
        stores.runtimeFolder = RuntimeFolder::root();
        stores.quitRetryFolder = DebugAudioRetentionService::quitRetryPath();
        // The stores are moved into the eraser, and the eraser into the session; `stores` must not
        // be read after this.
        auto session = std::make_unique<UserSession>(keychainStorage(), authService(),
                                                     AccountDataEraser(settings(), std::move(stores)),
                                                     backendNotifications(), analyticsSink(), clock(), eventLog());
        // The client holds the session, so the session reaches the client through this signal.
        QObject::connect(session.get(), &UserSession::refreshCancellationRequested, session.get(),
                         [this] { backendClient().cancelRefreshInFlight(); });
        QObject::connect(session.get(), &UserSession::sessionEnding, session.get(), [this] {
            // A browser sign-in that never began needs no cancelling, and demanding the
            // coordinator here would build it just as the session ends.
            if (m_slots.isBuilt("webAuthCoordinator"))
                webAuthCoordinator().cancelForSessionEnd();
        });
        return session;
    };
    // Restoring runs as the settle step because it reads the keyring: a demand for the session
    // from inside that read gets this instance, though perhaps before its user is restored. Inside
    // `build` the same demand would abort as a slot demanding itself.
    return m_slots.slot<UserSession>("userSession", build, [](UserSession &session) { session.restoreStoredUser(); });
}
