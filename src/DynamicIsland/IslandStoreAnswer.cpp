// The island store's answer session: seeding from a dictation result, the polish history with its
// cursor, the cache of polished variants, the chip highlight, the two-step polish editor, the tones
// offered, the default answer actions and the listen-mode pills.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "DynamicIsland/IslandText.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Routing/AlwaysListenModeResolver.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
bool hasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// Loads the tones and hands them to the store while it still exists.
QCoro::Task<> loadTones(QPointer<IslandStore> store,
                        std::function<QCoro::Task<QList<UnifiedTone>>(QString)> tones, QString locale,
                        std::function<void(IslandStore &, QList<LocalizedTone>)> publish)
{
    QCoro::Task<QList<UnifiedTone>> pending = tones(locale);
    const QList<UnifiedTone> loaded = co_await std::move(pending);
    if (!store)
        co_return;
    QList<LocalizedTone> mapped;
    for (const UnifiedTone &tone : loaded) {
        LocalizedTone item;
        item.key = tone.key;
        const bool builtin = tone.kind == UnifiedTone::Kind::builtin;
        item.display = builtin ? TonePresetLocalization::displayName(tone.key, tone.displayName) : tone.displayName;
        item.description = builtin ? TonePresetLocalization::caption(tone.key, tone.caption) : tone.caption;
        mapped.append(item);
    }
    publish(*store, mapped);
}
}

QString IslandStore::cacheKey(PolishStyleSource source, const QString &tone, const std::optional<QString> &language)
{
    QString trimmed = language.value_or(QString());
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    return PolishStyleSources::rawValue(source) + u":"_s + tone + u"|"_s + trimmed;
}

QList<AnswerAction> IslandStore::defaultAnswerActions()
{
    return {
        {u"insert"_s, u"↵ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Insert")), true},
        {u"adjust"_s, u"✦ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Adjust")), false},
        {u"copy"_s,
         islandText(QT_TRANSLATE_NOOP("IslandStore", "Ctrl+C %1"))
             .arg(islandText(QT_TRANSLATE_NOOP("IslandStore", "Copy"))),
         false},
        {u"retry"_s, u"↻ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Retry")), false},
        {u"next"_s, u"→ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Next")), false},
    };
}

bool IslandStore::canGoBackInPolishHistory() const
{
    return m_historyCursor >= 1 && m_historyCursor - 1 < m_polishHistory.size();
}

bool IslandStore::canGoForwardInPolishHistory() const
{
    return m_historyCursor >= 0 && m_historyCursor < m_polishHistory.size() - 1;
}

bool IslandStore::editingPolishHasSamples() const
{
    return std::any_of(m_editingPolishSampleMessages.cbegin(), m_editingPolishSampleMessages.cend(), hasText);
}

bool IslandStore::editingPolishHasCustomPrompt() const
{
    return hasText(m_editingPolishCustomPrompt);
}

void IslandStore::publishAnswerSession()
{
    Q_EMIT answerSessionChanged();
}

void IslandStore::seedAnswerSessionIfNeeded(const QString &transcript, const QString &polished)
{
    if (m_seededTranscriptForCurrentSession == transcript)
        return;
    AppState &app = m_inputs.appState;
    const std::optional<QString> frontmost = m_inputs.focusedApp.hostApplicationID();
    m_pastedHostBundleID = app.lastDeliveryStatus() == AppState::DeliveryStatus::pastedIntoField ? frontmost : std::nullopt;
    loadTonesForCurrentLocale();
    const QString host = m_pastedHostBundleID.value_or(frontmost.value_or(QString()));
    const PerAppSettings effective = m_inputs.perApp.effectivePolishSettings(host);
    m_editingPolishCustomPrompt = effective.customPrompt;
    m_editingPolishSampleMessages = effective.sampleMessages;
    m_lastAppliedChipStyleSource = effective.polishStyleSource.value_or(PolishStyleSource::Tone);
    m_lastAppliedChipToneKey = app.lastPolishToneKey();

    QMap<QString, QString> cache;
    QList<PolishStep> history;
    const std::optional<QString> language = app.lastDetectedLanguage();
    if (!transcript.isEmpty()) {
        cache.insert(cacheKey(PolishStyleSource::Tone, QLatin1StringView(rawToneKey), language), transcript);
        history.append({PolishStyleSource::Tone, QLatin1StringView(rawToneKey), transcript});
    }
    const QString resultTone =
        m_lastAppliedChipStyleSource == PolishStyleSource::Tone ? app.lastPolishToneKey().value_or(QString()) : QString();
    if (!polished.isEmpty()) {
        cache.insert(cacheKey(m_lastAppliedChipStyleSource, resultTone, language), polished);
        if (history.isEmpty() || history.last().text != polished)
            history.append({m_lastAppliedChipStyleSource, resultTone, polished});
    }
    m_toneVariantCache = cache;
    m_polishHistory = history;
    m_historyCursor = int(history.size()) - 1;
    m_seededTranscriptForCurrentSession = transcript;
    publishAnswerSession();
}

