// Decides whether a transcript is a command for a capability of the application in front and
// carries it out; repeats of a recent command are dropped without a word.
#pragma once

#include "Apps/CapabilityMatch.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <optional>

class AppProfileService;
class ChatListEnumerator;
class ChatSwitchExecutor;
class Clock;
class PerAppSettingsService;
class QueryExtractionService;

class CapabilityDispatcher final : public QObject
{
    Q_OBJECT

public:
    struct DispatchOutcome {
        // What was typed into the application; shown as "→ " followed by it.
        QString query;
        friend bool operator==(const DispatchOutcome &, const DispatchOutcome &) = default;
    };

    struct DispatchResult {
        enum class Kind { handled, silentDuplicate, noMatch };
        Kind kind = Kind::noMatch;
        // Set for `handled` only.
        std::optional<DispatchOutcome> outcome;

        [[nodiscard]] static DispatchResult handled(DispatchOutcome outcome) { return {Kind::handled, outcome}; }
        [[nodiscard]] static DispatchResult silentDuplicate() { return {Kind::silentDuplicate, std::nullopt}; }
        [[nodiscard]] static DispatchResult noMatch() { return {Kind::noMatch, std::nullopt}; }
        friend bool operator==(const DispatchResult &, const DispatchResult &) = default;
    };

    class DispatchError : public std::exception
    {
    public:
        enum class Case { emptyQueryAfterExtraction };

        explicit DispatchError(Case which) : m_case(which) { }
        [[nodiscard]] Case which() const { return m_case; }
        // The text users read, in the interface language.
        [[nodiscard]] QString errorDescription() const;
        [[nodiscard]] const char *what() const noexcept override { return "CapabilityDispatcher::DispatchError"; }

    private:
        Case m_case;
    };

    static constexpr qint64 duplicateWindowMs = 5000;
    static constexpr qsizetype visibleChatLimit = 30;
    static constexpr qsizetype sampleMessageLimit = 5;

    CapabilityDispatcher(AppProfileService &profileService, QueryExtractionService &queryExtractor,
                         ChatSwitchExecutor &chatSwitchExecutor, ChatListEnumerator &chatListEnumerator,
                         PerAppSettingsService &perAppSettings, Clock &clock, QObject *parent = nullptr);

    // Throws DispatchError, ChatSwitchExecutor::ExecutionError or ChatSwitchExecutor::Cancelled.
    QCoro::Task<DispatchResult> dispatchIfMatch(QString transcript, QString foregroundApplicationID);
    // The application has a profile with at least one capability switched on.
    [[nodiscard]] bool hasEnabledCapabilities(const QString &foregroundApplicationID) const;

    // Between 1 and 20 words and at most 200 characters.
    [[nodiscard]] static bool isClassificationCandidate(const QString &transcript);
    // Equal once punctuation and case are set aside, one containing the other, or mostly the same words.
    [[nodiscard]] static bool isLikelySameUtterance(const QString &transcript, const std::optional<QString> &previous);

private:
    [[nodiscard]] bool withinDuplicateWindow() const;
    [[nodiscard]] bool isSilentDuplicate(const QString &transcript) const;
    QCoro::Task<std::optional<CapabilityMatch>> classify(QString transcript, QString foregroundApplicationID);

    AppProfileService &m_profileService;
    QueryExtractionService &m_queryExtractor;
    ChatSwitchExecutor &m_chatSwitchExecutor;
    ChatListEnumerator &m_chatListEnumerator;
    PerAppSettingsService &m_perAppSettings;
    Clock &m_clock;
    // On the clock's monotonic scale.
    std::optional<qint64> m_lastDispatchAt;
    std::optional<QString> m_lastDispatchTranscript;
};
