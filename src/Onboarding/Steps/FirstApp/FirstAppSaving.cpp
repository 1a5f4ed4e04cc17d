// The First App step's wake-word check and its save: the application's settings, the voiceprint of
// the onboarding's samples (or, without a speaker model, the samples discarded and the user told),
// Always On for the application once that voiceprint is saved, a held mode choice applied or
// refused, and the end of the onboarding.
#include "Onboarding/Steps/FirstApp/FirstAppStepModel.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Health/GlobalListenMode.h"
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "TextDelivery/PostActionResolver.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseRules.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

bool FirstAppStepModel::validateWakeWord()
{
    if (effectiveAppMode() != AlwaysListenMode::WakeWord || !m_selectedApp || !environment())
        return true;
    const QString typed = m_customWakeWord.trimmed();
    if (typed.isEmpty())
        return true;
    const OnboardingEnvironment::Services &services = environment()->services();
    // Checked against the phrases the application keeps already: one of them typed again is no
    // refusal, the save simply keeps it once.
    const WakeWordPhraseRules::Verdict verdict =
        WakeWordPhraseRules::check(typed, services.wakeWords.defaultWakeWords(),
                                   services.perApp.settings(m_selectedApp->applicationID).wakeWordsOverride);
    switch (verdict.kind) {
    case WakeWordPhraseRules::Verdict::Kind::blank:
    case WakeWordPhraseRules::Verdict::Kind::added:
    case WakeWordPhraseRules::Verdict::Kind::duplicate:
        return true;
    case WakeWordPhraseRules::Verdict::Kind::tooShort:
        setValidationError(tr("Wake word is too short. Use at least %1 characters.").arg(minimumWakeWordLength));
        return false;
    case WakeWordPhraseRules::Verdict::Kind::brandDefault:
        setValidationError(tr("That wake word already works everywhere. Add a different app-specific phrase, or "
                              "leave this blank."));
        return false;
    case WakeWordPhraseRules::Verdict::Kind::full:
        setValidationError(verdict.message);
        return false;
    }
    return true;
}

void FirstAppStepModel::persistAndAdvance()
{
    if (isPreview() || !environment() || !m_selectedApp)
        return;
    if (!validateWakeWord())
        return;
    if (!m_testMessage.complete()) {
        setValidationError(tr("Record the final onboarding phrase before saving the app setup."));
        return;
    }
    const OnboardingEnvironment::Services &services = environment()->services();
    const InstalledAppsScanner::InstalledApp app = *m_selectedApp;
    PerAppSettings settings = services.perApp.settings(app.applicationID);
    settings.displayName = app.displayName;
    // Always On listens only for the owner's voice: until the voiceprint it needs is saved the
    // application follows the global mode (commitAndFinish stores Always On then).
    settings.alwaysListenModeOverride = m_modeSelection == FirstAppModeSelection::alwaysOn
                                            ? QString()
                                            : FirstAppChoices::overrideRaw(m_modeSelection);
    if (m_usesPersonalInstruction) {
        settings.polishStyleSource = PolishStyleSource::CustomPrompt;
        const QString instruction = m_customInstruction.trimmed();
        settings.customPrompt =
            instruction.isEmpty() ? tr("Write in my natural voice for this app. Keep it concise, warm, and ready to send.")
                                  : instruction;
    } else {
        settings.polishStyleSource = PolishStyleSource::Tone;
        settings.tonePresetOverride = m_selectedToneKey;
    }
    settings.postAction = m_postAction;
    services.postActions.setPerAppPostActionConfigured(m_postAction != PostAction::none, app.applicationID);
    // The phrase joins those the application has (the Apps pane may have added some); a blank
    // field, or another mode, leaves them as they are.
    const QString typed = m_customWakeWord.trimmed();
    if (effectiveAppMode() == AlwaysListenMode::WakeWord && !typed.isEmpty()) {
        const WakeWordPhraseRules::Verdict verdict =
            WakeWordPhraseRules::check(typed, services.wakeWords.defaultWakeWords(), settings.wakeWordsOverride);
        if (verdict.kind == WakeWordPhraseRules::Verdict::Kind::added)
            settings.wakeWordsOverride.append(verdict.phrase);
    }
    services.perApp.save(settings);
    services.modes.reevaluate(u"onboarding first app setup"_s);
    setValidationError(std::nullopt);
    QCoro::Task<> saving = commitAndFinish(app);
    Q_UNUSED(saving);
}

