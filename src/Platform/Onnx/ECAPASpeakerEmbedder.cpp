/*
 * Passes the SpeakerEmbedder base what sets this model apart: its file name, its input and output
 * names and the length of its vector.
 */
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"

using namespace Qt::StringLiterals;

ECAPASpeakerEmbedder::ECAPASpeakerEmbedder(QString modelsFolder, Clock &clock, EventLog &eventLog,
                                           MemoryDiagnostics *memory)
    : SpeakerEmbedder(Contract{u"ECAPA"_s, QString::fromLatin1(modelFileName), "audio", "embedding", embeddingSize, true,
                               u"ecapa_inference"_s},
                      std::move(modelsFolder), clock, eventLog, memory)
{
}
