// Capture of one input device straight from the hardware layer, without an audio engine: mono,
// 16 kHz, 1600-frame chunks handed to a consumer on the GUI thread. Capturing the built-in
// microphone this way leaves a Bluetooth headset in its high-quality stereo profile.
#pragma once

#include "Core/EventLog.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioHardware.h"
#include "Platform/Audio/AudioPcmBuffer.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class AudioDeviceQueries;
class ChunkFIFO;
class Clock;


class BuiltInMicCaptureService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)

public:
    enum class RebindResult {
        unchanged,      // same device and not forced: nothing done
        rebound,        // capture moved to the new device
        formatNotReady, // the new device's input format is unreadable or not ready
        failed,         // not started, or the capture could not be installed on the new device
    };
    Q_ENUM(RebindResult)

    using ChunkCallback = std::function<void(const AudioPcmBuffer &)>;

    static constexpr int formatReadTimeoutMs = 350;

    // What every chunk carries: 16 kHz, one channel, 32-bit float, not interleaved.
    [[nodiscard]] static const AudioFormat &format16kMono();
    static constexpr qint64 consumerIntervalMs = 25;

    BuiltInMicCaptureService(AudioDeviceQueries &queries, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~BuiltInMicCaptureService() override;

    // Captures `device`, or the default input, or the built-in input. True when capture runs
    // (also when it already ran: the first callback is kept).
    bool start(const QString &reason, std::optional<AudioDeviceID> device, ChunkCallback onChunk);
    void stop(const QString &reason);
    RebindResult rebind(AudioDeviceID device, const QString &reason, bool force);

    [[nodiscard]] bool isRunning() const { return m_isRunning; }
    [[nodiscard]] const std::optional<QString> &lastError() const { return m_lastError; }
    [[nodiscard]] QString lastErrorText() const { return m_lastError.value_or(QString()); }
    // Chunks handed to the consumer since the last start.
    [[nodiscard]] qint64 framesDelivered() const { return m_delivered.load(); }
    [[nodiscard]] qint64 rawIOProcCallbacks() const { return m_rawCallbacks->load(); }
    [[nodiscard]] qint64 framesDeliveredSinceLastBind() const;
    [[nodiscard]] AudioDeviceID boundDeviceID() const { return m_deviceID; }

Q_SIGNALS:
    void isRunningChanged(bool running);
    void lastErrorChanged();

private:
    struct Capture;

    bool install(AudioDeviceID device, double sourceRate);
    void teardown();
    void startConsumer();
    void stopConsumer();
    void drain();
    [[nodiscard]] std::optional<AudioStreamFormat> readUsableFormat(AudioDeviceID device) const;
    void setRunning(bool running);
    void setLastError(const std::optional<QString> &error);
    void fail(const QString &message, const QString &step, const QVariantMap &payload);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &payload);

    AudioDeviceQueries &m_queries;
    Clock &m_clock;
    EventLog &m_log;

    bool m_isRunning = false;
    std::optional<QString> m_lastError;
    std::atomic<qint64> m_delivered{0};
    std::shared_ptr<std::atomic<qint64>> m_rawCallbacks;
    std::shared_ptr<ChunkFIFO> m_fifo;
    std::shared_ptr<Capture> m_capture; // the running capture's flag and converter, shared with its procedure
    AudioDeviceID m_deviceID = 0;
    std::optional<AudioHardware::CaptureProcID> m_procID;
    ChunkCallback m_onChunk;
    qint64 m_deliveredAtLastBind = 0;
    std::optional<quint64> m_consumerTimer;
};
