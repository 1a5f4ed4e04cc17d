/*
 * Builds the voiceprint verifier with its embedders and supporting stores, and keeps it scoped to
 * the signed-in user. The first demand brings up the embedders, the session and the stores, sets
 * the user, migrates old templates and attaches the health object. After that the session's user
 * changes drive it: baseline and enrolment archive are adopted or reset first, then the verifier
 * takes the new user id.
 */
#include "App/Container/SessionSlots.h"

#include "Auth/UserSession.h"
#include "Diagnostics/EventJournal.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/MicCalibrationService.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"
#include "Voice/Listening/SpeakerVerifierHealth.h"
#include "Voice/Listening/SpeakerVerifierService.h"

SpeakerVerifierService &SessionSlots::speakerVerifierService()
{
    return m_slots.slot<SpeakerVerifierService>("speakerVerifierService", [this] {
        // The embedders are fetched now, but the device UID is looked up at each call, so a
        // changed device is noticed and the device queries need not exist yet.
        SpeakerVerifierService::Peers peers{settings(), eventLog(), clock(), ecapaSpeakerEmbedder(), weSpeakerEmbedder(),
                                            [this] { return audioDeviceQueries().effectiveCurrentUID(); }};
        auto verifier = std::make_unique<SpeakerVerifierService>(std::move(peers));
        UserSession &session = userSession();
        verifier->setEventJournalPath(EventJournal::defaultPath());
        // Set before the migration and the adapter step below, so both run with the user's scope
        // already in place.
        verifier->setCurrentUserId(session.currentUserId());
        verifier->setPersonalChannelStats(&personalChannelStatsService());
        verifier->setSpeculativeEcapaState(&speculativeEcapaState());
        verifier->setCohortEmbeddingStore(&cohortEmbeddingStoreService());
        verifier->setLinearAdapter(&speakerLinearAdapterService());
        // Sign-in, sign-out and deletion move the scope; the baseline and enrolment made before
        // signing in follow the account that signs in.
        SpeakerVerifierService *scoped = verifier.get();
        // The verifier is the context object: Qt drops the connection when it is destroyed, so the
        // raw pointer is not used afterwards.
        QObject::connect(&session, &UserSession::currentUserChanged, scoped, [scoped, &session] {
            const std::optional<QString> user = session.currentUserId();
            // Read before setCurrentUserId() at the end replaces it; the comparison and the reset
            // of the outgoing user's baseline both need the old id.
            const std::optional<QString> previous = scoped->currentUserId();
            const QString anonymous = QString::fromLatin1(SpeakerVerifierService::anonymousUserId);
            // A repeated signal for the same account leaves the baselines alone, and a sign-out,
            // which has no user, goes straight to the rescoping.
            if (user && !user->isEmpty() && user != previous) {
                // Adoption needs an account with neither a baseline nor an archive, so it cannot
                // replace an existing enrolment. If A has neither, it receives both anonymous
                // ones; if B has either of the two, it receives none. The first test keeps the
                // anonymous scope from adopting from itself.
                if (*user != anonymous && !scoped->hasPersonalBaseline(*user) && !EnrollmentAudioStore::hasArchive(user)) {
                    scoped->adoptPersonalBaseline(anonymous, *user);
                    EnrollmentAudioStore::adoptArchive(std::nullopt, user);
                }
                // Reset whether or not it was adopted, so the next account to sign in does not
                // inherit it. It has to follow the adoption, which takes its values from there.
                scoped->resetPersonalBaseline(anonymous);
                // Switching directly from A to B resets A's baseline as well.
                if (previous)
                    scoped->resetPersonalBaseline(previous);
            }
            // Outside the test above, so a sign-out also moves the scope, here to no user.
            scoped->setCurrentUserId(user);
        });
        verifier->migratePreLayer2aTemplatesIfNeeded();
        verifier->recomputeLinearAdapterIfReady();
        // The verifier owns this object as its Qt child and deletes it; speakerVerifierHealth()
        // finds it there, so no pointer is kept.
        new SpeakerVerifierHealth(*verifier);
        return verifier;
    });
}

ManagedService &SessionSlots::speakerVerifierHealth()
{
    // Demanding the verifier builds it, and its health child with it, if need be. The result is
    // dereferenced unchecked, so the build must have attached the child directly to the verifier.
    return *speakerVerifierService().findChild<SpeakerVerifierHealth *>(QString(), Qt::FindDirectChildrenOnly);
}

ECAPASpeakerEmbedder &SessionSlots::ecapaSpeakerEmbedder()
{
    return m_slots.slot<ECAPASpeakerEmbedder>("ecapaSpeakerEmbedder", [this] {
        return std::make_unique<ECAPASpeakerEmbedder>(SpeakerModelFolder::path(), clock(), eventLog(), &memoryDiagnostics());
    });
}

WeSpeakerEmbedder &SessionSlots::weSpeakerEmbedder()
{
    return m_slots.slot<WeSpeakerEmbedder>("weSpeakerEmbedder", [this] {
        // Given the same model folder as the ECAPA embedder, but with an instance and a slot of
        // its own.
        return std::make_unique<WeSpeakerEmbedder>(SpeakerModelFolder::path(), clock(), eventLog(), &memoryDiagnostics());
    });
}

MicCalibrationService &SessionSlots::micCalibrationService()
{
    return m_slots.slot<MicCalibrationService>("micCalibrationService", [this] {
        return std::make_unique<MicCalibrationService>(eventLog(), settings());
    });
}

CohortEmbeddingStoreService &SessionSlots::cohortEmbeddingStoreService()
{
    // This store, the channel statistics and the linear adapter are built from the settings alone,
    // so an account wipe can demand them without bringing up the verifier.
    return m_slots.slot<CohortEmbeddingStoreService>("cohortEmbeddingStoreService",
                                                     [this] { return std::make_unique<CohortEmbeddingStoreService>(settings()); });
}

PersonalChannelStatsService &SessionSlots::personalChannelStatsService()
{
    return m_slots.slot<PersonalChannelStatsService>("personalChannelStatsService",
                                                     [this] { return std::make_unique<PersonalChannelStatsService>(settings()); });
}

SpeakerLinearAdapter &SessionSlots::speakerLinearAdapterService()
{
    return m_slots.slot<SpeakerLinearAdapter>("speakerLinearAdapterService",
                                              [this] { return std::make_unique<SpeakerLinearAdapter>(settings()); });
}

SpeculativeEcapaState &SessionSlots::speculativeEcapaState()
{
    return m_slots.slot<SpeculativeEcapaState>("speculativeEcapaState",
                                               [this] { return std::make_unique<SpeculativeEcapaState>(clock()); });
}
