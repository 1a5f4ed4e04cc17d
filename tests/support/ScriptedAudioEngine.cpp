/*
 * Plays an audio engine whose results, hangs and formats are scripted. Its main steps go into a
 * shared journal under the engine's name, so the order across several engines can be checked.
 * Buffers reach the installed tap only through deliver().
 */
#include "support/ScriptedAudioEngine.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

ScriptedAudioEngine::ScriptedAudioEngine(std::shared_ptr<Journal> journal, QString name)
    : m_journal(std::move(journal))
    , m_name(std::move(name))
{
}

ScriptedAudioEngine::~ScriptedAudioEngine()
{
    // Shows when the last owner let go, relative to the other steps.
    m_journal->add(m_name + u":destroyed"_s);
}

AudioStatus ScriptedAudioEngine::start()
{
    m_journal->add(m_name + u":start"_s);
    // The start is journalled before the hang, so a test can tell that it is stuck; the engine
    // counts as running only after a successful status.
    if (m_startHang)
        m_startHang->wait();
    if (!m_startStatus.ok())
        return m_startStatus;
    m_running = true;
    return AudioStatus::success();
}

AudioFormat ScriptedAudioEngine::outputFormat(int) const
{
    if (m_formats.isEmpty())
        return AudioFormat();
    // Each read moves one format on and the last one repeats: with two scripted, three reads give
    // first, second, second.
    const int read = std::min(m_formatReads++, int(m_formats.size()) - 1);
    return m_formats.at(read);
}

void ScriptedAudioEngine::installTap(int, quint32, const AudioFormat &, TapBlock block)
{
    QMutexLocker locker(&m_tapLock);
    m_journal->add(m_name + u":tap"_s);
    m_tap = std::move(block);
}

void ScriptedAudioEngine::removeTap(int)
{
    QMutexLocker locker(&m_tapLock);
    // Removing an absent tap leaves no journal entry.
    if (m_tap)
        m_journal->add(m_name + u":untap"_s);
    m_tap = nullptr;
}

bool ScriptedAudioEngine::hasTap()
{
    QMutexLocker locker(&m_tapLock);
    return bool(m_tap);
}

bool ScriptedAudioEngine::deliver(const AudioPcmBuffer &buffer)
{
    // Held while the tap runs, as a real engine holds its own: a removed tap is never called after.
    QMutexLocker locker(&m_tapLock);
    if (!m_tap)
        return false;
    m_tap(buffer, m_sampleTime);
    // Advances only for buffers a tap received: after one of 512 frames, the next is stamped 512
    // later.
    m_sampleTime += buffer.frameLength();
    return true;
}

AudioStatus ScriptedAudioEngine::stop()
{
    m_journal->add(m_name + u":stop"_s);
    // Only a successful stop clears m_running; the other two leave before that line.
    switch (m_stopBehaviour) {
    case StopBehaviour::raises:
        throw std::runtime_error("device vanished during stop");
    case StopBehaviour::failsWithStatus:
        return AudioStatus{3, u"Bad state"_s};
    case StopBehaviour::succeeds:
        break;
    }
    m_running = false;
    return AudioStatus::success();
}

AudioStatus ScriptedAudioEngine::setCurrentDevice(AudioDeviceID device)
{
    if (m_bindHang)
        m_bindHang->wait();
    // A refused bind keeps the previous device.
    if (!m_bindStatus.ok())
        return m_bindStatus;
    m_device = device;
    return AudioStatus::success();
}

AudioStatus ScriptedAudioEngine::setVoiceProcessingEnabled(bool enabled)
{
    m_journal->add(m_name + (enabled ? u":vp:on"_s : u":vp:off"_s));
    m_voiceProcessing = enabled;
    // Switching off can fail on a device that is going away; the disposal ignores it.
    return enabled ? AudioStatus::success() : AudioStatus{1, u"Access denied"_s};
}
