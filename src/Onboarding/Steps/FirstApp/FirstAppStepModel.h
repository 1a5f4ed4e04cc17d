// The First App step's state: the picked application, the guided panel's stage machine with its
// primary button and Back, the choices for the application (polish, listening mode with an extra
// wake word, post-paste key), the one test message dictated in the chosen mode, and the save that
// writes the application's settings, makes the owner's voiceprint of the onboarding's samples and
// ends the onboarding. While a stage is open, this application's own window listens in the mode
// chosen for the picked one, so that the test message is dictated as it will be there.
//
// Without a speaker model no voiceprint can be made: the save then keeps the settings, discards
// the samples, says so, drops a held Always On choice for that reason and still finishes. Always On
// listens only for the owner's voice, so it is offered for the application only where a speaker
// model is there and stored only once the voiceprint is saved; until then the application follows
// the global mode. Whatever
// the save has to tell (that, or a held mode the listening modes refused) is shown before the
// onboarding ends, behind a last press. GUI thread only.
#pragma once

#include "Models/PostAction.h"
#include "Onboarding/Steps/FirstApp/FirstAppChoiceEditor.h"
#include "Onboarding/Steps/FirstApp/FirstAppChoices.h"
#include "Onboarding/Steps/FirstApp/FirstAppSetupSaver.h"
#include "Onboarding/Steps/FirstApp/FirstAppTestMessage.h"
#include "Onboarding/Steps/OnboardingStepModel.h"
#include "TextDelivery/InstalledAppsScanner.h"

#include <QQmlParserStatus>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class FirstAppStepModel : public OnboardingStepModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Picker.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY pickerChanged)
    Q_PROPERTY(QVariantList appRows READ appRows NOTIFY pickerChanged)
    Q_PROPERTY(bool isLoadingApps READ isLoadingApps NOTIFY pickerChanged)
    // The picked application; empty before a pick.
    Q_PROPERTY(QString selectedAppID READ selectedAppID NOTIFY changed)
    Q_PROPERTY(QString selectedAppName READ selectedAppName NOTIFY changed)
    Q_PROPERTY(QString selectedAppIcon READ selectedAppIcon NOTIFY changed)
    // Stages: -1 while none is open.
    Q_PROPERTY(int activeStage READ activeStageIndex NOTIFY changed)
    Q_PROPERTY(int furthestStage READ furthestStageIndex NOTIFY changed)
    // Per stage: "active", "done", "reached" or "ahead"; and the summary a closed card shows.
    Q_PROPERTY(QStringList stageStates READ stageStates NOTIFY changed)
    Q_PROPERTY(QStringList stageSummaries READ stageSummaries NOTIFY changed)
    // Stage headers take no clicks while a test capture of this step runs or a voiceprint is made.
    Q_PROPERTY(bool headersLocked READ headersLocked NOTIFY changed)
    // Each increment asks the view to bring the open stage (or the picker) to the top.
    Q_PROPERTY(int scrollRequest READ scrollRequest NOTIFY scrollRequested)
    // Choices.
    Q_PROPERTY(QString modeSelection READ modeSelectionId WRITE setModeSelectionId NOTIFY changed)
    Q_PROPERTY(QVariantList modeOptions READ modeOptions NOTIFY changed)
    Q_PROPERTY(bool usesPersonalInstruction READ usesPersonalInstruction WRITE setUsesPersonalInstruction NOTIFY changed)
    Q_PROPERTY(QString selectedToneKey READ selectedToneKey WRITE setSelectedToneKey NOTIFY changed)
    Q_PROPERTY(QVariantList tones READ tones CONSTANT)
    Q_PROPERTY(QString customInstruction READ customInstruction WRITE setCustomInstruction NOTIFY changed)
    Q_PROPERTY(QString customWakeWord READ customWakeWord WRITE setCustomWakeWord NOTIFY changed)
    Q_PROPERTY(bool showsWakeWordField READ showsWakeWordField NOTIFY changed)
    Q_PROPERTY(int postAction READ postActionIndex WRITE setPostActionIndex NOTIFY changed)
    Q_PROPERTY(QVariantList postActions READ postActions CONSTANT)
    Q_PROPERTY(QString validationError READ validationError NOTIFY changed)
    // Final sample.
    Q_PROPERTY(bool ownsAppSampleSession READ ownsAppSampleSession NOTIFY changed)
    Q_PROPERTY(bool appSampleComplete READ appSampleComplete NOTIFY changed)
    Q_PROPERTY(QString appSamplePreview READ appSamplePreview WRITE setAppSamplePreview NOTIFY changed)
    Q_PROPERTY(bool sampleIsProcessing READ sampleIsProcessing NOTIFY changed)
    Q_PROPERTY(QString sampleInstructions READ sampleInstructions NOTIFY changed)
    Q_PROPERTY(QString sampleActionTitle READ sampleActionTitle NOTIFY changed)
    // Primary button, and the last word before the onboarding ends.
    Q_PROPERTY(QString primaryActionTitle READ primaryActionTitle NOTIFY changed)
    Q_PROPERTY(bool canUsePrimaryAction READ canUsePrimaryAction NOTIFY changed)
    Q_PROPERTY(bool isCommitting READ isCommitting NOTIFY changed)
    Q_PROPERTY(QString completionNotice READ completionNotice NOTIFY changed)

