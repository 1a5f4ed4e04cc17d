// A recording converted to the upload WAV file (16 kHz, mono, 16-bit PCM) and its length.
#pragma once

#include <QByteArray>
#include <QtGlobal>

struct UploadAudio {
    QByteArray data; // the whole WAV file, 44-byte header included
    qint64 durationMs = 0; // output frames ÷ 16, cut to a whole number
};
