/*
 * Builds the recorder states that carry data and turns a state into one line of text for the event
 * log.
 */
#include "Voice/Input/Recording/AudioRecorderState.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

AudioRecorderState AudioRecorderState::stopped(const QString &filePath, double durationSeconds)
{
    return AudioRecorderState(Kind::stopped, filePath, durationSeconds);
}

AudioRecorderState AudioRecorderState::failed(const QString &message)
{
    return AudioRecorderState(Kind::failed, message);
}

QString AudioRecorderState::textForm() const
{
    switch (m_kind) {
    case Kind::idle:
        return u"idle"_s;
    case Kind::preparing:
        return u"preparing"_s;
    case Kind::recording:
        return u"recording"_s;
    case Kind::stopped:
        // Only the file name is shown, not its folder: /a/b/x.wav at 1.5 s gives "stopped(x.wav,
        // 1.5)".
        return u"stopped(%1, %2)"_s.arg(QFileInfo(m_text).fileName()).arg(m_duration);
    case Kind::failed:
        return u"failed(%1)"_s.arg(m_text);
    }
    return {};
}
