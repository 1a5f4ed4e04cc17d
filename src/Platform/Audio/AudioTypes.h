// The value types of the audio hardware layer: device ids, scopes, transports, stream layouts.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A device of the sound server. 0 names no device.
using AudioDeviceID = quint32;

// Which side of a device a read concerns.
enum class AudioScope {
    global,
    input,
    output,
};

// The system-object properties that can be observed.
enum class AudioHardwareProperty {
    devices,
    defaultInputDevice,
    defaultOutputDevice,
    // Whether any program plays to an output, as hasRunningOutput() answers.
    runningOutput,
};

// Transport types as four-character codes, so that logs and route signatures carry one number.
namespace AudioTransport
{
[[nodiscard]] constexpr quint32 code(const char (&text)[5])
{
    return (quint32(quint8(text[0])) << 24) | (quint32(quint8(text[1])) << 16) | (quint32(quint8(text[2])) << 8)
        | quint32(quint8(text[3]));
}

inline constexpr quint32 builtIn = code("bltn");
inline constexpr quint32 usb = code("usb ");
inline constexpr quint32 bluetooth = code("blue");
inline constexpr quint32 bluetoothLE = code("blea");
inline constexpr quint32 aggregate = code("grup");
inline constexpr quint32 virtualDevice = code("virt");
inline constexpr quint32 continuityWired = code("ccwd");
inline constexpr quint32 continuityWireless = code("ccwl");
inline constexpr quint32 hdmi = code("hdmi");
inline constexpr quint32 unknown = code("unkn");
}

// One buffer of a device's stream layout.
struct AudioStreamBuffer {
    quint32 channels = 0;
    quint32 byteSize = 0;

    friend bool operator==(const AudioStreamBuffer &, const AudioStreamBuffer &) = default;
};

// A device's stream format on one side.
struct AudioStreamFormat {
    double sampleRate = 0;
    quint32 channelsPerFrame = 0;
    quint32 bitsPerChannel = 32;
    bool isFloat = true;
    bool isInterleaved = true;

    friend bool operator==(const AudioStreamFormat &, const AudioStreamFormat &) = default;
};

// A status of the sound server: 0 for success, else its error code and text.
struct AudioStatus {
    int code = 0;
    QString text;

    [[nodiscard]] bool ok() const { return code == 0; }
    [[nodiscard]] static AudioStatus success() { return {}; }
};

// Start failures of an input with echo cancellation switched on, which the same input without it
// may not have: the canceller could not be set up, or it refused the input's format.
namespace AudioStatusCodes
{
inline constexpr int voiceProcessingInitFailed = -10875;
inline constexpr int voiceProcessingFormatRefused = -10876;
}

// Bluetooth card profiles: the two-way headset profile (low rate, microphone) or high-quality stereo.
enum class BluetoothProfile {
    none,
    headset,
    highQuality,
};

// The connection to the sound server as the hardware layer sees it.
enum class AudioServerState {
    connecting,   // no answer yet (also while no server runs)
    ready,        // connected and the device cache filled
    accessDenied, // the server refused this client
    unreachable,  // no server answers, or the connection failed; retried every few seconds
};

// The properties of one device that can be observed.
enum class AudioDeviceProperty {
    nominalSampleRate,
    transportType,
    streamConfiguration, // the buffers of one side's layout
    dataSource,          // the active port
    streamFormat,        // one side's stream format
};