QCoro::Task<> FirstAppStepModel::commitAndFinish(InstalledAppsScanner::InstalledApp app)
{
    const std::shared_ptr<bool> alive = m_alive;
    const OnboardingEnvironment::Services &services = environment()->services();
    const bool wantsAlwaysOn = m_modeSelection == FirstAppModeSelection::alwaysOn;
    if (!services.verifier.speakerModelAvailable()) {
        // Nothing can embed the samples: keeping them would only leave recordings behind.
        services.samples.reset();
        QString notice = tr("No voice profile could be made: no speaker model is installed on this computer. Your app "
                            "setup is saved, and dictation by keyboard or pointer works as usual.");
        if (wantsAlwaysOn)
            notice += u"\n\n"_s + tr("%1 follows the global mode. %2").arg(app.displayName, alwaysOnUnavailableReason());
        finish(app, notice, true, wantsAlwaysOn ? FirstAppModeSelection::global : m_modeSelection);
        co_return;
    }
    OnboardingVoiceprintSampleStore &samples = services.samples;
    const bool ok = co_await samples.commitIfReady(u"onboarding_embedded_voiceprint"_s, samples.effectiveMinimumSamples());
    if (!*alive)
        co_return;
    if (ok) {
        if (wantsAlwaysOn) {
            PerAppSettings settings = services.perApp.settings(app.applicationID);
            settings.alwaysListenModeOverride = FirstAppChoices::overrideRaw(FirstAppModeSelection::alwaysOn);
            services.perApp.save(settings);
            services.modes.reevaluate(u"onboarding first app setup"_s);
        }
        finish(app, {}, false, m_modeSelection);
        co_return;
    }
    setValidationError(
        samples.lastCommitError().value_or(tr("Couldn't save the voiceprint yet. Try recording the final phrase again.")));
    // The settings stay saved; the voiceprint needs a new test message.
    m_testMessage.discard();
    Q_EMIT changed();
}

void FirstAppStepModel::finish(const InstalledAppsScanner::InstalledApp &app, const QString &notice,
                               bool voiceprintImpossible, FirstAppModeSelection stored)
{
    OnboardingViewModel *flow = vm();
    if (!flow)
        return;
    const AlwaysListenMode global =
        flow->selectedGlobalMode().value_or(GlobalListenMode::current(environment()->services().settings));
    flow->recordFirstAppConfiguration(app.applicationID, FirstAppChoices::resolved(stored, global),
                                      stored != FirstAppModeSelection::global);
    QStringList lines;
    if (!notice.isEmpty())
        lines << notice;
    if (const std::optional<AlwaysListenMode> held = flow->pendingModeChoice()) {
        if (voiceprintImpossible && *held == AlwaysListenMode::AlwaysOn)
            flow->refusePendingModeChoice(tr("Always On listens only for your voice, and no voice profile could be "
                                             "made. Keyboard mode stays on."));
        else
            flow->applyPendingModeChoiceIfPossible();
        // A held choice the listening modes refused is said here, before the onboarding ends.
        if (!flow->pendingModeRefusal().isEmpty())
            lines << flow->pendingModeRefusal();
    }
    if (lines.isEmpty()) {
        flow->advance();
        return;
    }
    m_testMessage.disengageGate();
    m_completionNotice = lines.join(u"\n\n"_s);
    Q_EMIT changed();
}
