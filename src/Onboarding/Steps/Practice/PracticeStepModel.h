// The Practice step's run: one realistic message dictated in the listening mode chosen earlier
// (hold-to-talk, the wake phrase, or Always On's speech onset), taken back polished in the
// chosen tone, with the island kept open for re-toning while the page shows.
//
// A try-out said while the page shows is the practice, whoever started its session; a capture that
// heard nothing completes nothing and the step asks again. GUI thread only.
#pragma once

#include "AppState/DictationPhase.h"
#include "Health/AlwaysListenMode.h"
#include "Onboarding/Steps/HandsOnStepModel.h"

#include <QtQml/qqmlregistration.h>

#include <optional>


class PracticeStepModel : public HandsOnStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mainMode READ mainModeName NOTIFY changed)
    Q_PROPERTY(QString modeName READ modeDisplayName NOTIFY changed)
    Q_PROPERTY(QString runState READ runStateName NOTIFY changed)
    Q_PROPERTY(bool holdingKeyboardButton READ holdingKeyboardButton NOTIFY changed)
    Q_PROPERTY(bool practiceComplete READ practiceComplete NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(QString inlineError READ inlineErrorText NOTIFY changed)
    Q_PROPERTY(QString selectedToneLabel READ selectedToneLabel NOTIFY changed)
    Q_PROPERTY(QString polishedTitle READ polishedTitle NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(QString bodyCopy READ bodyCopy NOTIFY changed)
    Q_PROPERTY(QString practicePhrase READ practicePhrase CONSTANT)
    Q_PROPERTY(QString modeHintIcon READ modeHintIcon NOTIFY changed)
    Q_PROPERTY(QString modeHintText READ modeHintText NOTIFY changed)
    Q_PROPERTY(QString primaryActionTitle READ primaryActionTitle NOTIFY changed)
    Q_PROPERTY(bool canUsePrimaryAction READ canUsePrimaryAction NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY changed)
    Q_PROPERTY(double listeningLevel READ listeningLevel NOTIFY changed)

public:
    enum class RunState { idle, waitingForWakeWord, waitingForSpeech, complete };

    // For QML: the host's onboarding services.
    explicit PracticeStepModel(QObject *parent = nullptr);
    PracticeStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);
    ~PracticeStepModel() override;

    [[nodiscard]] static QString practicePhrase();
    [[nodiscard]] static QString previewToneLabel(const QString &toneKey);

    [[nodiscard]] AlwaysListenMode mainMode() const;
    [[nodiscard]] QString mainModeName() const;
    [[nodiscard]] QString modeDisplayName() const;
    [[nodiscard]] RunState runState() const { return m_runState; }
    [[nodiscard]] QString runStateName() const;
    [[nodiscard]] bool holdingKeyboardButton() const { return m_holdingKeyboardButton; }
    [[nodiscard]] bool practiceComplete() const { return m_practiceComplete; }
    [[nodiscard]] QString resultText() const { return m_resultText; }
    [[nodiscard]] const std::optional<QString> &inlineError() const { return m_inlineError; }
    [[nodiscard]] QString inlineErrorText() const { return m_inlineError.value_or(QString()); }
    [[nodiscard]] QString selectedToneLabel() const { return m_selectedToneLabel; }
    // "POLISHED · " and, in capitals, the tone the result came back in (the user's tone until then).
    [[nodiscard]] QString polishedTitle() const;
    [[nodiscard]] bool isRecording() const;
    [[nodiscard]] QString bodyCopy() const;
    [[nodiscard]] QString modeHintIcon() const;
    [[nodiscard]] QString modeHintText() const;
    [[nodiscard]] QString primaryActionTitle() const;
    [[nodiscard]] bool canUsePrimaryAction() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString statusTint() const;
    [[nodiscard]] double listeningLevel() const;
    [[nodiscard]] bool speechGateArmed() const;

    Q_INVOKABLE void primaryAction();
    // The fallback button of the hands-free modes.
    Q_INVOKABLE void startCapture();
    // The hold-to-talk button: pressed (every change of its drag), and let go.
    Q_INVOKABLE void pressHoldButton();
    Q_INVOKABLE void releaseHoldButton();

    // The page came on screen, and left it.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

protected:
    void followVm(OnboardingViewModel &vm) override;

private:
    PracticeStepModel(OnboardingEnvironment *environment, QObject *parent);
    void loadSelectedToneLabel();
    // A stored tone's name as every view shows it; a key no record holds goes by the key.
    [[nodiscard]] QString toneLabel(const QString &key) const;
    void prepareForMode();
    void stopCaptureIfListening();
    void engageWakeStackIfNeeded();
    void disengageWakeStackIfNeeded();
    void engageSpeechGateForAlwaysOn();
    void handleAlwaysOnSpeechOnset();
    void handleWakeTrigger();
    void handlePhaseChange(const DictationPhase &phase) override;
    [[nodiscard]] bool isDone() const override { return m_practiceComplete; }
    void accept(const QString &text) override { completePractice(text); }
    void completePractice(const QString &text);
    void heardNothing() override;
    void resetRunStateAfterCaptureEnd();
    void cleanupLiveSessionIfOwned();

    RunState m_runState = RunState::idle;
    bool m_holdingKeyboardButton = false;
    QString m_resultText;
    bool m_practiceComplete = false;
    std::optional<QString> m_inlineError;
    QString m_selectedToneLabel;
    QString m_resultToneLabel;
};
