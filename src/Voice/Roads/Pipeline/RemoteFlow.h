// The values one remote flow settles once and carries from the recording to delivery: the
// session facts, the polish choices, the language hints, the answer and the cleaned texts.
#pragma once

#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"
#include "Apps/Services/DictationPolishPlan.h"
#include "Networking/VoiceDictationSchema.h"
#include "TextDelivery/TargetWindow.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "Voice/Roads/Pipeline/WakeMatchOrigin.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

struct RemoteFlow {
    // The session as it was handed off; a newer session changes none of it.
    QUuid token;
    QString sessionID;
    QString sessionHost;
    // The window the session began in: the text goes there or to the clipboard.
    TargetWindow sessionWindow;
    // Empty unless the text goes to another application: per-application choices and command
    // routing then fall back to the user's defaults.
    QString contextHost;
    QString activationSource;
    QUrl audioURL;
    double durationSeconds = 0;
    bool historyOnly = false;
    bool isSandboxedTryIt = false;
    QString matchedWakeWord;
    std::optional<WakeMatchOrigin> wakeOrigin;
    std::optional<QDateTime> keywordEndedAt;
    QStringList wakeCandidates;

    PolishIntensity requestedIntensity = PolishIntensity::Tidy;
    QString toneKey;
    PolishStyleSource styleSource = PolishStyleSource::Tone;
    std::optional<QString> customPrompt;
    std::optional<QStringList> sampleMessages;
    // The target language of the application's translation setting.
    std::optional<QString> requestedLanguageHint;
    // One "voice_dictation" request transcribes and polishes.
    bool fastPath = false;
    QString voiceProfile;
    std::optional<QStringList> languageCandidates;
    // The one candidate, when there is exactly one.
    std::optional<QString> languageHint;
    // The gained copy when there is one, else the recording.
    QUrl uploadFile;
    std::optional<QUrl> normalizedCopy;
    qint64 transcribeMs = 0;

    // The answer.
    QString rawTranscript;
    std::optional<QString> detectedLanguage;
    // The combined request's own fields; absent on the plain road.
    std::optional<VoiceDictationResult> combined;

    // The clean-up.
    QString cleanTranscript;
    bool serverPolishSetAside = false;
    QString textToPolish;
    std::optional<QString> sessionLanguage;
    std::optional<DictationTextPreprocessor::Prepared> snippetPreparation;
    DictationPolishPlan plan;

    [[nodiscard]] qint64 durationMs() const { return qint64(durationSeconds * 1000.0); }
    [[nodiscard]] bool isWakeWordSession() const { return activationSource == QLatin1String("wake_word"); }
    // The session's facts as delivery and the history take them, with the texts it has so far.
    [[nodiscard]] FinalizedDictation finalized(const QString &transcript, const QString &polished) const
    {
        FinalizedDictation dictation;
        dictation.transcript = transcript;
        dictation.polished = polished;
        dictation.tone = toneKey;
        dictation.language = detectedLanguage;
        dictation.host = sessionHost;
        dictation.window = sessionWindow;
        dictation.durationSeconds = durationSeconds;
        dictation.sessionToken = token;
        dictation.activationSource = activationSource;
        dictation.isSandboxedTryIt = isSandboxedTryIt;
        return dictation;
    }
};
