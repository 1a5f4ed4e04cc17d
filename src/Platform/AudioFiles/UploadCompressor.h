// Encodes a long recording into a smaller upload file; preparation falls back to WAV whenever it
// fails, so an implementation only has to say "no".
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class UploadCompressor
{
public:
    struct Encoded {
        QByteArray data; // the whole encoded file
        QString mimeType; // e.g. "audio/m4a"
    };

    virtual ~UploadCompressor() = default;

    // Nothing when the recording cannot be encoded, for whatever reason. An implementation that
    // needs a scratch file keeps it in RuntimeFolder and removes it before returning.
    [[nodiscard]] virtual std::optional<Encoded> compress(const QString &recordingPath) = 0;
};
