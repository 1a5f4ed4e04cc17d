#include "Onboarding/Steps/FirstApp/FirstAppStepModel.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "Companion/Shared/AppIconProvider.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/Steps/FirstApp/FirstAppPicker.h"
#include "Onboarding/Steps/ToneStepModel.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

FirstAppStepModel::FirstAppStepModel(QObject *parent)
    : FirstAppStepModel(nullptr, parent)
{
}

FirstAppStepModel::FirstAppStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : FirstAppStepModel(&environment, parent)
{
    setVm(&vm);
}

FirstAppStepModel::FirstAppStepModel(OnboardingEnvironment *environment, QObject *parent)
    : OnboardingStepModel(environment, parent)
    , m_testMessage(this->environment(),
                    {[this] { return m_activeStage == FirstAppSetupStage::sample; }, [this] { return isPreview(); },
                     [this] { return hasRealOnboarding(); }, [this] { return effectiveAppMode(); },
                     [this](const std::optional<QString> &error) { m_validationError = error; },
                     [this] { Q_EMIT changed(); }})
    , m_choices([this] {
        m_testMessage.reset();
        Q_EMIT changed();
    })
    , m_saver(this->environment(),
              {[this] { return setupChoices(); }, [this] { return vm(); }, [this] { return isPreview(); },
               [this] { return m_testMessage.complete(); },
               [this](const std::optional<QString> &error) { setValidationError(error); },
               [this] { m_testMessage.discard(); },
               [this](const QString &notice) {
                   m_testMessage.disengageGate();
                   m_completionNotice = notice;
                   Q_EMIT changed();
               },
               [this] { Q_EMIT changed(); }})
{
    OnboardingEnvironment *env = this->environment();
    if (!env)
        return;
    const OnboardingEnvironment::Services &services = env->services();
    connect(&services.installedApps, &InstalledAppsScanner::appsChanged, this, &FirstAppStepModel::pickerChanged);
    connect(&services.installedApps, &InstalledAppsScanner::isLoadingChanged, this, &FirstAppStepModel::pickerChanged);
    connect(&services.samples, &OnboardingVoiceprintSampleStore::isCommittingChanged, this, &FirstAppStepModel::changed);
    connect(&services.samples, &OnboardingVoiceprintSampleStore::lastResultChanged, this, [this] {
        if (hasRealOnboarding())
            m_testMessage.consumeResultIfAvailable();
    });
    connect(&services.appState, &AppState::dictationPhaseChanged, this, [this](const DictationPhase &phase) {
        if (hasRealOnboarding())
            m_testMessage.phaseChanged(phase);
    });
    connect(&services.modeResolver, &AlwaysListenModeResolver::onboardingModeSelectionRequested, this,
            [this](const AlwaysListenModeResolver::OnboardingModeSelection &selection) {
                // Only this step's own context is answered, and only while its panel is open and
                // free to change.
                if (selection.owner != m_modeContextOwner || !m_activeStage || isLocked())
                    return;
                setModeSelection(FirstAppChoices::selectionFromOverride(selection.mode ? rawValue(*selection.mode)
                                                                                       : QString()));
                setValidationError(std::nullopt);
            });
    connect(&services.modes, &DictationModeController::effectiveModeChanged, this, [this] {
        syncAppModeContext();
        Q_EMIT changed();
    });
}

FirstAppStepModel::~FirstAppStepModel()
{
    m_saver.abandon();
    disappeared();
}

// Test message

QString FirstAppStepModel::finalSamplePrompt()
{
    return tr("Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.");
}

void FirstAppStepModel::sampleAction()
{
    if (isLocked() && !m_testMessage.ownsSession())
        return;
    setValidationError(std::nullopt);
    if (isPreview()) {
        m_testMessage.finish(finalSamplePrompt());
        return;
    }
    if (m_testMessage.complete())
        m_testMessage.reset();
    m_testMessage.toggleRecording(u"onboarding_first_app"_s);
}

void FirstAppStepModel::classBegin()
{
    AppIconProvider::install(qmlEngine(this));
}

void FirstAppStepModel::followVm(OnboardingViewModel &vm)
{
    connect(&vm, &OnboardingViewModel::firstAppNextRequestChanged, this, &FirstAppStepModel::primaryAction);
    connect(&vm, &OnboardingViewModel::firstAppBackRequestChanged, this, &FirstAppStepModel::goBack);
    connect(&vm, &OnboardingViewModel::pendingModeChoiceChanged, this, [this] {
        syncAppModeContext();
        Q_EMIT changed();
    });
    connect(&vm, &OnboardingViewModel::isPreviewChanged, this, &FirstAppStepModel::changed);
}

