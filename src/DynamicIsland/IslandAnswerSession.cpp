/*
 * Holds one answer's state from seeding to reset: the steps its text went through, the cursor
 * among them and the variants that can be reused. seedIfNeeded() fills it from the application
 * state and the per-app settings; append(), goBack() and goForward() then move the cursor, while
 * cacheVariant() and cachedVariant() share one map keyed by cacheKey(). Tones load separately, in
 * a coroutine that may end after the seeding. changed() reports the answer's state and
 * tonesChanged() the tones.
 */
#include "DynamicIsland/IslandAnswerSession.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "TextDelivery/FocusedAppService.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
bool hasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// The tones with the names and captions they are shown under in the interface language now.
QList<LocalizedTone> labelled(const QList<UnifiedTone> &loaded)
{
    QList<LocalizedTone> mapped;
    for (const UnifiedTone &loadedTone : loaded) {
        const UnifiedTone tone = TonePresetLocalization::shown(loadedTone);
        LocalizedTone item;
        item.key = tone.key;
        item.display = tone.displayName;
        item.description = tone.caption;
        mapped.append(item);
    }
    return mapped;
}

// Loads the tones and hands them to the session while it still exists.
QCoro::Task<> loadTones(QPointer<IslandAnswerSession> session, IslandAnswerSession::ToneSource tones, QString locale,
                        std::function<void(IslandAnswerSession &, QList<UnifiedTone>)> publish)
{
    // The source is held by value in this coroutine's frame, so what it captured lives until the
    // wait is over.
    QCoro::Task<QList<UnifiedTone>> pending = tones(locale);
    QList<UnifiedTone> loaded = co_await std::move(pending);
    if (!session)
        co_return;
    publish(*session, std::move(loaded));
}
}

IslandAnswerSession::IslandAnswerSession(AppState &appState, FocusedAppService &focusedApp,
                                         PerAppSettingsService &perApp, ToneSource tones, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_focusedApp(focusedApp)
    , m_perApp(perApp)
    , m_toneSource(std::move(tones))
{
}

QString IslandAnswerSession::cacheKey(PolishStyleSource source, const QString &tone,
                                      const std::optional<QString> &language)
{
    // Spaces and tabs around the language are dropped, so " en " and "en" share an entry, as do a
    // missing and a blank language. Tone "formal" with " en " gives a key ending in "formal|en".
    QString trimmed = language.value_or(QString());
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    return PolishStyleSources::rawValue(source) + u":"_s + tone + u"|"_s + trimmed;
}

bool IslandAnswerSession::canGoBack() const
{
    return m_cursor >= 1 && m_cursor - 1 < m_history.size();
}

bool IslandAnswerSession::canGoForward() const
{
    return m_cursor >= 0 && m_cursor < m_history.size() - 1;
}

bool IslandAnswerSession::hasSamples() const
{
    // Samples made up of nothing but whitespace count as none.
    return std::any_of(m_sampleMessages.cbegin(), m_sampleMessages.cend(), hasText);
}

bool IslandAnswerSession::hasCustomPrompt() const
{
    return hasText(m_customPrompt);
}

void IslandAnswerSession::seedIfNeeded(const QString &transcript, const QString &polished)
{
    // The transcript alone identifies the session: a different polished text for the same
    // transcript keeps the history as it is, until forgetSeed() clears the mark. An unset mark
    // differs even from an empty transcript.
    if (m_seededTranscript == transcript)
        return;
    const std::optional<QString> frontmost = m_focusedApp.hostApplicationID();
    // A host is remembered just for an answer that was pasted into a field; in the other cases the
    // settings below still come from the frontmost application.
    m_pastedHostBundleID = m_appState.lastDeliveryStatus() == AppState::DeliveryStatus::pastedIntoField ? frontmost
                                                                                                        : std::nullopt;
    loadTonesForCurrentLocale();
    const QString host = m_pastedHostBundleID.value_or(frontmost.value_or(QString()));
    const PerAppSettings effective = m_perApp.effectivePolishSettings(host);
    m_customPrompt = effective.customPrompt;
    m_sampleMessages = effective.sampleMessages;
    m_chipStyleSource = effective.polishStyleSource.value_or(PolishStyleSource::Tone);
    m_chipToneKey = m_appState.lastPolishToneKey();

    QMap<QString, QString> cache;
    QList<PolishStep> history;
    const std::optional<QString> language = m_appState.lastDetectedLanguage();
    if (!transcript.isEmpty()) {
        cache.insert(cacheKey(PolishStyleSource::Tone, QLatin1StringView(rawToneKey), language), transcript);
        history.append({PolishStyleSource::Tone, QLatin1StringView(rawToneKey), transcript});
    }
    // A tone key belongs to the tone source; for the others it stays empty, both in the cache key
    // and in the step.
    const QString resultTone = m_chipStyleSource == PolishStyleSource::Tone
        ? m_appState.lastPolishToneKey().value_or(QString())
        : QString();
    if (!polished.isEmpty()) {
        cache.insert(cacheKey(m_chipStyleSource, resultTone, language), polished);
        // A polish that left the transcript unchanged adds no second step: the history then has
        // one entry and the cursor is 0. With both texts empty the cursor ends at -1.
        if (history.isEmpty() || history.last().text != polished)
            history.append({m_chipStyleSource, resultTone, polished});
    }
    m_variants = cache;
    m_history = history;
    m_cursor = int(history.size()) - 1;
    m_seededTranscript = transcript;
    // Sent last, so a slot reads a complete session, and one that seeds again with the same
    // transcript returns at once.
    Q_EMIT changed();
}

void IslandAnswerSession::forgetSeed()
{
    m_seededTranscript.reset();
    m_pastedHostBundleID.reset();
}

bool IslandAnswerSession::append(const PolishStep &step)
{
    // A new step after going back discards the steps ahead: with four steps and the cursor at 1,
    // two remain before the new one is added.
    if (m_cursor >= 0 && m_cursor < m_history.size() - 1)
        m_history.resize(m_cursor + 1);
    if (!m_history.isEmpty() && m_history.last() == step)
        return false;
    m_history.append(step);
    // The first step (the raw transcript) stays; the oldest of the others make room.
    if (m_history.size() > historyLimit)
        m_history.remove(1, m_history.size() - historyLimit);
    m_cursor = int(m_history.size()) - 1;
    Q_EMIT changed();
    return true;
}

std::optional<QString> IslandAnswerSession::cachedVariant(PolishStyleSource source, const QString &toneKey,
                                                          const std::optional<QString> &language) const
{
    const auto cached = m_variants.constFind(cacheKey(source, toneKey, language));
    // A missing entry gives nullopt, which keeps it apart from a variant cached as empty text.
    if (cached == m_variants.cend())
        return std::nullopt;
    return *cached;
}

void IslandAnswerSession::cacheVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                                       const std::optional<QString> &language)
{
    m_variants.insert(cacheKey(source, toneKey, language), text);
    Q_EMIT changed();
}

