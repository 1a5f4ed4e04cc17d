// A finished recording as the recorder hands it back: its WAV file and its length.
#pragma once

#include <QUrl>

struct CapturedRecording {
    QUrl audioURL;
    double durationSeconds = 0;
};
