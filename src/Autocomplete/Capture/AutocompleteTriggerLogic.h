// Decides when a pause in typing asks for a suggestion: each typed character restarts a debounce
// wait, and a context that is too short or reads as the end of a thought asks for nothing.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QString>

#include <functional>

class AutocompleteTriggerLogic : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMinDebounceMs = 50;

    // Both providers are asked afresh at every scheduling.
    AutocompleteTriggerLogic(std::function<qint64()> debounceMsProvider, std::function<qint64()> minContextCharsProvider,
                             Clock &clock, QObject *parent = nullptr);
    ~AutocompleteTriggerLogic() override;

    void onCharacterTyped(const QString &currentContext);
    // Stores the context and cancels the wait; suggestions wait for the next typed character.
    void onBackspace(const QString &currentContext);
    void onAppFocusChanged() { reset(); }
    void onUserDismissedDropdown() { reset(); }
    // Cancels the wait; the context stays.
    void onTriggerDispatched() { cancelPending(); }
    void reset();

    [[nodiscard]] bool isPending() const { return m_pendingTimer != 0; }
    [[nodiscard]] const QString &latestContextSnapshot() const { return m_latestContextSnapshot; }

    // Ends in ".", "?", "!" or "…" once blanks are trimmed.
    [[nodiscard]] static bool isLikelyEndOfThought(const QString &context);

Q_SIGNALS:
    // The context a suggestion should be requested for.
    void shouldTrigger(const QString &context);

private:
    void scheduleDebouncedTrigger();
    void cancelPending();

    std::function<qint64()> m_debounceMs;
    std::function<qint64()> m_minContextChars;
    Clock &m_clock;
    Clock::TimerId m_pendingTimer = 0;
    QString m_latestContextSnapshot;
};
