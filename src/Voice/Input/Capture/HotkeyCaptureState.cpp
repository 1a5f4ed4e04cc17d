/*
 * Builds each state from a default idle one and fills just the fields its kind uses, so the
 * defaulted equality never compares leftovers from an earlier state.
 */
#include "Voice/Input/Capture/HotkeyCaptureState.h"

using namespace Qt::StringLiterals;

HotkeyCaptureState HotkeyCaptureState::recording(CaptureSource source)
{
    HotkeyCaptureState state;
    state.m_kind = Kind::recording;
    state.m_source = source;
    return state;
}

HotkeyCaptureState HotkeyCaptureState::stopped(const QString &filePath, double durationSeconds)
{
    HotkeyCaptureState state;
    state.m_kind = Kind::stopped;
    // The file path and the failure message share m_text, so read it together with the kind.
    state.m_text = filePath;
    state.m_duration = durationSeconds;
    return state;
}

HotkeyCaptureState HotkeyCaptureState::failed(const QString &message)
{
    HotkeyCaptureState state;
    state.m_kind = Kind::failed;
    state.m_text = message;
    return state;
}

QString HotkeyCaptureState::textForm() const
{
    switch (m_kind) {
    case Kind::recording:
        return u"recording(%1)"_s.arg(rawValue(m_source));
    case Kind::stopped:
        return u"stopped(%1, %2)"_s.arg(m_text).arg(m_duration);
    case Kind::failed:
        return u"failed(%1)"_s.arg(m_text);
    case Kind::idle:
        break;
    }
    return u"idle"_s;
}