void IslandStore::appendPolishStep(const PolishStep &step)
{
    if (m_historyCursor >= 0 && m_historyCursor < m_polishHistory.size() - 1)
        m_polishHistory.resize(m_historyCursor + 1);
    if (!m_polishHistory.isEmpty() && m_polishHistory.last() == step)
        return;
    m_polishHistory.append(step);
    // The first step (the raw transcript) stays; the oldest of the others make room.
    if (m_polishHistory.size() > polishHistoryLimit)
        m_polishHistory.remove(1, m_polishHistory.size() - polishHistoryLimit);
    m_historyCursor = int(m_polishHistory.size()) - 1;
    publishAnswerSession();
    applySatellites(m_state);
}

std::optional<QString> IslandStore::cachedStyleVariant(PolishStyleSource source, const QString &toneKey,
                                                       const std::optional<QString> &language) const
{
    const auto cached = m_toneVariantCache.constFind(cacheKey(source, toneKey, language));
    if (cached == m_toneVariantCache.cend())
        return std::nullopt;
    return *cached;
}

void IslandStore::cacheStyleVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                                    const std::optional<QString> &language)
{
    m_toneVariantCache.insert(cacheKey(source, toneKey, language), text);
    publishAnswerSession();
}

void IslandStore::clearToneVariantCache()
{
    m_toneVariantCache.clear();
    publishAnswerSession();
}

std::optional<PolishStep> IslandStore::goBackInPolishHistory()
{
    if (!canGoBackInPolishHistory())
        return std::nullopt;
    --m_historyCursor;
    const PolishStep step = m_polishHistory.at(m_historyCursor);
    applyChipHighlight(step);
    applySatellites(m_state);
    return step;
}

std::optional<PolishStep> IslandStore::goForwardInPolishHistory()
{
    if (!canGoForwardInPolishHistory())
        return std::nullopt;
    ++m_historyCursor;
    const PolishStep step = m_polishHistory.at(m_historyCursor);
    applyChipHighlight(step);
    applySatellites(m_state);
    return step;
}

void IslandStore::applyChipHighlight(const PolishStep &step)
{
    m_lastAppliedChipStyleSource = step.styleSource;
    m_lastAppliedChipToneKey = step.styleSource == PolishStyleSource::Tone && !step.toneKey.isEmpty()
                                   ? std::optional<QString>(step.toneKey)
                                   : std::nullopt;
    publishAnswerSession();
}

// ---- Polish editor

void IslandStore::setEditingPolishDraft(const std::optional<PolishEditDraft> &draft)
{
    if (m_editingPolishDraft == draft)
        return;
    m_editingPolishDraft = draft;
    Q_EMIT editingPolishDraftChanged();
    recomputeState(false);
}

void IslandStore::beginPolishEditing(const QString &polished, const QString &rawTranscript,
                                     const QString &hostBundleID, PolishIntensity currentIntensity,
                                     const QString &currentToneKey)
{
    const PerAppSettings effective = m_inputs.perApp.effectivePolishSettings(hostBundleID);
    PolishEditDraft draft;
    draft.step = PolishEditStep::intensity;
    draft.intensity = currentIntensity;
    draft.polishStyleSource = m_lastAppliedChipStyleSource;
    draft.toneKey = currentToneKey;
    draft.customPrompt = effective.customPrompt;
    draft.sampleMessages = effective.sampleMessages;
    draft.originalPolished = polished;
    draft.rawTranscript = rawTranscript;
    draft.hostBundleID = hostBundleID;
    setEditingPolishDraft(draft);
    loadTonesForCurrentLocale();
}

