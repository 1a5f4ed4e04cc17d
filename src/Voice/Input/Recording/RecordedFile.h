// What a stopped recording hands back: its WAV file and its wall-clock length.
#pragma once

#include <QString>

struct RecordedFile {
    QString path;
    double durationSeconds = 0;

    friend bool operator==(const RecordedFile &, const RecordedFile &) = default;
};
