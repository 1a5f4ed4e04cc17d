/*
 * Builds one sound classifier and returns it as the concrete service, as SoundClassifier and as
 * SoundClassifierPresence. It reaches back to the live ambient listener, for the silence
 * confidence and for restarts, through callbacks.
 */
#include "App/Container/Container.h"

#include "Platform/Onnx/SileroModel.h"
#include "Voice/Ambient/LiveAmbientListener.h"
#include "Voice/SoundAnalysis/AppleSoundClassifierService.h"
#include "Voice/SoundAnalysis/LocalSoundAnalyzer.h"

AppleSoundClassifierService &Container::appleSoundClassifierService()
{
    // The callbacks also keep the build free of a cycle: if the listener's own build demands the
    // classifier, fetching the listener here would abort.
    return m_slots.slot<AppleSoundClassifierService>("appleSoundClassifierService", [this] {
        // The listener is asked only once results flow or a restart is requested, long after both exist.
        AppleSoundClassifierService::Peers peers{
            [this] { return liveAmbientListener().classifierSilence().smoothedConfidence(); },
            [this] { liveAmbientListener().manuallyRestartSoundClassifier(); },
        };
        return std::make_unique<AppleSoundClassifierService>(
            std::make_unique<LocalSoundAnalyzerFactory>(SileroModel::defaultModelPath()), std::move(peers), settings(),
            clock(), eventLog());
    });
}

SoundClassifier &Container::soundClassifier()
{
    // Both interface accessors forward to the one slot, so a change made through either shows in
    // the other.
    return appleSoundClassifierService();
}

SoundClassifierPresence &Container::soundClassifierPresence()
{
    return appleSoundClassifierService();
}
