/*
 * Holds the draft of a polish edit and moves it through its two steps. Each method copies the
 * draft, changes the copy and passes it to setDraft(), the one place that stores it and tells the
 * listener. begin() must come first: without a draft the setters, advance() and retreat() do
 * nothing.
 */
#include "DynamicIsland/IslandPolishEditor.h"

#include "Apps/Services/PerAppSettings.h"

IslandPolishEditor::IslandPolishEditor(std::function<void()> changed,
                                       std::function<void(const PolishEditDraft &)> apply)
    : m_changed(std::move(changed))
    , m_apply(std::move(apply))
{
}

void IslandPolishEditor::setDraft(const std::optional<PolishEditDraft> &draft)
{
    // An equal draft is dropped silently, so choosing the value already chosen, or closing a
    // closed editor, causes no notice.
    if (m_draft == draft)
        return;
    m_draft = draft;
    m_changed();
}

// Replaces a draft already open without applying it. The prompt and samples are copied from the
// host's settings, so later changes there do not reach this draft.
void IslandPolishEditor::begin(const QString &polished, const QString &rawTranscript, const QString &hostBundleID,
                               PolishIntensity intensity, const QString &toneKey, PolishStyleSource styleSource,
                               const PerAppSettings &host)
{
    PolishEditDraft draft;
    draft.step = PolishEditStep::intensity;
    draft.intensity = intensity;
    draft.polishStyleSource = styleSource;
    draft.toneKey = toneKey;
    draft.customPrompt = host.customPrompt;
    draft.sampleMessages = host.sampleMessages;
    draft.originalPolished = polished;
    draft.rawTranscript = rawTranscript;
    draft.hostBundleID = hostBundleID;
    setDraft(draft);
}

void IslandPolishEditor::setIntensity(PolishIntensity intensity)
{
    if (!m_draft)
        return;
    PolishEditDraft draft = *m_draft;
    draft.intensity = intensity;
    setDraft(draft);
}

void IslandPolishEditor::setToneKey(const QString &toneKey)
{
    if (!m_draft)
        return;
    PolishEditDraft draft = *m_draft;
    draft.toneKey = toneKey;
    // Picking a tone also leaves samples or custom prompt, so the key and the source cannot
    // contradict each other.
    draft.polishStyleSource = PolishStyleSource::Tone;
    setDraft(draft);
}

void IslandPolishEditor::setStyleSource(PolishStyleSource source)
{
    if (!m_draft)
        return;
    PolishEditDraft draft = *m_draft;
    switch (source) {
    case PolishStyleSource::Tone:
        draft.polishStyleSource = PolishStyleSource::Tone;
        break;
    case PolishStyleSource::Samples:
        // Leaves the draft as it was, with its old source and tone key.
        if (draft.sampleMessages.isEmpty())
            return;
        draft.polishStyleSource = PolishStyleSource::Samples;
        // The tone key belongs to the tone source; kept here it would name a tone that is not in
        // force.
        draft.toneKey.clear();
        break;
    case PolishStyleSource::CustomPrompt:
        // A prompt of spaces or line breaks alone counts as empty.
        if (draft.customPrompt.trimmed().isEmpty())
            return;
        draft.polishStyleSource = PolishStyleSource::CustomPrompt;
        draft.toneKey.clear();
        break;
    }
    setDraft(draft);
}

void IslandPolishEditor::advance()
{
    if (!m_draft)
        return;
    PolishEditDraft draft = *m_draft;
    if (draft.step == PolishEditStep::intensity) {
        draft.step = PolishEditStep::tone;
        setDraft(draft);
        return;
    }
    // The callback gets the local copy and runs while m_draft is still set; the editor closes only
    // after it returns.
    m_apply(draft);
    setDraft(std::nullopt);
}

void IslandPolishEditor::retreat()
{
    if (!m_draft)
        return;
    // Back from tone returns to intensity with the choices kept; back from intensity drops the
    // draft without applying it.
    if (m_draft->step == PolishEditStep::tone) {
        PolishEditDraft draft = *m_draft;
        draft.step = PolishEditStep::intensity;
        setDraft(draft);
        return;
    }
    setDraft(std::nullopt);
}

void IslandPolishEditor::close()
{
    setDraft(std::nullopt);
}
