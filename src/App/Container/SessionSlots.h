// The container's floor of the signed-in user and what a sign-in, sign-out or account wipe reaches:
// the session, the backend client, the keyring, the per-application settings and the voiceprint.
#pragma once

#include "App/Container/PlatformSlots.h"

class AppCategorizationService;
class AudioDeviceQueries;
class AuthGate;
class BackendClient;
class BackendTokenStore;
class CohortEmbeddingStoreService;
class DesktopShell;
class ECAPASpeakerEmbedder;
class KeychainStorage;
class ManagedService;
class MicCalibrationService;
class NetworkReachabilityService;
class NolvarClipboardService;
class PerAppSettingsService;
class PermissionProbe;
class PermissionWatcherService;
class PersonalChannelStatsService;
class ServiceHealthCoordinator;
class SpeakerLinearAdapter;
class SpeakerVerifierService;
class SpeculativeEcapaState;
class ToneCatalogService;
class UserSession;
class WeSpeakerEmbedder;
class WebAuthCoordinator;

class SessionSlots : public PlatformSlots
{
public:
    // The health of the services, the permissions and the network they depend on.
    ServiceHealthCoordinator &serviceHealthCoordinator();
    PermissionProbe &permissionProbe();
    PermissionWatcherService &permissionWatcherService();
    NetworkReachabilityService &networkReachabilityService();

    // The keyring, the backend's tokens and client, the account session and its sign-in gate, and
    // the browser sign-in with the desktop shell that opens the browser.
    KeychainStorage &keychainStorage();
    BackendTokenStore &backendTokenStore();
    BackendClient &backendClient();
    UserSession &userSession();
    AuthGate &authGate();
    DesktopShell &desktopShell();
    WebAuthCoordinator &webAuthCoordinator();

    // The clipboard history an account wipe clears, and the questions over the audio devices the
    // voiceprint asks.
    NolvarClipboardService &nolvarClipboardService();
    AudioDeviceQueries &audioDeviceQueries();

    // Per-application settings and the backend's application and tone catalogs.
    PerAppSettingsService &perAppSettingsService();
    AppCategorizationService &appCategorizationService();
    ToneCatalogService &toneCatalogService();

    // The owner's voiceprint, scoped to the signed-in user.
    SpeakerVerifierService &speakerVerifierService();
    ManagedService &speakerVerifierHealth();
    // The two speaker-embedding models, each from a file the user places in the models folder.
    ECAPASpeakerEmbedder &ecapaSpeakerEmbedder();
    WeSpeakerEmbedder &weSpeakerEmbedder();
    // The voiced floor measured from enrolment recordings.
    MicCalibrationService &micCalibrationService();
    // What owner-voice scoring keeps beside the voiceprint: the impostor cohort, the channel
    // means per microphone, the embedding statistics, and the slot a speculative embedding
    // reaches the verifier through.
    CohortEmbeddingStoreService &cohortEmbeddingStoreService();
    PersonalChannelStatsService &personalChannelStatsService();
    SpeakerLinearAdapter &speakerLinearAdapterService();
    SpeculativeEcapaState &speculativeEcapaState();

protected:
    SessionSlots() = default;
};
