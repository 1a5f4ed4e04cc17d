// An on-device transcriber asked when a file transcription fails remotely; the shipped one has none.
#pragma once

#include "Networking/VoiceTranscribeSchema.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

class LocalTranscriptionProvider
{
public:
    virtual ~LocalTranscriptionProvider() = default;
    // None means there is no local result, and the remote error stands.
    virtual QCoro::Task<std::optional<VoiceTranscribeResult>> transcribe(QUrl audioFile, QString languageHint) = 0;
};

class NoopLocalTranscriptionProvider final : public LocalTranscriptionProvider
{
public:
    QCoro::Task<std::optional<VoiceTranscribeResult>> transcribe(QUrl, QString) override { co_return std::nullopt; }
};
