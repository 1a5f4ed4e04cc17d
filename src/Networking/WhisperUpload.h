// One recording prepared for upload: the encoded file in Base64 with its size and format.
#pragma once

#include <QString>

struct WhisperUpload {
    QString audioBase64;
    // Size of the encoded file before Base64.
    qint64 byteCount = 0;
    QString mimeType;
    qint64 sampleRate = 16000;
};
