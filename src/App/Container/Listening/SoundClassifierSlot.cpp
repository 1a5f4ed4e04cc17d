/*
 * Builds the sound classifier over a local analyzer factory and two callbacks into the ambient
 * listener, one reading smoothed silence confidence and one requesting a restart. The other two
 * accessors return this same object through narrower interfaces, so all callers share its state.
 */
#include "App/Container/ListeningSlots.h"

#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"

SoundClassifierService &ListeningSlots::soundClassifierService()
{
    return m_slots.slot<SoundClassifierService>("soundClassifierService", [this] {
        // The listener is asked only once results flow or a restart is requested, long after both exist.
        SoundClassifierService::Peers peers{
            [this] { return liveAmbientListener().classifierSilence().smoothedConfidence(); },
            [this] { liveAmbientListener().manuallyRestartSoundClassifier(); },
        };
        // The analyzer factory's ownership passes to the classifier, whereas the callbacks look
        // the listener up again on each call.
        return std::make_unique<SoundClassifierService>(
            std::make_unique<LocalSoundAnalyzerFactory>(SileroModel::defaultModelPath()), std::move(peers), settings(),
            clock(), eventLog());
    });
}

SoundClassifier &ListeningSlots::soundClassifier()
{
    return soundClassifierService();
}

SoundClassifierPresence &ListeningSlots::soundClassifierPresence()
{
    return soundClassifierService();
}