bool FirstAppStepModel::isPreview() const
{
    return !vm() || vm()->isPreview();
}

bool FirstAppStepModel::isCommitting() const
{
    return environment() && environment()->services().samples.isCommitting();
}

bool FirstAppStepModel::isLocked() const
{
    return isCommitting() || m_testMessage.ownsSession() || !m_completionNotice.isEmpty();
}

bool FirstAppStepModel::headersLocked() const
{
    return isLocked();
}

// Lifecycle

void FirstAppStepModel::appeared()
{
    if (m_shown || !environment())
        return;
    m_shown = true;
    environment()->services().installedApps.refreshInBackground();
    if (!hasRealOnboarding())
        return;
    environment()->services().samples.setSandboxCaptureEnabled(true);
    syncAppModeContext();
    m_testMessage.consumeResultIfAvailable();
}

void FirstAppStepModel::disappeared()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_testMessage.disengageGate();
    clearAppModeContext();
    if (!hasRealOnboarding())
        return;
    m_testMessage.cancelSessionIfNeeded();
    // Switching captures off also drops a result nobody took.
    environment()->services().samples.setSandboxCaptureEnabled(false);
}

// Picker

void FirstAppStepModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT pickerChanged();
}

QList<InstalledAppsScanner::InstalledApp> FirstAppStepModel::filteredApps() const
{
    if (!environment())
        return {};
    return FirstAppPicker::filtered(environment()->services().installedApps.apps(), m_query);
}

QVariantList FirstAppStepModel::appRows() const
{
    QVariantList rows;
    const QList<InstalledAppsScanner::InstalledApp> apps = filteredApps();
    for (qsizetype index = 0; index < apps.size() && index < FirstAppPicker::maximumRows; ++index) {
        const auto &app = apps.at(index);
        rows.append(QVariantMap{{u"applicationID"_s, app.applicationID},
                                {u"displayName"_s, app.displayName},
                                {u"iconSource"_s, u"image://"_s + AppIconProvider::providerId + u'/'
                                                      + QString::fromUtf8(QUrl::toPercentEncoding(app.applicationID))},
                                {u"isSelected"_s, m_selectedApp && m_selectedApp->applicationID == app.applicationID}});
    }
    return rows;
}

bool FirstAppStepModel::isLoadingApps() const
{
    return environment() && environment()->services().installedApps.isLoading();
}

void FirstAppStepModel::selectApp(const QString &applicationID)
{
    if (!environment())
        return;
    for (const auto &app : environment()->services().installedApps.apps()) {
        if (app.applicationID == applicationID) {
            selectApp(app);
            return;
        }
    }
}

void FirstAppStepModel::selectApp(const InstalledAppsScanner::InstalledApp &app)
{
    if (isLocked())
        return;
    setQuery({});
    if (!m_selectedApp || m_selectedApp->applicationID != app.applicationID) {
        m_selectedApp = app;
        loadExistingSettingsForSelection();
        m_testMessage.reset();
        m_furthestStage = FirstAppSetupStage::polish;
        Q_EMIT pickerChanged();
    }
    moveTo(FirstAppSetupStage::polish);
    syncAppModeContext();
    Q_EMIT changed();
}

QString FirstAppStepModel::selectedAppID() const
{
    return m_selectedApp ? m_selectedApp->applicationID : QString();
}

QString FirstAppStepModel::selectedAppName() const
{
    return m_selectedApp ? m_selectedApp->displayName : QString();
}

QString FirstAppStepModel::selectedAppIcon() const
{
    if (!m_selectedApp)
        return {};
    return u"image://"_s + AppIconProvider::providerId + u'/'
           + QString::fromUtf8(QUrl::toPercentEncoding(m_selectedApp->applicationID));
}

void FirstAppStepModel::loadExistingSettingsForSelection()
{
    if (!m_selectedApp || !environment())
        return;
    const PerAppSettings stored = environment()->services().perApp.settings(m_selectedApp->applicationID);
    setModeSelection(FirstAppChoices::selectionFromOverride(stored.alwaysListenModeOverride));
    setUsesPersonalInstruction(stored.polishStyleSource == PolishStyleSource::CustomPrompt);
    QString tone = QString::fromLatin1(defaultToneKey);
    if (!stored.tonePresetOverride.isEmpty()) {
        tone = stored.tonePresetOverride;
    } else if (const std::optional<QString> global = globalToneKey();
               global && TonePresetLocalization::seedRank(*global) < TonePresetLocalization::seeds().size()) {
        tone = *global;
    }
    setSelectedToneKey(tone);
    const QString storedPrompt = stored.customPrompt.trimmed();
    setCustomInstruction(storedPrompt.isEmpty() ? FirstAppChoiceEditor::defaultInstruction() : stored.customPrompt);
    setCustomWakeWord(stored.wakeWordsOverride.value(0));
    setPostAction(stored.postAction);
}

