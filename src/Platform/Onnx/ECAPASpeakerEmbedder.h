// The first speaker model: an ECAPA-TDNN network that takes the raw 16 kHz waveform as "audio"
// [1, N] and gives 192 values as "embedding", at whatever scale; scaled here to unit length.
// Loads on the first extraction.
#pragma once

#include "Platform/Onnx/SpeakerEmbedder.h"

class ECAPASpeakerEmbedder final : public SpeakerEmbedder
{
public:
    static constexpr int embeddingSize = 192;
    static constexpr char modelFileName[] = "ecapa_tdnn.onnx";

    ECAPASpeakerEmbedder(QString modelsFolder, Clock &clock, EventLog &eventLog, MemoryDiagnostics *memory = nullptr);
};