void IslandStore::setEditingPolishIntensity(PolishIntensity intensity)
{
    if (!m_editingPolishDraft)
        return;
    PolishEditDraft draft = *m_editingPolishDraft;
    draft.intensity = intensity;
    setEditingPolishDraft(draft);
}

void IslandStore::setEditingPolishToneKey(const QString &toneKey)
{
    if (!m_editingPolishDraft)
        return;
    PolishEditDraft draft = *m_editingPolishDraft;
    draft.toneKey = toneKey;
    draft.polishStyleSource = PolishStyleSource::Tone;
    setEditingPolishDraft(draft);
}

void IslandStore::setEditingPolishStyleSource(PolishStyleSource source)
{
    if (!m_editingPolishDraft)
        return;
    PolishEditDraft draft = *m_editingPolishDraft;
    switch (source) {
    case PolishStyleSource::Tone:
        draft.polishStyleSource = PolishStyleSource::Tone;
        break;
    case PolishStyleSource::Samples:
        if (draft.sampleMessages.isEmpty())
            return;
        draft.polishStyleSource = PolishStyleSource::Samples;
        draft.toneKey.clear();
        break;
    case PolishStyleSource::CustomPrompt:
        if (!hasText(draft.customPrompt))
            return;
        draft.polishStyleSource = PolishStyleSource::CustomPrompt;
        draft.toneKey.clear();
        break;
    }
    setEditingPolishDraft(draft);
}

void IslandStore::advancePolishEditingStep()
{
    if (!m_editingPolishDraft)
        return;
    PolishEditDraft draft = *m_editingPolishDraft;
    if (draft.step == PolishEditStep::intensity) {
        draft.step = PolishEditStep::tone;
        setEditingPolishDraft(draft);
        return;
    }
    onApplyPolishEditing(draft);
    setEditingPolishDraft(std::nullopt);
}

void IslandStore::retreatPolishEditingStep()
{
    if (!m_editingPolishDraft)
        return;
    if (m_editingPolishDraft->step == PolishEditStep::tone) {
        PolishEditDraft draft = *m_editingPolishDraft;
        draft.step = PolishEditStep::intensity;
        setEditingPolishDraft(draft);
        return;
    }
    setEditingPolishDraft(std::nullopt);
}

void IslandStore::loadTonesForCurrentLocale()
{
    if (!m_editingPolishTones.isEmpty() || !m_inputs.tones)
        return;
    // The names follow the system's locale, not the interface language.
    loadTones(QPointer<IslandStore>(this), m_inputs.tones, QLocale::system().name(),
              [](IslandStore &store, QList<LocalizedTone> tones) {
                  store.m_editingPolishTones = std::move(tones);
                  Q_EMIT store.editingPolishTonesChanged();
              });
}

void IslandStore::endStreamingPolish()
{
    if (m_streamingPolishText) {
        m_streamingPolishText.reset();
        Q_EMIT streamingPolishTextChanged();
    }
    recomputeState(false);
}

// ---- Listen-mode pills

void IslandStore::recomputeModeOptions()
{
    const QString host = m_inputs.focusedApp.snapshot();
    QString override;
    if (const auto context = m_inputs.listenModes.onboardingContext(m_inputs.focusedApp.liveFrontmost()))
        override = context->usesGlobalMode ? QString() : rawValue(context->mode);
    else
        override = m_inputs.perApp.alwaysListenModeOverride(host).value_or(QString());
    const std::optional<AlwaysListenMode> parsed = alwaysListenModeFromStored(override);
    const QList<IslandModeOption> options{
        {u"global"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "AUTO")), override.isEmpty()},
        {u"always_on"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "ON")), parsed == AlwaysListenMode::AlwaysOn},
        {u"wake_word"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "WAKE")), parsed == AlwaysListenMode::WakeWord},
        {u"keyboard"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "KEY")), parsed == AlwaysListenMode::Keyboard},
    };
    if (options == m_modeOptions)
        return;
    m_modeOptions = options;
    Q_EMIT modeOptionsChanged();
}
