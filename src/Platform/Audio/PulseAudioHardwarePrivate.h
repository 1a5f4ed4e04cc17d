// The state behind PulseAudioHardware shared by its parts: the device cache and its
// subscription (PulseDeviceCache.cpp), the capture streams (PulseCaptureStreams.cpp) and the facade
// (PulseAudioHardware.cpp). Only those three include it.
#pragma once

#include "Platform/Audio/PulseAudioHardware.h"

#include <QMap>
#include <QMutex>
#include <QPointer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace PulseAudioState
{
inline constexpr int reconnectDelayMs = 2000;
// A device cycle of 10 ms: the byte size of one buffer in the stream layout.
inline constexpr double cycleSeconds = 0.01;
// The cycle a capture gets unless it asks for another.
inline constexpr int defaultCaptureCycleMs = 20;
// How long a capture start waits for the server to record before it counts as failed.
inline constexpr int captureReadyTimeoutMs = 5000;

struct CachedDevice {
    AudioDeviceID id = 0;
    quint32 index = 0;
    bool isSource = false;
    QString name;
    QString description;
    quint32 transport = AudioTransport::unknown;
    double rate = 0;
    quint32 channels = 0;
    bool isMonitor = false;
    quint32 card = PA_INVALID_INDEX;
    std::optional<quint32> activePort;
    pa_cvolume volume{};
    bool hasVolume = false;
    bool muted = false;
    InputProcessing processing = InputProcessing::none;

    // What a listener of the device list cares about; volume moves are not topology.
    [[nodiscard]] bool sameTopology(const CachedDevice &other) const
    {
        return name == other.name && description == other.description && transport == other.transport
            && rate == other.rate && channels == other.channels && activePort == other.activePort
            && card == other.card;
    }
};

struct CachedCard {
    QString activeProfile;
    QStringList profiles;
};

struct Cache {
    QMap<AudioDeviceID, CachedDevice> devices;
    QMap<quint32, CachedCard> cards;
    QString defaultSource;
    QString defaultSink;
    // Whether each playback stream (by its index) is paused; read only when the list came whole.
    QMap<quint32, bool> playbackCorked;
    bool playbackKnown = false;

    // A playback stream that is not paused; none while the streams are not known.
    [[nodiscard]] std::optional<bool> runningOutput() const
    {
        if (!playbackKnown)
            return std::nullopt;
        return std::ranges::any_of(playbackCorked, [](bool corked) { return !corked; });
    }
};

struct Listener {
    AudioHardwareProperty property;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> callback;
};

// A listener on one property of one device.
struct DeviceListener {
    AudioDeviceID device = 0;
    AudioDeviceProperty property = AudioDeviceProperty::nominalSampleRate;
    AudioScope scope = AudioScope::global;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> callback;
};

struct CaptureProc {
    AudioDeviceID device = 0;
    QString sourceName;
    quint32 rate = 0;
    quint32 channels = 0;
    AudioHardware::CaptureBlock block;
    pa_stream *stream = nullptr;
    int cycleMs = defaultCaptureCycleMs;
    // Interleaved samples read since the last cycle handed over, while a longer cycle than the
    // default is asked; touched only under the loop's lock.
    std::vector<float> gathered;
};

inline AudioStatus statusOf(int code)
{
    if (code == 0)
        return AudioStatus::success();
    return AudioStatus{code, QString::fromUtf8(pa_strerror(code))};
}

// The buffers of a device's layout on one side: one interleaved buffer of one cycle.
inline QList<AudioStreamBuffer> layoutOf(const CachedDevice &device, AudioScope scope)
{
    const bool matches = scope == AudioScope::global || (scope == AudioScope::input) == device.isSource;
    if (!matches || device.channels == 0)
        return {};
    const auto frames = quint32(device.rate * cycleSeconds);
    return {{device.channels, quint32(frames * device.channels * sizeof(float))}};
}
}

struct PulseAudioHardware::Private {
    using Cache = PulseAudioState::Cache;
    using CachedDevice = PulseAudioState::CachedDevice;
    using Listener = PulseAudioState::Listener;
    using DeviceListener = PulseAudioState::DeviceListener;
    using CaptureProc = PulseAudioState::CaptureProc;

    PulseAudioHardware *q = nullptr;
    QByteArray server;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    mutable QMutex cacheLock;
    Cache cache;
    bool ready = false;
    AudioServerState state = AudioServerState::connecting;

    // Pulse thread only (callbacks hold the loop lock).
    Cache building;
    int outstanding = 0;
    bool resyncQueued = false;

    QMutex listenerLock;
    std::map<ListenerID, Listener> listeners;
    std::map<ListenerID, DeviceListener> deviceListeners;
    ListenerID nextListener = 1;

    // Under the loop lock.
    std::map<CaptureProcID, std::unique_ptr<CaptureProc>> procs;
    CaptureProcID nextProc = 1;

    void connect();
    void dropContext();
    void startResync();
    void finishOne();
    void publish(Cache fresh);
    void notify(AudioHardwareProperty property);
    void notifyDevices(const QList<ListenerID> &changed);
    [[nodiscard]] const CachedDevice *device(AudioDeviceID id) const
    {
        const auto found = cache.devices.constFind(id);
        return found == cache.devices.cend() ? nullptr : &*found;
    }
    [[nodiscard]] AudioDeviceID idOfName(const QString &name, bool isSource) const;
    // One field of a cached device, under the cache lock; none for an unknown device.
    template<typename Read>
    [[nodiscard]] auto readDevice(AudioDeviceID id, Read read) const
        -> std::optional<std::invoke_result_t<Read, const CachedDevice &>>
    {
        QMutexLocker locker(&cacheLock);
        const CachedDevice *cached = device(id);
        if (cached == nullptr)
            return std::nullopt;
        return read(*cached);
    }
    // Under the loop lock: the status of an operation just issued (and lets go of it).
    [[nodiscard]] AudioStatus issued(pa_operation *operation) const;

    static void onState(pa_context *context, void *userdata);
    static void onEvent(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *userdata);
    static void onServer(pa_context *context, const pa_server_info *info, void *userdata);
    static void onSource(pa_context *context, const pa_source_info *info, int eol, void *userdata);
    static void onSink(pa_context *context, const pa_sink_info *info, int eol, void *userdata);
    static void onCard(pa_context *context, const pa_card_info *info, int eol, void *userdata);
    static void onSinkInput(pa_context *context, const pa_sink_input_info *info, int eol, void *userdata);
    static void onRead(pa_stream *stream, size_t bytes, void *userdata);
    static void onStreamState(pa_stream *stream, void *userdata);
    static void onCaptureReadyDeadline(pa_mainloop_api *api, pa_time_event *event, const timeval *due, void *userdata);
    // Under the loop lock, from any thread but the loop's: 0 once `stream` records, else the
    // error that stopped it (a time-out after captureReadyTimeoutMs).
    int waitUntilRecording(pa_stream *stream);
};
