// The second speaker model: a WeSpeaker network with one float input [1, N] of 16 kHz samples
// and one output of 256 values, scaled here to unit length. Its first load is prewarm()'s, at
// launch, off the verification road; after an idle release it loads again at its next use.
#pragma once

#include "Platform/Onnx/SpeakerEmbedder.h"

class WeSpeakerEmbedder final : public SpeakerEmbedder
{
public:
    static constexpr int embeddingSize = 256;
    static constexpr char modelFileName[] = "wespeaker.onnx";

    WeSpeakerEmbedder(QString modelsFolder, Clock &clock, EventLog &eventLog, MemoryDiagnostics *memory = nullptr);
};
