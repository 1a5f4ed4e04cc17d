// What the resource monitors write of the voice machinery beside their figures, read on the GUI
// thread at the moment an event is written. The container hands over one reader per value; a
// reader left unset reads as idle, off or 0.
#pragma once

#include "AppState/DictationPhase.h"
#include "Health/AlwaysListenMode.h"
#include "Voice/Shared/AmbientListenerState.h"

#include <QVariantMap>

#include <functional>

class VoiceRuntimeContext
{
public:
    struct Sources {
        std::function<DictationPhase()> dictationPhase;
        std::function<AlwaysListenMode()> listenMode;
        std::function<bool()> continuousEngaged;
        std::function<bool()> continuousCapturing;
        std::function<int()> continuousInflightTasks;
        std::function<AmbientListenerState()> ambientState;
        std::function<qsizetype()> ambientRingBufferBytes;
        std::function<bool()> soundClassifierRunning;
        std::function<bool()> ecapaModelLoaded;
        std::function<bool()> verifierEnrolled;
        std::function<int()> verifierTemplateCount;
        std::function<bool()> speculativeEcapaArmed;
    };

    explicit VoiceRuntimeContext(Sources sources);

    // GUI thread. The dictation phase, the listening mode, always-on and the ambient microphone.
    [[nodiscard]] QVariantMap common() const;
    // GUI thread. common() and the ring, the classifier, the first speaker model and the verifier.
    [[nodiscard]] QVariantMap memory() const;

    // The phase's case alone: what was dictated never reaches a diagnostic event.
    [[nodiscard]] static QString phaseName(const DictationPhase &phase);
    // "idle", "listening" or error("message").
    [[nodiscard]] static QString ambientStateText(const AmbientListenerState &state);

private:
    Sources m_sources;
};
