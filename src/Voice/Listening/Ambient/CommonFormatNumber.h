// The number diagnostics and discontinuity records give a sample type, as the platform's common
// formats number them: 1 float, 3 16-bit, 4 32-bit integer, 0 for none of those.
#pragma once

#include "Platform/Audio/AudioFormat.h"

#include <QtGlobal>

[[nodiscard]] inline quint32 commonFormatNumber(AudioFormat::SampleType type)
{
    switch (type) {
    case AudioFormat::SampleType::float32:
        return 1;
    case AudioFormat::SampleType::int16:
        return 3;
    case AudioFormat::SampleType::int32:
        return 4;
    }
    return 0;
}
