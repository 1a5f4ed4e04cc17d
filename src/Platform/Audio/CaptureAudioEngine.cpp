#include "Platform/Audio/CaptureAudioEngine.h"

#include "Platform/Audio/AudioLogging.h"
#include "Platform/Audio/CaptureLatencyDemand.h"

#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{
// Codes of our own for failures the server never reported (its own codes are small and positive).
constexpr int noDeviceStatus = -10851;
constexpr int unsupportedStatus = -10867;
}

CaptureAudioEngine::CaptureAudioEngine(AudioHardware &hardware, QObject *parent)
    : AudioEngine(parent)
    , m_hardware(hardware)
{
}

CaptureAudioEngine::CaptureAudioEngine(AudioHardware &hardware, EchoCanceller &echoCanceller, QObject *parent)
    : AudioEngine(parent)
    , m_hardware(hardware)
    , m_echoCanceller(&echoCanceller)
{
}

void CaptureAudioEngine::followLatencyDemand(CaptureLatencyDemand &demand)
{
    m_latencyDemand = &demand;
    connect(&demand, &CaptureLatencyDemand::cycleChanged, this, [this](int milliseconds) {
        if (m_proc)
            m_hardware.setCaptureCycle(*m_proc, milliseconds);
    });
}

CaptureAudioEngine::~CaptureAudioEngine()
{
    stop();
}

AudioDeviceID CaptureAudioEngine::captureDevice() const
{
    return m_echoSource ? m_echoDevice : resolvedDevice();
}

