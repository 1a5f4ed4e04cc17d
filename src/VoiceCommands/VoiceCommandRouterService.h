// The voice-command router: decides whether a finished transcript is a command addressed to the
// assistant and runs it. Tried in order: a repeat of the last command (dropped), the built-in
// table, the user's commands, the device's language model, the backend's classifier, and the
// capabilities of the application in front. Main thread only.
#pragma once

#include "Voice/Roads/Pipeline/VoiceCommandRouter.h"
#include "VoiceCommands/BuiltInCommand.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AIService;
class CapabilityDispatcher;
class Clock;
class DictationRecordWriter;
class EventLog;
class LanguageModel;
class LanguageModelSession;
class SettingsStore;
class VoiceCommandExecutor;
class VoiceCommandStore;

class VoiceCommandRouterService final : public QObject, public VoiceCommandRouter
{
    Q_OBJECT

public:
    struct Dependencies {
        VoiceCommandStore &store;
        VoiceCommandExecutor &executor;
        AIService &aiService;
        CapabilityDispatcher &capabilityDispatcher;
        LanguageModel &languageModel;
        DictationRecordWriter &records;
        SettingsStore &settings;
        // The wake phrases in force, asked at each dispatch.
        std::function<QStringList()> currentWakeWords;
    };

    static constexpr double minimumConfidence = 0.65;
    // A command utterance repeated within this time is dropped.
    static constexpr qint64 duplicateWindowMs = 5000;
    static constexpr qsizetype backendListLimit = 120;
    static constexpr qsizetype onDeviceListLimit = 80;
    static constexpr qsizetype invocationNameLimit = 80;

    VoiceCommandRouterService(Dependencies dependencies, Clock &clock, EventLog &eventLog, QObject *parent = nullptr);
    ~VoiceCommandRouterService() override;

    [[nodiscard]] VoiceDictationCommandIntentInput intentInput(ActivationSource source,
                                                               const QString &postTriggerHint) override;
    // Throws VoiceCommandFailure, or the capability dispatcher's errors, when a command fails.
    QCoro::Task<RouteResult> dispatchResolvedIntent(VoiceCommandIntentResult intent, QString transcript,
                                                    QString foregroundApplicationID, ActivationSource source) override;
    QCoro::Task<RouteResult> dispatchIfMatch(QString transcript, QString foregroundApplicationID,
                                             ActivationSource source) override;

    // Both normalised equal, or at least two thirds of the smaller word set shared (two words or more).
    [[nodiscard]] static bool isLikelySameUtterance(const QString &transcript, const std::optional<QString> &previous);
    // The source as log payloads name it: "keyboard", "wakeWord", "alwaysOn".
    [[nodiscard]] static QString logName(ActivationSource source);

private:
    [[nodiscard]] bool shouldSilentlyDedupe(const QString &trimmed) const;
    void stampDispatch(const QString &trimmed);
    QCoro::Task<> execute(BuiltInCommand command, std::optional<QString> argument);
    [[nodiscard]] static QString summary(const BuiltInCommand &command, const std::optional<QString> &argument);
    // Writes the dispatched log entry and the history record of a command that ran.
    void recordHandled(const QString &summary, const QString &trimmed, const QString &foregroundApplicationID,
                       ActivationSource source);
    QCoro::Task<RouteResult> runBuiltIn(BuiltInCommand command, std::optional<QString> argument, QString trimmed,
                                        QString foregroundApplicationID, ActivationSource source);
    QCoro::Task<RouteResult> runUserCommand(QList<VoiceKeyStep> sequence, QString title, QString trimmed,
                                            QString foregroundApplicationID, ActivationSource source);

    [[nodiscard]] QList<VoiceCommandIntentCandidate> commandIntentCandidates() const;
    [[nodiscard]] QStringList invocationNames() const;
    QCoro::Task<std::optional<VoiceCommandIntentResult>> classifyOnDevice(QString body);
    QCoro::Task<std::optional<VoiceCommandIntentResult>> classifyWithBackend(QString trimmed, QString body,
                                                                             ActivationSource source);
    void logIntentRejected(const VoiceCommandIntentResult &intent, const QString &transcript, const QString &reason,
                           const std::optional<QString> &argument = std::nullopt);
    void logNoMatch(const QString &trimmed, const QString &body, const QStringList &bodies,
                    const QString &foregroundApplicationID, ActivationSource source);

    Dependencies m_deps;
    Clock &m_clock;
    EventLog &m_eventLog;
    // On the clock's monotonic scale; written before the command runs, so a failure still counts.
    std::optional<qint64> m_lastDispatchAt;
    std::optional<QString> m_lastDispatchTranscript;
    // Made by the first on-device classification and kept for every later one.
    std::unique_ptr<LanguageModelSession> m_cachedSession;
};
