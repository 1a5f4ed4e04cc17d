// The island store's answer: the session and polish editor it forwards to.
#include "DynamicIsland/IslandStore.h"

#include "Apps/Services/PerAppSettingsService.h"

void IslandStore::seedAnswerSessionIfNeeded(const QString &transcript, const QString &polished)
{
    m_answer.seedIfNeeded(transcript, polished);
}

void IslandStore::appendPolishStep(const PolishStep &step)
{
    // The satellites are built from whether the history can go back or forward, so an accepted
    // step has to refresh them.
    if (m_answer.append(step))
        m_shown.refreshSatellites();
}

std::optional<QString> IslandStore::cachedStyleVariant(PolishStyleSource source, const QString &toneKey,
                                                       const std::optional<QString> &language) const
{
    // A variant is found by source, tone key and language together, so callers must pass the same
    // three they cached it with.
    return m_answer.cachedVariant(source, toneKey, language);
}

void IslandStore::cacheStyleVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                                    const std::optional<QString> &language)
{
    m_answer.cacheVariant(text, source, toneKey, language);
}

std::optional<PolishStep> IslandStore::goBackInPolishHistory()
{
    // Moves the history and returns the step reached, without calling onAnswerStepBack; the
    // satellite's tap does that itself. At the start of the history it returns none and the
    // satellites stay as they are.
    std::optional<PolishStep> step = m_answer.goBack();
    if (step)
        m_shown.refreshSatellites();
    return step;
}

std::optional<PolishStep> IslandStore::goForwardInPolishHistory()
{
    std::optional<PolishStep> step = m_answer.goForward();
    if (step)
        m_shown.refreshSatellites();
    return step;
}

void IslandStore::beginPolishEditing(const QString &polished, const QString &rawTranscript,
                                     const QString &hostBundleID, PolishIntensity currentIntensity,
                                     const QString &currentToneKey)
{
    // The draft combines the caller's intensity and tone with the style source of the highlighted
    // chip and the host application's effective polish settings.
    m_editor.begin(polished, rawTranscript, hostBundleID, currentIntensity, currentToneKey, m_answer.chipStyleSource(),
                   m_inputs.perApp.effectivePolishSettings(hostBundleID));
    m_answer.loadTonesForCurrentLocale();
}

void IslandStore::endStreamingPolish()
{
    // False keeps a "not recognized" flash that is still showing.
    recomputeState(false);
}
