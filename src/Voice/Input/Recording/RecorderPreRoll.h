// The echo-cancelling recording's pre-roll: the ambient listener's last moments written at the
// head of the new file, when both run at the same rate.
#pragma once

#include <memory>

class AmbientListenerService;
class AudioFormat;
class EventLog;
class RecordingFileWriter;
struct RecorderSink;

namespace RecorderPreRoll
{
// Returns once the samples are in the file, before the tap's first buffer can be queued behind
// them; a rate mismatch is logged and writes nothing.
void inject(const AmbientListenerService &ambient, RecordingFileWriter &files,
            const std::shared_ptr<RecorderSink> &sink, int preRollMs, const AudioFormat &tapFormat, EventLog &log);
}
