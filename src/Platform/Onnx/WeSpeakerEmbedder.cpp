/*
 * Adds no behaviour of its own: the constructor fills in the contract SpeakerEmbedder works from,
 * with this model's file name and embedding size.
 */
#include "Platform/Onnx/WeSpeakerEmbedder.h"

using namespace Qt::StringLiterals;

WeSpeakerEmbedder::WeSpeakerEmbedder(QString modelsFolder, Clock &clock, EventLog &eventLog, MemoryDiagnostics *memory)
    : SpeakerEmbedder(Contract{u"WeSpeaker"_s, QString::fromLatin1(modelFileName), {}, {}, embeddingSize, false,
                               u"wespeaker_inference"_s},
                      std::move(modelsFolder), clock, eventLog, memory)
{
}