public:
    static constexpr const char *defaultToneKey = FirstAppChoiceEditor::defaultToneKey;
    static constexpr int minimumWakeWordLength = FirstAppSetupSaver::minimumWakeWordLength;

    // For QML: the host's onboarding services.
    explicit FirstAppStepModel(QObject *parent = nullptr);
    FirstAppStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);
    ~FirstAppStepModel() override;

    // Picker.
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QList<InstalledAppsScanner::InstalledApp> filteredApps() const;
    [[nodiscard]] QVariantList appRows() const;
    [[nodiscard]] bool isLoadingApps() const;
    // A row's action; a pick made while a test capture runs or a voiceprint is made is dropped.
    Q_INVOKABLE void selectApp(const QString &applicationID);
    void selectApp(const InstalledAppsScanner::InstalledApp &app);

    [[nodiscard]] QString selectedAppID() const;
    [[nodiscard]] QString selectedAppName() const;
    [[nodiscard]] QString selectedAppIcon() const;

    // Stage machine.
    [[nodiscard]] std::optional<FirstAppSetupStage> activeStage() const { return m_activeStage; }
    [[nodiscard]] FirstAppSetupStage furthestStage() const { return m_furthestStage; }
    [[nodiscard]] int activeStageIndex() const { return m_activeStage ? int(*m_activeStage) : -1; }
    [[nodiscard]] int furthestStageIndex() const { return int(m_furthestStage); }
    [[nodiscard]] QStringList stageStates() const;
    [[nodiscard]] QStringList stageSummaries() const;
    [[nodiscard]] bool headersLocked() const;
    [[nodiscard]] int scrollRequest() const { return m_scrollRequest; }
    Q_INVOKABLE void primaryAction();
    Q_INVOKABLE void goBack();
    void moveTo(FirstAppSetupStage stage);
    // A click on a stage card's header.
    Q_INVOKABLE void openStage(int stage);

    // Choices.
    [[nodiscard]] FirstAppModeSelection modeSelection() const { return m_modeSelection; }
    void setModeSelection(FirstAppModeSelection selection);
    [[nodiscard]] QString modeSelectionId() const { return FirstAppChoices::id(m_modeSelection); }
    void setModeSelectionId(const QString &id);
    // A mode row's action: the choice, and the error line cleared; Always On without a speaker
    // model is refused with the reason.
    Q_INVOKABLE void chooseMode(const QString &id);
    [[nodiscard]] QVariantList modeOptions() const;
    // Always On can engage for the application: a speaker model can tell the owner's voice.
    [[nodiscard]] bool alwaysOnAvailable() const;
    // Why Always On is not offered, naming where a speaker model goes.
    [[nodiscard]] static QString alwaysOnUnavailableReason() { return FirstAppChoices::alwaysOnUnavailableReason(); }
    [[nodiscard]] bool usesPersonalInstruction() const { return m_choices.usesPersonalInstruction(); }
    void setUsesPersonalInstruction(bool uses) { m_choices.setUsesPersonalInstruction(uses); }
    [[nodiscard]] QString selectedToneKey() const { return m_choices.selectedToneKey(); }
    void setSelectedToneKey(const QString &key) { m_choices.setSelectedToneKey(key); }
    // The same everyday tones the Tone step offers.
    [[nodiscard]] static QVariantList tones();
    [[nodiscard]] QString customInstruction() const { return m_choices.customInstruction(); }
    void setCustomInstruction(const QString &text) { m_choices.setCustomInstruction(text); }
    [[nodiscard]] QString customWakeWord() const { return m_choices.customWakeWord(); }
    void setCustomWakeWord(const QString &text) { m_choices.setCustomWakeWord(text); }
    [[nodiscard]] bool showsWakeWordField() const { return effectiveAppMode() == AlwaysListenMode::WakeWord; }
    [[nodiscard]] PostAction postAction() const { return m_choices.postAction(); }
    void setPostAction(PostAction action) { m_choices.setPostAction(action); }
    [[nodiscard]] int postActionIndex() const { return int(m_choices.postAction()); }
    void setPostActionIndex(int index) { m_choices.setPostActionIndex(index); }
    [[nodiscard]] static QVariantList postActions() { return FirstAppChoiceEditor::postActions(); }
    [[nodiscard]] QString validationError() const { return m_validationError.value_or(QString()); }

    // The global mode as the step sees it: picked at the Mode step, else held, else in force.
    [[nodiscard]] AlwaysListenMode globalMode() const;
    [[nodiscard]] AlwaysListenMode effectiveAppMode() const;

    // The wake word typed for the picked application may be kept; false with the reason shown.
    bool validateWakeWord() { return m_saver.validateWakeWord(); }
    // Writes the application's settings and re-routes at once; then makes the voiceprint and
    // finishes in a task.
    void persistAndAdvance() { m_saver.persistAndAdvance(); }

    // Final sample.
    [[nodiscard]] bool ownsAppSampleSession() const { return m_testMessage.ownsSession(); }
    [[nodiscard]] bool appSampleComplete() const { return m_testMessage.complete(); }
    [[nodiscard]] QString appSamplePreview() const { return m_testMessage.preview(); }
    void setAppSamplePreview(const QString &text) { m_testMessage.setPreview(text); }
    [[nodiscard]] bool sampleIsProcessing() const { return m_testMessage.isProcessing(); }
    [[nodiscard]] QString sampleInstructions() const { return m_testMessage.instructions(); }
    [[nodiscard]] QString sampleActionTitle() const { return m_testMessage.actionTitle(); }
    [[nodiscard]] static QString finalSamplePrompt();
    Q_INVOKABLE void sampleAction();

    [[nodiscard]] QString primaryActionTitle() const;
    [[nodiscard]] bool canUsePrimaryAction() const;
    [[nodiscard]] bool isCommitting() const;
    [[nodiscard]] QString completionNotice() const { return m_completionNotice; }

    // The step came on screen, and left it.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

    // QQmlParserStatus.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();
    void pickerChanged();
    void scrollRequested();

