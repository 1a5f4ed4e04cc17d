// One recording prepared for upload: the encoded file in Base64 with its size and format.
#pragma once

#include <QByteArray>
#include <QString>

struct WhisperUpload {
    // Kept as bytes: the request body takes them as they are, with no text conversion on the way.
    QByteArray audioBase64;
    // Size of the encoded file before Base64.
    qint64 byteCount = 0;
    QString mimeType;
    qint64 sampleRate = 16000;
};
