/*
 * Turns a transcript into at most one chat switch. A likely repeat is dropped first; then the
 * trigger phrases are tried, and the model's classification is asked for only when none matches. A
 * match that passes the time window is recorded, a query is made from its payload, the visible
 * chats and sample messages, and the executor types it. The recorded time and transcript are the
 * state behind both duplicate checks: the early one compares words as well as time, the later one
 * time alone. The services are held by reference and must outlive the dispatcher.
 */
#include "Apps/Capabilities/CapabilityDispatcher.h"

#include "Apps/Capabilities/ChatListEnumerator.h"
#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Apps/Capabilities/QueryExtractionService.h"
#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/Clock.h"
#include "Core/GraphemeText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype candidateMaxWords = 20;
constexpr qsizetype candidateMaxCharacters = 200;
constexpr qsizetype containmentMinCharacters = 8;
constexpr double sharedWordRatio = 0.67;

// Lower-case words of letters, marks and digits, joined by single spaces.
QString comparable(const QString &text)
{
    // Marks are kept with the letters, so a decomposed accent does not split a word. "Open chat:
    // AI-safety!" becomes "open chat ai safety", and text made of punctuation alone becomes empty.
    static const QRegularExpression separators(u"[^\\p{L}\\p{M}\\p{N}]+"_s);
    return text.toLower().split(separators, Qt::SkipEmptyParts).join(u' ');
}
}

QString CapabilityDispatcher::DispatchError::errorDescription() const
{
    switch (m_case) {
    case Case::emptyQueryAfterExtraction:
        return QCoreApplication::translate("CapabilityDispatcher",
                                           "Couldn’t pull a search query out of the voice command.");
    }
    return {};
}

