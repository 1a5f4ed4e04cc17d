// The voice samples a new user records while trying dictation during onboarding, and the latest
// try-it result a hands-on step waits for: copies of sandboxed recordings in a private folder of
// the runtime folder, turned into the owner's first voiceprint by a commit. GUI thread only.
#pragma once

#include "Voice/Roads/Pipeline/OnboardingSampleSink.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class AnalyticsSink;
class EventLog;
class SettingsStore;
class VoiceprintEnrolment;

class OnboardingVoiceprintSampleStore final : public QObject, public OnboardingSampleSink
{
    Q_OBJECT
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY samplesChanged)
    Q_PROPERTY(QString lastCommitError READ lastCommitErrorText NOTIFY lastCommitErrorChanged)
    Q_PROPERTY(bool isCommitting READ isCommitting NOTIFY isCommittingChanged)
    Q_PROPERTY(int effectiveMinimumSamples READ effectiveMinimumSamples NOTIFY permissionSkipsChanged)

public:
    struct CapturedResult {
        QUuid id;
        QString transcript;
        QString polished;
        QString activationSource;
        // The voice sample kept from the same session; empty when none was kept.
        QString samplePath;

        // The polished text when it holds more than white space, else the transcript; trimmed.
        [[nodiscard]] QString preferredText() const;
        friend bool operator==(const CapturedResult &, const CapturedResult &) = default;
    };

    struct Peers {
        SettingsStore &settings;
        VoiceprintEnrolment &enrolment;
        AnalyticsSink &analytics;
        EventLog &eventLog;
        // The signed-in user's id, none when nobody is signed in.
        std::function<std::optional<QString>()> currentUserId;
    };

    static constexpr char folderName[] = "NolvarOnboardingVoiceprint";
    // A recording shorter than this says too little of a voice to be a sample.
    static constexpr double minimumSampleSeconds = 1.0;
    // A commit never asks for more samples than this, whatever its caller passes.
    static constexpr int commitCeiling = 3;

    explicit OnboardingVoiceprintSampleStore(Peers peers, QObject *parent = nullptr);

    // The sample folder inside the private runtime folder; empty when it cannot be made safe.
    [[nodiscard]] static QString folder();

    [[nodiscard]] const QStringList &samples() const { return m_samples; }
    [[nodiscard]] int sampleCount() const { return int(m_samples.size()); }
    [[nodiscard]] const std::optional<CapturedResult> &lastResult() const { return m_lastResult; }
    [[nodiscard]] const std::optional<QString> &lastCommitError() const { return m_lastCommitError; }
    [[nodiscard]] QString lastCommitErrorText() const { return m_lastCommitError.value_or(QString()); }
    [[nodiscard]] bool isCommitting() const { return m_isCommitting; }
    [[nodiscard]] const QSet<QString> &permissionSkippedLessonIDs() const { return m_permissionSkippedLessonIDs; }
    // 5, 4, 3, 3… for 0, 1, 2, 3… lessons skipped for a missing permission.
    [[nodiscard]] int effectiveMinimumSamples() const;
    [[nodiscard]] bool acceptsSandboxCaptures() const { return m_acceptsSandboxCaptures; }

    // Switching off also drops a result no step has taken.
    Q_INVOKABLE void setSandboxCaptureEnabled(bool enabled);
    // OnboardingSampleSink: taken only while captures are on and onboarding is unfinished.
    void capture(const SandboxRecording &recording) override;
    void captureResult(const QString &transcript, const QString &polished, const QString &activationSource) override;
    // Drops the last result only when it is that one: a newer result survives.
    void consume(const QUuid &resultID);
    // Like consume(), and also deletes the voice sample of that result's session: a step that
    // heard nothing, or a session the step did not start, leaves no sample behind.
    void reject(const QUuid &resultID);
    Q_INVOKABLE void notePermissionSkippedLesson(const QString &lessonID);
    Q_INVOKABLE void clearPermissionSkip(const QString &lessonID);
    // Empties the store and removes its files; a running commit goes on.
    Q_INVOKABLE void reset();
    // Makes the owner's voiceprint of the samples held now, once at least min(minimumSamples, 3)
    // are there; false with `lastCommitError` set (or unchanged while another commit runs).
    // Samples captured while it runs stay for the next commit.
    QCoro::Task<bool> commitIfReady(QString source, int minimumSamples);

Q_SIGNALS:
    void samplesChanged();
    void lastResultChanged();
    void lastCommitErrorChanged();
    void isCommittingChanged();
    void permissionSkipsChanged();

private:
    [[nodiscard]] bool onboardingCompleted() const;
    void setLastCommitError(const std::optional<QString> &error);
    void setCommitting(bool committing);
    void setLastResult(const std::optional<CapturedResult> &result);
    void refuseCapture(const SandboxRecording &recording, const QString &reason);

    Peers m_peers;
    QStringList m_samples;
    std::optional<CapturedResult> m_lastResult;
    // The sample kept from the session whose result has not arrived yet, with its source.
    QString m_sessionSample;
    QString m_sessionSampleSource;
    std::optional<QString> m_lastCommitError;
    bool m_isCommitting = false;
    QSet<QString> m_permissionSkippedLessonIDs;
    bool m_acceptsSandboxCaptures = false;
};
