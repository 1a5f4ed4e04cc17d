#include "Voice/Monitors/VoiceRuntimeContext.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace
{
template <typename T>
T read(const std::function<T()> &reader, T fallback = {})
{
    return reader ? reader() : fallback;
}
}

VoiceRuntimeContext::VoiceRuntimeContext(Sources sources)
    : m_sources(std::move(sources))
{
}

QString VoiceRuntimeContext::phaseName(const DictationPhase &phase)
{
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
        return u"listening"_s;
    case DictationPhase::Kind::processing:
        return u"processing"_s;
    case DictationPhase::Kind::result:
        return u"result"_s;
    case DictationPhase::Kind::error:
        return u"error"_s;
    case DictationPhase::Kind::idle:
        break;
    }
    return u"idle"_s;
}

QString VoiceRuntimeContext::ambientStateText(const AmbientListenerState &state)
{
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error(\"%1\")"_s.arg(state.message());
    return state.label();
}

QVariantMap VoiceRuntimeContext::common() const
{
    const AmbientListenerState ambient = read(m_sources.ambientState);
    return {
        {u"dictation_phase"_s, phaseName(read(m_sources.dictationPhase))},
        {u"always_listen_mode"_s, rawValue(read(m_sources.listenMode, AlwaysListenMode::Keyboard))},
        {u"continuous_engaged"_s, read(m_sources.continuousEngaged, false)},
        {u"continuous_capturing"_s, read(m_sources.continuousCapturing, false)},
        {u"continuous_inflight_tasks"_s, read(m_sources.continuousInflightTasks, 0)},
        {u"ambient_state"_s, ambientStateText(ambient)},
    };
}

QVariantMap VoiceRuntimeContext::memory() const
{
    QVariantMap context = common();
    context.insert(u"ambient_listening"_s, read(m_sources.ambientState).kind() == AmbientListenerState::Kind::listening);
    context.insert(u"ambient_ring_buffer_bytes"_s, qint64(read<qsizetype>(m_sources.ambientRingBufferBytes, 0)));
    context.insert(u"sound_classifier_running"_s, read(m_sources.soundClassifierRunning, false));
    context.insert(u"ecapa_model_loaded"_s, read(m_sources.ecapaModelLoaded, false));
    context.insert(u"verifier_is_enrolled"_s, read(m_sources.verifierEnrolled, false));
    context.insert(u"verifier_template_count"_s, read(m_sources.verifierTemplateCount, 0));
    context.insert(u"speculative_ecapa_armed"_s, read(m_sources.speculativeEcapaArmed, false));
    return context;
}
