#include "Autocomplete/Capture/AutocompleteTriggerLogic.h"

#include "Core/GraphemeText.h"

using namespace Qt::StringLiterals;

AutocompleteTriggerLogic::AutocompleteTriggerLogic(std::function<qint64()> debounceMsProvider,
                                                   std::function<qint64()> minContextCharsProvider, Clock &clock,
                                                   QObject *parent)
    : QObject(parent)
    , m_debounceMs(std::move(debounceMsProvider))
    , m_minContextChars(std::move(minContextCharsProvider))
    , m_clock(clock)
{
}

AutocompleteTriggerLogic::~AutocompleteTriggerLogic()
{
    cancelPending();
}

void AutocompleteTriggerLogic::onCharacterTyped(const QString &currentContext)
{
    m_latestContextSnapshot = currentContext;
    scheduleDebouncedTrigger();
}

void AutocompleteTriggerLogic::onBackspace(const QString &currentContext)
{
    m_latestContextSnapshot = currentContext;
    cancelPending();
}

void AutocompleteTriggerLogic::reset()
{
    cancelPending();
    m_latestContextSnapshot.clear();
}

bool AutocompleteTriggerLogic::isLikelyEndOfThought(const QString &context)
{
    const QString trimmed = context.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QChar last = trimmed.back();
    return last == u'.' || last == u'?' || last == u'!' || last == u'\u2026';
}

void AutocompleteTriggerLogic::scheduleDebouncedTrigger()
{
    cancelPending();
    if (GraphemeText::count(m_latestContextSnapshot) < m_minContextChars())
        return;
    if (isLikelyEndOfThought(m_latestContextSnapshot))
        return;
    const qint64 debounceMs = qMax(m_debounceMs(), kMinDebounceMs);
    // The context of the last typed character goes out, whatever is typed meanwhile: a later
    // character cancels this wait anyway.
    const QString snapshot = m_latestContextSnapshot;
    m_pendingTimer = m_clock.schedule(debounceMs, this, [this, snapshot] {
        m_pendingTimer = 0;
        Q_EMIT shouldTrigger(snapshot);
    });
}

void AutocompleteTriggerLogic::cancelPending()
{
    if (m_pendingTimer != 0)
        m_clock.cancel(std::exchange(m_pendingTimer, 0));
}