protected:
    void followVm(OnboardingViewModel &vm) override;

private:
    FirstAppStepModel(OnboardingEnvironment *environment, QObject *parent);
    [[nodiscard]] bool isPreview() const;
    [[nodiscard]] bool isLocked() const;
    void setActiveStage(std::optional<FirstAppSetupStage> stage);
    void setValidationError(const std::optional<QString> &error);
    void requestScroll();
    void loadExistingSettingsForSelection();
    [[nodiscard]] std::optional<QString> globalToneKey() const;
    void syncAppModeContext();
    void clearAppModeContext();
    [[nodiscard]] FirstAppSetupChoices setupChoices() const;

    const QUuid m_modeContextOwner = QUuid::createUuid();
    bool m_shown = false;
    QString m_query;
    std::optional<FirstAppSetupStage> m_activeStage;
    int m_scrollRequest = 0;
    FirstAppSetupStage m_furthestStage = FirstAppSetupStage::polish;
    std::optional<InstalledAppsScanner::InstalledApp> m_selectedApp;
    FirstAppModeSelection m_modeSelection = FirstAppModeSelection::global;
    std::optional<QString> m_validationError;
    QString m_completionNotice;
    FirstAppTestMessage m_testMessage;
    FirstAppChoiceEditor m_choices;
    FirstAppSetupSaver m_saver;
};
