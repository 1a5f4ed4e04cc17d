// Whether a capture source can be reached through the session's sound server.
#pragma once

class LinuxSoundServer
{
public:
    enum class CaptureAvailability {
        Available,       // at least one capture source that is not a monitor of an output
        NoCaptureSource, // the server answers but offers nothing to record from
        AccessDenied,    // the server refused this client
        NoServer,        // nothing answers (or it did not answer in time)
    };

    // Connects without spawning a server, lists the sources and disconnects. Blocks for at
    // most `timeoutMs`.
    [[nodiscard]] static CaptureAvailability captureAvailability(int timeoutMs = 1000);
};
