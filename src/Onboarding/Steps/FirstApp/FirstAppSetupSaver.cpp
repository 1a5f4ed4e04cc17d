#include "Onboarding/Steps/FirstApp/FirstAppSetupSaver.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Health/GlobalListenMode.h"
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

FirstAppSetupSaver::FirstAppSetupSaver(OnboardingEnvironment *environment, Peers peers)
    : m_environment(environment)
    , m_peers(std::move(peers))
{
}

FirstAppSetupSaver::~FirstAppSetupSaver()
{
    abandon();
}

bool FirstAppSetupSaver::validateWakeWord()
{
    const FirstAppSetupChoices choices = m_peers.choices();
    if (choices.appMode != AlwaysListenMode::WakeWord || !choices.app || !m_environment)
        return true;
    const QString typed = choices.customWakeWord.trimmed();
    if (typed.isEmpty())
        return true;
    const OnboardingEnvironment::Services &services = m_environment->services();
    // Checked against the phrases the application keeps already: one of them typed again is no
    // refusal, the save simply keeps it once.
    const WakeWordPhraseRules::Verdict verdict = WakeWordPhraseRules::check(
        typed, services.wakeWords.defaultWakeWords(),
        services.perApp.settings(choices.app->applicationID).wakeWordsOverride);
    switch (verdict.kind) {
    case WakeWordPhraseRules::Verdict::Kind::blank:
    case WakeWordPhraseRules::Verdict::Kind::added:
    case WakeWordPhraseRules::Verdict::Kind::duplicate:
        return true;
    case WakeWordPhraseRules::Verdict::Kind::tooShort:
        m_peers.setError(
            QCoreApplication::translate("FirstAppStepModel", "Wake word is too short. Use at least %1 characters.")
                .arg(minimumWakeWordLength));
        return false;
    case WakeWordPhraseRules::Verdict::Kind::brandDefault:
        m_peers.setError(QCoreApplication::translate(
            "FirstAppStepModel",
            "That wake word already works everywhere. Add a different app-specific phrase, or "
            "leave this blank."));
        return false;
    case WakeWordPhraseRules::Verdict::Kind::full:
        m_peers.setError(verdict.message);
        return false;
    }
    return true;
}

void FirstAppSetupSaver::persistAndAdvance()
{
    const FirstAppSetupChoices choices = m_peers.choices();
    if (m_peers.isPreview() || !m_environment || !choices.app)
        return;
    if (!validateWakeWord())
        return;
    if (!m_peers.testMessageComplete()) {
        m_peers.setError(QCoreApplication::translate(
            "FirstAppStepModel", "Record the final onboarding phrase before saving the app setup."));
        return;
    }
    const OnboardingEnvironment::Services &services = m_environment->services();
    const InstalledAppsScanner::InstalledApp app = *choices.app;
    PerAppSettings settings = services.perApp.settings(app.applicationID);
    settings.displayName = app.displayName;
    // Always On listens only for the owner's voice: until the voiceprint it needs is saved the
    // application follows the global mode (commitAndFinish stores Always On then).
    settings.alwaysListenModeOverride = choices.modeSelection == FirstAppModeSelection::alwaysOn
        ? QString()
        : FirstAppChoices::overrideRaw(choices.modeSelection);
    if (choices.usesPersonalInstruction) {
        settings.polishStyleSource = PolishStyleSource::CustomPrompt;
        const QString instruction = choices.customInstruction.trimmed();
        settings.customPrompt = instruction.isEmpty() ? QCoreApplication::translate(
                                    "FirstAppStepModel",
                                    "Write in my natural voice for this app. Keep it concise, warm, and ready to send.")
                                                      : instruction;
    } else {
        settings.polishStyleSource = PolishStyleSource::Tone;
        settings.tonePresetOverride = choices.toneKey;
    }
    settings.postAction = choices.postAction;
    services.postActions.setPerAppPostActionConfigured(choices.postAction != PostAction::none, app.applicationID);
    // The phrase joins those the application has (the Apps pane may have added some); a blank
    // field, or another mode, leaves them as they are.
    const QString typed = choices.customWakeWord.trimmed();
    if (choices.appMode == AlwaysListenMode::WakeWord && !typed.isEmpty()) {
        const WakeWordPhraseRules::Verdict verdict = WakeWordPhraseRules::check(
            typed, services.wakeWords.defaultWakeWords(), settings.wakeWordsOverride);
        if (verdict.kind == WakeWordPhraseRules::Verdict::Kind::added)
            settings.wakeWordsOverride.append(verdict.phrase);
    }
    services.perApp.save(settings);
    services.modes.reevaluate(u"onboarding first app setup"_s);
    m_peers.setError(std::nullopt);
    QCoro::Task<> saving = commitAndFinish(app);
    Q_UNUSED(saving);
}