std::optional<AudioDeviceID> CaptureAudioEngine::waitForDevice(const QString &uid) const
{
    // The sound server announces a new source a moment after making it.
    const QDeadlineTimer deadline(echoSourceWaitMs);
    while (true) {
        for (const AudioDeviceID id : m_hardware.deviceIDs().value_or(QList<AudioDeviceID>{})) {
            if (m_hardware.deviceUID(id) == uid)
                return id;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(10);
    }
}

void CaptureAudioEngine::releaseEchoSource()
{
    if (const auto source = std::exchange(m_echoSource, std::nullopt))
        m_echoCanceller->release(*source);
    m_echoDevice = 0;
}

AudioDeviceID CaptureAudioEngine::resolvedDevice() const
{
    if (m_device != 0)
        return m_device;
    return m_hardware.defaultInputDevice().value_or(0);
}

AudioStatus CaptureAudioEngine::setCurrentDevice(AudioDeviceID device)
{
    if (device != 0) {
        const auto devices = m_hardware.deviceIDs();
        if (!devices || !devices->contains(device))
            return AudioStatus{noDeviceStatus, u"no such device"_s};
    }
    m_device = device;
    return AudioStatus::success();
}

AudioFormat CaptureAudioEngine::outputFormat(int bus) const
{
    if (bus != 0)
        throw std::out_of_range("the input node has one bus");
    const AudioDeviceID device = captureDevice();
    const auto rate = m_hardware.nominalSampleRate(device);
    const auto layout = m_hardware.streamConfiguration(device, AudioScope::input);
    quint32 channels = 0;
    for (const auto &buffer : layout.value_or(QList<AudioStreamBuffer>{}))
        channels += buffer.channels;
    return AudioFormat::float32(rate.value_or(0), channels, true).value_or(AudioFormat());
}

void CaptureAudioEngine::installTap(int bus, quint32, const AudioFormat &, TapBlock block)
{
    if (bus != 0)
        throw std::out_of_range("the input node has one bus");
    QMutexLocker locker(&m_tapLock);
    if (m_tap)
        throw std::logic_error("a tap is already installed on bus 0");
    m_tap = std::move(block);
}

void CaptureAudioEngine::removeTap(int)
{
    QMutexLocker locker(&m_tapLock);
    m_tap = nullptr;
}

AudioStatus CaptureAudioEngine::setVoiceProcessingEnabled(bool enabled)
{
    if (!enabled) {
        if (!m_proc)
            releaseEchoSource();
        return AudioStatus::success();
    }
    if (m_echoSource)
        return AudioStatus::success();
    if (!m_echoCanceller || m_proc)
        return AudioStatus{unsupportedStatus, u"voice processing is not available on this input"_s};
    const QString master = m_hardware.deviceUID(resolvedDevice()).value_or(QString());
    auto acquired = m_echoCanceller->acquire(master);
    if (!acquired)
        return AudioStatus{AudioStatusCodes::voiceProcessingInitFailed, acquired.error()};
    const auto device = waitForDevice(acquired.value().name);
    if (!device) {
        m_echoCanceller->release(acquired.value());
        return AudioStatus{AudioStatusCodes::voiceProcessingInitFailed, u"the echo-cancelled input did not appear"_s};
    }
    m_echoSource = std::move(acquired).value();
    m_echoDevice = *device;
    qCInfo(lcAudio) << "voice processing through" << m_echoSource->name << (m_echoSource->ours ? "(ours)" : "(the user's)");
    return AudioStatus::success();
}

void CaptureAudioEngine::prepare()
{
}

AudioStatus CaptureAudioEngine::start()
{
    if (m_proc)
        return AudioStatus::success();
    const AudioDeviceID device = captureDevice();
    AudioStatus status;
    std::optional<AudioHardware::CaptureProcID> proc;
    if (device == 0) {
        status = AudioStatus{noDeviceStatus, u"no input device"_s};
    } else {
        proc = m_hardware.createCaptureProc(device, [this](const AudioInputCycle &cycle) { deliver(cycle); });
        if (proc && m_latencyDemand)
            m_hardware.setCaptureCycle(*proc, m_latencyDemand->cycleMs());
        status = proc ? m_hardware.startCapture(*proc) : AudioStatus{noDeviceStatus, u"the device cannot capture"_s};
        if (proc && !status.ok())
            m_hardware.destroyCaptureProc(*proc);
    }
    if (!status.ok()) {
        if (!m_echoSource)
            return status;
        // The echo-cancelled source let us down; the plain input may still work.
        releaseEchoSource();
        return AudioStatus{AudioStatusCodes::voiceProcessingInitFailed, u"echo-cancelled input: "_s + status.text};
    }
    m_proc = proc;
    m_runningDevice = device;
    m_followedDevice = resolvedDevice();
    for (const auto property : {AudioHardwareProperty::devices, AudioHardwareProperty::defaultInputDevice})
        m_listeners.append(m_hardware.addListener(property, this, [this] { checkTopology(); }));
    return AudioStatus::success();
}

AudioStatus CaptureAudioEngine::stop()
{
    for (const auto id : std::as_const(m_listeners))
        m_hardware.removeListener(id);
    m_listeners.clear();
    if (!m_proc) {
        releaseEchoSource();
        return AudioStatus::success();
    }
    const auto proc = *m_proc;
    m_proc.reset();
    const AudioStatus status = m_hardware.stopCapture(proc);
    m_hardware.destroyCaptureProc(proc);
    // The capture has ended: an echo canceller made for it goes with it.
    releaseEchoSource();
    return status;
}

void CaptureAudioEngine::reset()
{
    m_sampleTime = 0;
}

void CaptureAudioEngine::deliver(const AudioInputCycle &cycle)
{
    if (cycle.frames == 0 || cycle.channels == 0 || cycle.samples == nullptr)
        return;
    const double rate = m_hardware.nominalSampleRate(m_runningDevice).value_or(0);
    const auto format = AudioFormat::float32(rate > 0 ? rate : 48000, cycle.channels, true);
    auto buffer = AudioPcmBuffer::make(*format, cycle.frames);
    std::copy_n(cycle.samples, size_t(cycle.frames) * cycle.channels, buffer->floatChannelData());
    buffer->setFrameLength(cycle.frames);
    const qint64 time = m_sampleTime.fetch_add(cycle.frames);
    QMutexLocker locker(&m_tapLock);
    if (m_tap)
        m_tap(*buffer, time);
}

void CaptureAudioEngine::checkTopology()
{
    if (!m_proc)
        return;
    const auto devices = m_hardware.deviceIDs();
    const bool gone = !devices || !devices->contains(m_runningDevice) || !devices->contains(m_followedDevice);
    const bool defaultMoved = m_device == 0 && m_hardware.defaultInputDevice().value_or(0) != m_followedDevice;
    if (!gone && !defaultMoved)
        return;
    qCInfo(lcAudio) << "input device" << m_runningDevice << (gone ? "left" : "is no longer the default");
    stop();
    Q_EMIT configurationChanged();
}