void IslandAnswerSession::clearVariants()
{
    m_variants.clear();
    Q_EMIT changed();
}

std::optional<PolishStep> IslandAnswerSession::goBack()
{
    if (!canGoBack())
        return std::nullopt;
    --m_cursor;
    // Copied before the signal goes out, so a slot that changes the history cannot alter the step
    // returned.
    const PolishStep step = m_history.at(m_cursor);
    applyChipHighlight(step);
    return step;
}

std::optional<PolishStep> IslandAnswerSession::goForward()
{
    if (!canGoForward())
        return std::nullopt;
    ++m_cursor;
    const PolishStep step = m_history.at(m_cursor);
    applyChipHighlight(step);
    return step;
}

void IslandAnswerSession::applyChipHighlight(const PolishStep &step)
{
    m_chipStyleSource = step.styleSource;
    // A step without a tone key, or from another source, leaves no tone chip highlighted.
    m_chipToneKey = step.styleSource == PolishStyleSource::Tone && !step.toneKey.isEmpty()
        ? std::optional<QString>(step.toneKey)
        : std::nullopt;
    Q_EMIT changed();
}

void IslandAnswerSession::loadTonesForCurrentLocale()
{
    // An empty result leaves the list empty, so the next call asks the source again.
    if (!m_tones.isEmpty() || !m_toneSource)
        return;
    // The names follow the system's locale, not the interface language.
    loadTones(QPointer<IslandAnswerSession>(this), m_toneSource, QLocale::system().name(),
              [](IslandAnswerSession &session, QList<UnifiedTone> tones) {
                  session.m_loadedTones = std::move(tones);
                  session.m_tones = labelled(session.m_loadedTones);
                  Q_EMIT session.tonesChanged();
              });
}

void IslandAnswerSession::relabelTones()
{
    // Before the tones have arrived there is nothing to relabel; they get their labels on arrival,
    // in the language of that moment.
    if (m_loadedTones.isEmpty())
        return;
    m_tones = labelled(m_loadedTones);
    Q_EMIT tonesChanged();
}

void IslandAnswerSession::reset()
{
    m_variants.clear();
    m_history.clear();
    // At -1 both canGoBack() and canGoForward() are false.
    m_cursor = -1;
    m_customPrompt.clear();
    m_sampleMessages.clear();
    m_chipStyleSource = PolishStyleSource::Tone;
    m_chipToneKey.reset();
    Q_EMIT changed();
    forgetSeed();
}
