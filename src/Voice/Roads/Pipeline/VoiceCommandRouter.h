// Voice commands as the dictation session offers them: the command facts sent with a combined
// dictation request, a command the server classified, and the router's own matching of a text.
#pragma once

#include "Networking/VoiceCommandIntentSchema.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class VoiceCommandRouter
{
public:
    enum class ActivationSource { keyboard, wakeWord, alwaysOn };

    // What became of an offered text: a command ran (with or without a text to show), or it
    // was no command and dictation goes on.
    struct RouteResult {
        enum class Kind { consumed, consumedWithText, notConsumed };
        Kind kind = Kind::notConsumed;
        // The text to show; consumedWithText only.
        QString text;

        [[nodiscard]] static RouteResult notConsumed() { return {}; }
        [[nodiscard]] static RouteResult consumed() { return {Kind::consumed, {}}; }
        [[nodiscard]] static RouteResult consumedWithText(const QString &text) { return {Kind::consumedWithText, text}; }
    };

    virtual ~VoiceCommandRouter() = default;

    // "wake_word" and the always-on sources map to their own cases; every other source is a key.
    [[nodiscard]] static ActivationSource activationSource(const QString &raw);
    [[nodiscard]] static QString rawValue(ActivationSource source);

    [[nodiscard]] virtual VoiceDictationCommandIntentInput intentInput(ActivationSource source,
                                                                       const QString &postTriggerHint) = 0;
    // Both run a matched command; they throw when the command fails.
    virtual QCoro::Task<RouteResult> dispatchResolvedIntent(VoiceCommandIntentResult intent, QString transcript,
                                                            QString foregroundApplicationID, ActivationSource source) = 0;
    virtual QCoro::Task<RouteResult> dispatchIfMatch(QString transcript, QString foregroundApplicationID,
                                                     ActivationSource source) = 0;

protected:
    VoiceCommandRouter() = default;
    VoiceCommandRouter(const VoiceCommandRouter &) = default;
    VoiceCommandRouter &operator=(const VoiceCommandRouter &) = default;
};

inline VoiceCommandRouter::ActivationSource VoiceCommandRouter::activationSource(const QString &raw)
{
    if (raw == QLatin1String("wake_word"))
        return ActivationSource::wakeWord;
    if (raw == QLatin1String("always_on") || raw == QLatin1String("continuous"))
        return ActivationSource::alwaysOn;
    return ActivationSource::keyboard;
}

inline QString VoiceCommandRouter::rawValue(ActivationSource source)
{
    switch (source) {
    case ActivationSource::wakeWord:
        return QStringLiteral("wake_word");
    case ActivationSource::alwaysOn:
        return QStringLiteral("always_on");
    case ActivationSource::keyboard:
        break;
    }
    return QStringLiteral("keyboard");
}
