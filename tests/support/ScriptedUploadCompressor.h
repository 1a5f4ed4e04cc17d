// A compressor double: answers with scripted bytes (or fails) and records which recordings it saw.
#pragma once

#include "Platform/AudioFiles/UploadCompressor.h"

#include <QStringList>

class ScriptedUploadCompressor final : public UploadCompressor
{
public:
    // Nothing scripted: every call fails, like an encoder the system does not have.
    std::optional<Encoded> answer;
    QStringList calls;

    std::optional<Encoded> compress(const QString &recordingPath) override
    {
        calls.append(recordingPath);
        return answer;
    }
};
