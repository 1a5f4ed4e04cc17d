// What one recording's tap shares with the recorder's writer queue: the open writer of its file
// and whether its first write failure has been reported yet.
#pragma once

#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QString>

#include <atomic>
#include <memory>

struct RecorderSink {
    std::shared_ptr<WAVStreamWriter> writer;
    QString path;
    std::atomic<bool> failureReported{false};
};
