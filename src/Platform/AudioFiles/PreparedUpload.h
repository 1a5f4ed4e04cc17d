// The audio fields of one transcription request: an encoded recording ready to send.
#pragma once

#include <QString>
#include <QtGlobal>

struct PreparedUpload {
    QString audioBase64; // the whole file, standard base64, no line breaks
    qint64 byteCount = 0; // size of the file before base64 (for the memory counters)
    QString mimeType; // "audio/wav", or the compressor's type
    int sampleRate = 16000;
};