std::optional<QString> FirstAppStepModel::globalToneKey() const
{
    if (isPreview()) {
        const QString chosen = vm() ? vm()->previewToneChoice() : QString();
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    }
    ModelContext &context = environment()->services().store.mainContext();
    for (const auto &preset : context.fetch<TonePreset>()) {
        if (preset->isSelected())
            return preset->keyRaw();
    }
    const auto profiles = context.fetch<UserProfile>();
    if (!profiles.isEmpty() && !profiles.constFirst()->preferredMessagingTone().isEmpty())
        return profiles.constFirst()->preferredMessagingTone();
    return std::nullopt;
}

// Stage machine

void FirstAppStepModel::setActiveStage(std::optional<FirstAppSetupStage> stage)
{
    if (m_activeStage == stage)
        return;
    const std::optional<FirstAppSetupStage> old = m_activeStage;
    m_activeStage = stage;
    if (old == FirstAppSetupStage::sample)
        m_testMessage.cancelSessionIfNeeded();
    syncAppModeContext();
    m_testMessage.prepare();
    Q_EMIT changed();
}

void FirstAppStepModel::requestScroll()
{
    ++m_scrollRequest;
    Q_EMIT scrollRequested();
}

void FirstAppStepModel::setValidationError(const std::optional<QString> &error)
{
    if (m_validationError == error)
        return;
    m_validationError = error;
    Q_EMIT changed();
}

void FirstAppStepModel::moveTo(FirstAppSetupStage stage)
{
    setValidationError(std::nullopt);
    m_furthestStage = std::max(m_furthestStage, stage);
    setActiveStage(stage);
    // Also for the stage already open: the view brings it back into sight.
    requestScroll();
    Q_EMIT changed();
}

void FirstAppStepModel::openStage(int index)
{
    const std::optional<FirstAppSetupStage> stage = FirstAppChoices::stageFromIndex(index);
    if (!stage || !m_selectedApp || *stage > m_furthestStage || isLocked())
        return;
    if (m_activeStage == FirstAppSetupStage::input && *stage > FirstAppSetupStage::input && !validateWakeWord())
        return;
    moveTo(*stage);
}

QStringList FirstAppStepModel::stageStates() const
{
    QStringList states;
    for (int index = 0; index < FirstAppChoices::stageCount; ++index) {
        const auto stage = FirstAppSetupStage(index);
        if (m_activeStage == stage)
            states << u"active"_s;
        else if (stage < m_furthestStage)
            states << u"done"_s;
        else if (stage == m_furthestStage)
            states << u"reached"_s;
        else
            states << u"ahead"_s;
    }
    return states;
}

QStringList FirstAppStepModel::stageSummaries() const
{
    return {m_choices.polishSummary(), FirstAppChoices::title(m_modeSelection, globalMode()),
            PostActions::label(m_choices.postAction()), tr("One final phrase")};
}

QString FirstAppStepModel::primaryActionTitle() const
{
    if (!m_completionNotice.isEmpty())
        return tr("Finish setup");
    if (m_activeStage == FirstAppSetupStage::sample)
        return isCommitting() ? tr("Saving voiceprint...") : tr("Save app setup");
    return tr("Next");
}

bool FirstAppStepModel::canUsePrimaryAction() const
{
    if (!m_completionNotice.isEmpty())
        return true;
    if (!m_selectedApp || isCommitting())
        return false;
    if (m_activeStage != FirstAppSetupStage::sample)
        return true;
    return m_testMessage.complete() && !m_testMessage.preview().trimmed().isEmpty() && !m_testMessage.ownsSession();
}

void FirstAppStepModel::primaryAction()
{
    if (!m_completionNotice.isEmpty()) {
        if (vm())
            vm()->advance();
        return;
    }
    if (!canUsePrimaryAction())
        return;
    if (!m_activeStage) {
        moveTo(FirstAppSetupStage::polish);
        return;
    }
    switch (*m_activeStage) {
    case FirstAppSetupStage::polish:
        moveTo(FirstAppSetupStage::input);
        return;
    case FirstAppSetupStage::input:
        if (validateWakeWord())
            moveTo(FirstAppSetupStage::postAction);
        return;
    case FirstAppSetupStage::postAction:
        moveTo(FirstAppSetupStage::sample);
        return;
    case FirstAppSetupStage::sample:
        if (!validateWakeWord()) {
            // The move clears the line; Next at the input stage shows it again.
            moveTo(FirstAppSetupStage::input);
            return;
        }
        if (isPreview()) {
            if (vm())
                vm()->advance();
            return;
        }
        persistAndAdvance();
        return;
    }
}