CapabilityDispatcher::CapabilityDispatcher(AppProfileService &profileService, QueryExtractionService &queryExtractor,
                                           ChatSwitchExecutor &chatSwitchExecutor,
                                           ChatListEnumerator &chatListEnumerator,
                                           PerAppSettingsService &perAppSettings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_profileService(profileService)
    , m_queryExtractor(queryExtractor)
    , m_chatSwitchExecutor(chatSwitchExecutor)
    , m_chatListEnumerator(chatListEnumerator)
    , m_perAppSettings(perAppSettings)
    , m_clock(clock)
{
}

bool CapabilityDispatcher::hasEnabledCapabilities(const QString &foregroundApplicationID) const
{
    return m_profileService.profile(foregroundApplicationID).has_value()
        && !m_profileService.enabledKinds(foregroundApplicationID).isEmpty();
}

bool CapabilityDispatcher::isClassificationCandidate(const QString &transcript)
{
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    // Empty parts are skipped, so a blank transcript counts zero words and is refused by the lower
    // bound.
    const qsizetype words = transcript.split(whiteSpace, Qt::SkipEmptyParts).size();
    return words >= 1 && words <= candidateMaxWords && GraphemeText::count(transcript) <= candidateMaxCharacters;
}

bool CapabilityDispatcher::isLikelySameUtterance(const QString &transcript, const std::optional<QString> &previous)
{
    if (!previous)
        return false;
    const QString now = comparable(transcript);
    const QString before = comparable(*previous);
    // An empty string is contained in every other, so text without letters or digits has to be
    // ruled out before the comparisons below.
    if (now.isEmpty() || before.isEmpty())
        return false;
    if (now == before)
        return true;
    // The shorter text must have 8 UTF-16 units before containment counts, or a brief word such as
    // "open" would match any longer command that includes it. "find rust" has 9 and so matches
    // "find rust notes".
    const QString &shorter = now.size() <= before.size() ? now : before;
    if (shorter.size() >= containmentMinCharacters && (now.contains(before) || before.contains(now)))
        return true;
    const QStringList nowList = now.split(u' ');
    const QStringList beforeList = before.split(u' ');
    const QSet<QString> nowWords(nowList.cbegin(), nowList.cend());
    const QSet<QString> beforeWords(beforeList.cbegin(), beforeList.cend());
    // Measured against the smaller set of distinct words, so extra words in one transcript do not
    // lower the score. "open rust chat now" and "please open chat rust now" share 4 words, and 4 /
    // 4 = 1.0 passes although the order differs.
    const qsizetype smaller = std::min(nowWords.size(), beforeWords.size());
    // With a single word on one side, one shared word would already score 1.0.
    if (smaller < 2)
        return false;
    // QSet::intersect changes the set it is called on, hence the temporary copy.
    const qsizetype shared = QSet<QString>(nowWords).intersect(beforeWords).size();
    return double(shared) / double(smaller) >= sharedWordRatio;
}

bool CapabilityDispatcher::withinDuplicateWindow() const
{
    // False until a first dispatch has been recorded. The bound is exclusive: 4999 ms after the
    // last dispatch is inside the window, 5000 ms is outside.
    return m_lastDispatchAt && m_clock.monotonicMs() - *m_lastDispatchAt < duplicateWindowMs;
}

bool CapabilityDispatcher::isSilentDuplicate(const QString &transcript) const
{
    return withinDuplicateWindow() && isClassificationCandidate(transcript)
        && isLikelySameUtterance(transcript, m_lastDispatchTranscript);
}

// Asks the model for a kind and topic, then ties the answer back to a capability of the profile.
// The strings are taken by value because the coroutine suspends, and a reference could outlive the
// caller's string.
QCoro::Task<std::optional<CapabilityMatch>> CapabilityDispatcher::classify(QString transcript,
                                                                           QString foregroundApplicationID)
{
    // Long dictation stops here, before the model is asked.
    if (!isClassificationCandidate(transcript))
        co_return std::nullopt;
    const auto profile = m_profileService.profile(foregroundApplicationID);
    const QSet<CapabilityKind> enabled = m_profileService.enabledKinds(foregroundApplicationID);
    if (!profile || enabled.isEmpty())
        co_return std::nullopt;
    const auto classification = co_await m_queryExtractor.classifyCapability(transcript, profile->displayName, enabled);
    // The answer is held against the enabled set again, so a kind the user has switched off is not
    // acted on even if the model names it.
    if (!classification || !enabled.contains(classification->kind))
        co_return std::nullopt;
    // With several capabilities of one kind, the first in the profile wins.
    for (const Capability &capability : profile->capabilities) {
        if (capability.kind == classification->kind)
            co_return CapabilityMatch{capability, classification->payload};
    }
    co_return std::nullopt;
}

QCoro::Task<CapabilityDispatcher::DispatchResult> CapabilityDispatcher::dispatchIfMatch(QString transcript,
                                                                                        QString foregroundApplicationID)
{
    // Tested before matching, so a repeat within the window costs no model call.
    if (isSilentDuplicate(transcript))
        co_return DispatchResult::silentDuplicate();

    const QStringList customTriggers = m_perAppSettings.settings(foregroundApplicationID).customChatSwitchTriggers();
    std::optional<CapabilityMatch> match = m_profileService.match(transcript, foregroundApplicationID, customTriggers);
    if (!match) {
        // Other work can run during this wait, including a second dispatch that records itself,
        // which is why the time window is tested again after it.
        const std::optional<CapabilityMatch> classified = co_await classify(transcript, foregroundApplicationID);
        match = classified;
    }
    if (!match)
        co_return DispatchResult::noMatch();

    // A second command inside the window is dropped whatever it says.
    if (withinDuplicateWindow())
        co_return DispatchResult::silentDuplicate();
    // Counted before anything runs, so a dispatch that fails later still holds off a quick retry.
    m_lastDispatchAt = m_clock.monotonicMs();
    // Must be set together with the time, since isSilentDuplicate compares the next transcript
    // with this one while the window is open.
    m_lastDispatchTranscript = transcript;

    // On the main thread: libatspi's connection is not safe to share with another thread, and the
    // walk is bounded by its title and depth limits.
    const QStringList visibleChats = m_chatListEnumerator.enumerate(foregroundApplicationID, visibleChatLimit);
    const QStringList samples = m_perAppSettings.settings(foregroundApplicationID).sampleMessages;
    // QList::first needs a count no larger than the list, hence the minimum: 3 samples give 3, and
    // 8 give 5.
    const QStringList recent = samples.first(std::min(samples.size(), sampleMessageLimit));

    // What followed the trigger phrase, not the whole transcript: without the language model the
    // extraction only strips leading articles, and would type the trigger phrase into the search.
    const QString spokenTarget = match->payload;
    const QString query = co_await m_queryExtractor.extractContextual(spokenTarget, visibleChats, recent);
    if (query.isEmpty())
        throw DispatchError(DispatchError::Case::emptyQueryAfterExtraction);

    // Null when the capability holds another kind of recipe, in which case no keys are sent. The
    // pointer refers into `match`, which lives in the coroutine's frame.
    const auto *recipe = std::get_if<ChatSwitchRecipe>(&match->capability.recipe);
    if (recipe != nullptr) {
        const KeyboardShortcut shortcut = recipe->openShortcut;
        co_await m_chatSwitchExecutor.execute(foregroundApplicationID, shortcut, query);
    }
    co_return DispatchResult::handled(DispatchOutcome{query});
}
