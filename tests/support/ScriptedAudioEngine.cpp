#include "support/ScriptedAudioEngine.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

ScriptedAudioEngine::ScriptedAudioEngine(std::shared_ptr<Journal> journal, QString name)
    : m_journal(std::move(journal))
    , m_name(std::move(name))
{
}

ScriptedAudioEngine::~ScriptedAudioEngine()
{
    m_journal->add(m_name + u":destroyed"_s);
}

AudioStatus ScriptedAudioEngine::start()
{
    m_running = true;
    return AudioStatus::success();
}

AudioStatus ScriptedAudioEngine::stop()
{
    m_journal->add(m_name + u":stop"_s);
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