void FirstAppStepModel::goBack()
{
    if (isLocked())
        return;
    if (!m_activeStage) {
        if (vm())
            vm()->back();
        return;
    }
    if (const std::optional<FirstAppSetupStage> previous = FirstAppChoices::previous(*m_activeStage)) {
        moveTo(*previous);
        return;
    }
    // Back from the first stage closes the panel; the application and its choices stay.
    setActiveStage(std::nullopt);
    requestScroll();
}

// Choices

void FirstAppStepModel::setModeSelection(FirstAppModeSelection selection)
{
    if (m_modeSelection == selection)
        return;
    m_modeSelection = selection;
    m_testMessage.reset();
    syncAppModeContext();
    m_testMessage.prepare();
    Q_EMIT changed();
}

QVariantList FirstAppStepModel::tones()
{
    return ToneStepModel::tones();
}

void FirstAppStepModel::setModeSelectionId(const QString &id)
{
    if (const std::optional<FirstAppModeSelection> selection = FirstAppChoices::selectionFromId(id))
        setModeSelection(*selection);
}

void FirstAppStepModel::chooseMode(const QString &id)
{
    if (FirstAppChoices::selectionFromId(id) == FirstAppModeSelection::alwaysOn && !alwaysOnAvailable()) {
        setValidationError(alwaysOnUnavailableReason());
        return;
    }
    setModeSelectionId(id);
    setValidationError(std::nullopt);
}

bool FirstAppStepModel::alwaysOnAvailable() const
{
    return environment() && environment()->services().verifier.speakerModelAvailable();
}

QVariantList FirstAppStepModel::modeOptions() const
{
    QVariantList options;
    for (const FirstAppModeSelection selection : {FirstAppModeSelection::global, FirstAppModeSelection::alwaysOn,
                                                  FirstAppModeSelection::wakeWord, FirstAppModeSelection::keyboard}) {
        const bool offered = selection != FirstAppModeSelection::alwaysOn || alwaysOnAvailable();
        options.append(QVariantMap{{u"id"_s, FirstAppChoices::id(selection)},
                                   {u"title"_s, FirstAppChoices::title(selection, globalMode())},
                                   {u"caption"_s, offered ? FirstAppChoices::caption(selection) : alwaysOnUnavailableReason()},
                                   {u"systemImage"_s, FirstAppChoices::systemImage(selection)},
                                   {u"tint"_s, FirstAppChoices::tint(selection)},
                                   {u"enabled"_s, offered}});
    }
    return options;
}

AlwaysListenMode FirstAppStepModel::globalMode() const
{
    if (vm()) {
        if (const std::optional<AlwaysListenMode> picked = vm()->selectedGlobalMode())
            return *picked;
        if (const std::optional<AlwaysListenMode> held = vm()->pendingModeChoice())
            return *held;
    }
    return environment() ? GlobalListenMode::current(environment()->services().settings) : AlwaysListenMode::Keyboard;
}

AlwaysListenMode FirstAppStepModel::effectiveAppMode() const
{
    return FirstAppChoices::resolved(m_modeSelection, globalMode());
}

FirstAppSetupChoices FirstAppStepModel::setupChoices() const
{
    return {m_selectedApp,
            m_modeSelection,
            effectiveAppMode(),
            m_choices.usesPersonalInstruction(),
            m_choices.selectedToneKey(),
            m_choices.customInstruction(),
            m_choices.customWakeWord(),
            m_choices.postAction()};
}

// Mode context

void FirstAppStepModel::syncAppModeContext()
{
    if (!hasRealOnboarding())
        return;
    if (!m_selectedApp || !m_activeStage) {
        clearAppModeContext();
        return;
    }
    environment()->services().modes.setOnboardingAppMode(m_modeContextOwner, effectiveAppMode(),
                                                         m_modeSelection == FirstAppModeSelection::global);
}

void FirstAppStepModel::clearAppModeContext()
{
    // Keyed by this step's own owner: a context someone else set stays.
    if (environment() && !(vm() && vm()->isPreview()))
        environment()->services().modes.clearOnboardingAppMode(m_modeContextOwner);
}
