#include "Platform/Audio/CaptureAudioEngine.h"

#include "Platform/Audio/AudioLogging.h"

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

CaptureAudioEngine::~CaptureAudioEngine()
{
    stop();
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
    const AudioDeviceID device = resolvedDevice();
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
    // The sound server's echo canceller is a separate device, not a switch on this node.
    if (enabled)
        return AudioStatus{unsupportedStatus, u"voice processing is not available on this input"_s};
    return AudioStatus::success();
}

void CaptureAudioEngine::prepare()
{
}

AudioStatus CaptureAudioEngine::start()
{
    if (m_proc)
        return AudioStatus::success();
    const AudioDeviceID device = resolvedDevice();
    if (device == 0)
        return AudioStatus{noDeviceStatus, u"no input device"_s};
    auto proc = m_hardware.createCaptureProc(device, [this](const AudioInputCycle &cycle) { deliver(cycle); });
    if (!proc)
        return AudioStatus{noDeviceStatus, u"the device cannot capture"_s};
    const AudioStatus status = m_hardware.startCapture(*proc);
    if (!status.ok()) {
        m_hardware.destroyCaptureProc(*proc);
        return status;
    }
    m_proc = proc;
    m_runningDevice = device;
    for (const auto property : {AudioHardwareProperty::devices, AudioHardwareProperty::defaultInputDevice})
        m_listeners.append(m_hardware.addListener(property, this, [this] { checkTopology(); }));
    return AudioStatus::success();
}

AudioStatus CaptureAudioEngine::stop()
{
    for (const auto id : std::as_const(m_listeners))
        m_hardware.removeListener(id);
    m_listeners.clear();
    if (!m_proc)
        return AudioStatus::success();
    const auto proc = *m_proc;
    m_proc.reset();
    const AudioStatus status = m_hardware.stopCapture(proc);
    m_hardware.destroyCaptureProc(proc);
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
    const bool gone = !devices || !devices->contains(m_runningDevice);
    const bool defaultMoved = m_device == 0 && m_hardware.defaultInputDevice().value_or(0) != m_runningDevice;
    if (!gone && !defaultMoved)
        return;
    qCInfo(lcAudio) << "input device" << m_runningDevice << (gone ? "left" : "is no longer the default");
    stop();
    Q_EMIT configurationChanged();
}