QCoro::Task<> FirstAppSetupSaver::commitAndFinish(InstalledAppsScanner::InstalledApp app)
{
    const std::shared_ptr<bool> alive = m_alive;
    const OnboardingEnvironment::Services &services = m_environment->services();
    const FirstAppModeSelection selection = m_peers.choices().modeSelection;
    const bool wantsAlwaysOn = selection == FirstAppModeSelection::alwaysOn;
    if (!services.verifier.speakerModelAvailable()) {
        // Nothing can embed the samples: keeping them would only leave recordings behind.
        services.samples.reset();
        QString notice = QCoreApplication::translate(
            "FirstAppStepModel",
            "No voice profile could be made: no speaker model is installed on this computer. Your app "
            "setup is saved, and dictation by keyboard or pointer works as usual.");
        if (wantsAlwaysOn)
            notice += u"\n\n"_s
                + QCoreApplication::translate("FirstAppStepModel", "%1 follows the global mode. %2")
                      .arg(app.displayName, FirstAppChoices::alwaysOnUnavailableReason());
        finish(app, notice, true, wantsAlwaysOn ? FirstAppModeSelection::global : selection);
        co_return;
    }
    OnboardingVoiceprintSampleStore &samples = services.samples;
    const bool ok = co_await samples.commitIfReady(u"onboarding_embedded_voiceprint"_s,
                                                   samples.effectiveMinimumSamples());
    if (!*alive)
        co_return;
    if (ok) {
        if (wantsAlwaysOn) {
            PerAppSettings settings = services.perApp.settings(app.applicationID);
            settings.alwaysListenModeOverride = FirstAppChoices::overrideRaw(FirstAppModeSelection::alwaysOn);
            services.perApp.save(settings);
            services.modes.reevaluate(u"onboarding first app setup"_s);
        }
        finish(app, {}, false, m_peers.choices().modeSelection);
        co_return;
    }
    m_peers.setError(samples.lastCommitError().value_or(QCoreApplication::translate(
        "FirstAppStepModel", "Couldn’t save the voiceprint yet. Try recording the final phrase again.")));
    // The settings stay saved; the voiceprint needs a new test message.
    m_peers.discardTestMessage();
    m_peers.changed();
}

void FirstAppSetupSaver::finish(const InstalledAppsScanner::InstalledApp &app, const QString &notice,
                                bool voiceprintImpossible, FirstAppModeSelection stored)
{
    OnboardingViewModel *flow = m_peers.flow();
    if (!flow)
        return;
    const AlwaysListenMode global = flow->selectedGlobalMode().value_or(
        GlobalListenMode::current(m_environment->services().settings));
    flow->recordFirstAppConfiguration(app.applicationID, FirstAppChoices::resolved(stored, global),
                                      stored != FirstAppModeSelection::global);
    QStringList lines;
    if (!notice.isEmpty())
        lines << notice;
    if (const std::optional<AlwaysListenMode> held = flow->pendingModeChoice()) {
        if (voiceprintImpossible && *held == AlwaysListenMode::AlwaysOn)
            flow->refusePendingModeChoice(
                QCoreApplication::translate("FirstAppStepModel",
                                            "Always On listens only for your voice, and no voice profile could be "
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
    m_peers.showCompletionNotice(lines.join(u"\n\n"_s));
}
