/*
 * Builds the service's errors through named factories, which fill in just the details their kind
 * needs, and turns each kind into a translated text.
 */
#include "Networking/AIServiceError.h"

#include <QCoreApplication>

namespace
{
// The context must stay "AIServiceError", under which translations are looked up.
QString tr(const char *text)
{
    return QCoreApplication::translate("AIServiceError", text);
}
}

AIServiceError AIServiceError::audioFileUnreadable(const QUrl &file)
{
    AIServiceError error(Kind::AudioFileUnreadable);
    error.m_file = file;
    return error;
}

// The measured level is kept for the message.
AIServiceError AIServiceError::quietMic(float rmsDbFs)
{
    AIServiceError error(Kind::QuietMic);
    error.m_rmsDbFs = rmsDbFs;
    return error;
}

AIServiceError AIServiceError::emptyTranscript()
{
    return AIServiceError(Kind::EmptyTranscript);
}

AIServiceError AIServiceError::networkUnavailable()
{
    return AIServiceError(Kind::NetworkUnavailable);
}

QString AIServiceError::errorDescription() const
{
    // No default case, so compilers can warn about a kind without a text.
    switch (m_kind) {
    case Kind::AudioFileUnreadable:
        // Shows the file's name without its folder.
        return tr("Couldn’t read audio file at %1.").arg(m_file.fileName());
    case Kind::QuietMic:
        // Rounded to whole decibels: -70.4 reads "-70".
        return tr("Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.")
            .arg(QString::asprintf("%.0f", double(m_rmsDbFs)));
    case Kind::EmptyTranscript:
        return tr("Transcript came back empty — try again.");
    case Kind::NetworkUnavailable:
        return tr("Couldn’t reach Nolvar’s transcription service. Check your connection and try again.");
    }
    return {};
}
