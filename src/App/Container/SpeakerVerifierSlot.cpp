/*
 * Builds the container's voiceprint verifier, its two embedders and the microphone calibration.
 * The first demand fetches the embedders and the session, sets the user, migrates old templates
 * and attaches the health object. Later user changes adopt an enrolment archive where one is
 * lacking, then move the verifier's scope.
 */
#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Speaker/EnrollmentAudioStore.h"
#include "Voice/Speaker/MicCalibrationService.h"
#include "Voice/SpeakerVerifierHealth.h"
#include "Voice/SpeakerVerifierService.h"

SpeakerVerifierService &Container::speakerVerifierService()
{
    return m_slots.slot<SpeakerVerifierService>("speakerVerifierService", [this] {
        // The device UID is a callback, so each call reports the device in effect at that moment.
        SpeakerVerifierService::Peers peers{settings(), eventLog(), clock(), ecapaSpeakerEmbedder(), weSpeakerEmbedder(),
                                            [this] { return audioDeviceQueries().effectiveCurrentUID(); }};
        auto verifier = std::make_unique<SpeakerVerifierService>(std::move(peers));
        UserSession &session = userSession();
        // Comes before the migration, which then runs with the user already set.
        verifier->setCurrentUserId(session.currentUserId());
        // Sign-in, sign-out and deletion move the scope; an enrolment made before signing in
        // follows the account that signs in.
        SpeakerVerifierService *scoped = verifier.get();
        QObject::connect(&session, &UserSession::currentUserChanged, scoped, [scoped, &session] {
            const std::optional<QString> user = session.currentUserId();
            // An account without an archive takes over the one made before sign-in, while an
            // account that has one keeps its own. Sign-out and an empty id skip this step.
            if (user && !user->isEmpty() && !EnrollmentAudioStore::hasArchive(user))
                EnrollmentAudioStore::adoptArchive(std::nullopt, user);
            // Follows the adoption, so the archive is already under the new user when the scope
            // moves.
            scoped->setCurrentUserId(user);
        });
        verifier->migratePreLayer2aTemplatesIfNeeded();
        // Held by the verifier as a Qt child, which ties its lifetime to the verifier's.
        new SpeakerVerifierHealth(*verifier);
        return verifier;
    });
}

ManagedService &Container::speakerVerifierHealth()
{
    // Relies on the build having attached the health object as a direct child, since the pointer
    // is dereferenced without a check.
    return *speakerVerifierService().findChild<SpeakerVerifierHealth *>(QString(), Qt::FindDirectChildrenOnly);
}

ECAPASpeakerEmbedder &Container::ecapaSpeakerEmbedder()
{
    return m_slots.slot<ECAPASpeakerEmbedder>("ecapaSpeakerEmbedder", [this] {
        return std::make_unique<ECAPASpeakerEmbedder>(SpeakerModelFolder::path(), clock(), eventLog(), &memoryDiagnostics());
    });
}

WeSpeakerEmbedder &Container::weSpeakerEmbedder()
{
    return m_slots.slot<WeSpeakerEmbedder>("weSpeakerEmbedder", [this] {
        return std::make_unique<WeSpeakerEmbedder>(SpeakerModelFolder::path(), clock(), eventLog(), &memoryDiagnostics());
    });
}

MicCalibrationService &Container::micCalibrationService()
{
    return m_slots.slot<MicCalibrationService>("micCalibrationService", [this] {
        return std::make_unique<MicCalibrationService>(eventLog(), settings());
    });
}
