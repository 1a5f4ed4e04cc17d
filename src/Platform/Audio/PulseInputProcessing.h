// How a source's names and properties tell that it processes a microphone's voice: the server's
// echo canceller, and the noise suppressors people put in front of their microphone.
#pragma once

#include "Platform/Audio/AudioHardware.h"

#include <QString>

namespace PulseInputProcessing
{
struct SourceTraits {
    QString name;        // the source's name ("node.name" under PipeWire)
    QString description;
    QString driver;      // the module that made it ("module-echo-cancel.c")
};

[[nodiscard]] InputProcessing classify(const SourceTraits &traits);
}
