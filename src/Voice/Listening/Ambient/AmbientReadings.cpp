#include "Voice/Listening/Ambient/AmbientReadings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

AmbientReadings::AmbientReadings(Announce announce)
    : m_announce(std::move(announce))
{
}

void AmbientReadings::publishState(const AmbientListenerState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    m_announce.state(m_state);
}

void AmbientReadings::publishLevel(float level, float dbfs)
{
    if (m_audioLevel != level) {
        m_audioLevel = level;
        m_announce.audioLevel(level);
    }
    if (m_currentDbFS != dbfs) {
        m_currentDbFS = dbfs;
        m_announce.dbFS(dbfs);
    }
}

void AmbientReadings::publishFormatFacts(double rate, int channels)
{
    if (m_sampleRate != rate) {
        m_sampleRate = rate;
        m_announce.sampleRate(rate);
    }
    if (m_inputChannelCount != channels) {
        m_inputChannelCount = channels;
        m_announce.channelCount(channels);
    }
}

void AmbientReadings::setTapHasDeliveredFrame(bool delivered)
{
    if (m_tapHasDeliveredFrame == delivered)
        return;
    m_tapHasDeliveredFrame = delivered;
    m_announce.tapHasDeliveredFrame(delivered);
}

void AmbientReadings::setFirstTapWatchdogExhausted(bool exhausted)
{
    if (m_firstTapWatchdogExhausted == exhausted)
        return;
    m_firstTapWatchdogExhausted = exhausted;
    m_announce.firstTapWatchdogExhausted(exhausted);
}

void AmbientReadings::publishActivity(Activity activity, const QDateTime &at)
{
    if (activity == Activity::silent)
        m_publishedVoicedRunStartedAt.reset();
    else if (!m_publishedVoicedRunStartedAt)
        m_publishedVoicedRunStartedAt = at;
    m_announce.activity(activity);
}

ServiceHealth AmbientReadings::currentHealth() const
{
    switch (m_state.kind()) {
    case AmbientListenerState::Kind::idle:
        return ServiceHealth::notStarted();
    case AmbientListenerState::Kind::error:
        return ServiceHealth::failed(m_state.message());
    case AmbientListenerState::Kind::listening:
        break;
    }
    if (m_firstTapWatchdogExhausted)
        return ServiceHealth::failed(QCoreApplication::translate("AmbientListener", "No audio from microphone"));
    if (m_tapHasDeliveredFrame)
        return ServiceHealth::running();
    return ServiceHealth::degraded(QCoreApplication::translate("AmbientListener", "Starting microphone"));
}

QString AmbientReadings::stateDebugLabel() const
{
    if (m_state.kind() == AmbientListenerState::Kind::error)
        return u"error: "_s + m_state.message();
    return m_state.label();
}
