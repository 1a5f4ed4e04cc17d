// The second speaker model: a WeSpeaker network with one float input [1, N] of 16 kHz samples
// and one output of 256 values, scaled here to unit length. Only prewarm() loads it, at launch;
// after an idle release it stays unavailable until the next prewarm.
#pragma once

#include "Platform/Onnx/SpeakerEmbedder.h"

class WeSpeakerEmbedder final : public SpeakerEmbedder
{
public:
    static constexpr int embeddingSize = 256;
    static constexpr char modelFileName[] = "wespeaker.onnx";

    WeSpeakerEmbedder(QString modelsFolder, Clock &clock, EventLog &eventLog, MemoryDiagnostics *memory = nullptr);
};
