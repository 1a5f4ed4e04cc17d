// What one recording's tap shares with the recorder's writer queue: the open writer of its file,
// whether its first write failure has been reported yet, and whether the recorder has dealt with it.
#pragma once

#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QString>

#include <atomic>
#include <memory>

struct RecorderSink {
    std::shared_ptr<WAVStreamWriter> writer;
    QString path;
    std::atomic<bool> failureReported{false};
    // Main thread only: the failure was logged and the file dropped. A report that arrives after
    // the recording ended leaves this unset, so the file close deals with it instead.
    bool failureHandled = false;
};
