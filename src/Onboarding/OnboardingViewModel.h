// The onboarding's step machine, one per onboarding screen: the step on screen and the moves
// forward, back and to an earlier step; the end of the onboarding; keyboard listening held until
// the user chooses a mode; a held mode choice applied later; the Sign Up step's moves on a
// session; and every onboarding event sent once. A preview walks the steps without any of the
// effects. GUI thread only.
#pragma once

#include "Core/OnboardingStep.h"
#include "Health/AlwaysListenMode.h"
#include "Onboarding/OnboardingEnvironment.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>


class OnboardingViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int currentStep READ currentStepIndex WRITE setCurrentStepIndex NOTIFY currentStepChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setPreviewBeforeStart NOTIFY isPreviewChanged)
    Q_PROPERTY(bool isReauthEntry READ isReauthEntry NOTIFY isReauthEntryChanged)
    Q_PROPERTY(bool lastNavigationWasBack READ lastNavigationWasBack NOTIFY currentStepChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY isCompletedChanged)
    Q_PROPERTY(QString pendingModeChoice READ pendingModeChoiceRaw WRITE setPendingModeChoiceRaw NOTIFY pendingModeChoiceChanged)
    Q_PROPERTY(QString pendingModeRefusal READ pendingModeRefusal NOTIFY pendingModeRefusalChanged)
    Q_PROPERTY(QString previewToneChoice READ previewToneChoice WRITE setPreviewToneChoice NOTIFY previewToneChoiceChanged)
    Q_PROPERTY(int firstAppNextRequest READ firstAppNextRequest NOTIFY firstAppNextRequestChanged)
    Q_PROPERTY(int firstAppBackRequest READ firstAppBackRequest NOTIFY firstAppBackRequestChanged)
    Q_PROPERTY(QStringList learnCompletedLessonIDs READ learnCompletedLessonIDList WRITE setLearnCompletedLessonIDList
                   NOTIFY learnCompletedLessonIDsChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)

public:
    // For QML: the host's services are read, and the onboarding starts, once the object is
    // complete (so that `isPreview` is set first).
    explicit OnboardingViewModel(QObject *parent = nullptr);
    // Starts at once over `environment`.
    OnboardingViewModel(OnboardingEnvironment &environment, bool isPreview, QObject *parent = nullptr);

    // The completion setting as stored now; false without services.
    [[nodiscard]] static bool isOnboardingCompleted(const OnboardingEnvironment *environment);

    [[nodiscard]] OnboardingStep currentStep() const { return m_currentStep; }
    // Any assignment that changes the step runs the step-change rule (keyboard mode, step event).
    void setCurrentStep(OnboardingStep step);
    [[nodiscard]] int currentStepIndex() const { return int(m_currentStep); }
    void setCurrentStepIndex(int index);
    [[nodiscard]] bool isPreview() const { return m_isPreview; }
    // The host's services, or null before they are read.
    [[nodiscard]] OnboardingEnvironment *environment() const { return m_environment; }
    void setPreviewBeforeStart(bool preview);
    [[nodiscard]] bool isReauthEntry() const { return m_isReauthEntry; }
    [[nodiscard]] bool lastNavigationWasBack() const { return m_lastNavigationWasBack; }
    [[nodiscard]] bool isCompleted() const { return m_isCompleted; }
    [[nodiscard]] std::optional<AlwaysListenMode> pendingModeChoice() const { return m_pendingModeChoice; }
    void setPendingModeChoice(std::optional<AlwaysListenMode> mode);
    [[nodiscard]] QString pendingModeChoiceRaw() const;
    void setPendingModeChoiceRaw(const QString &raw);
    // Why the held mode choice could not be applied; empty when it was, or none was held.
    [[nodiscard]] QString pendingModeRefusal() const { return m_pendingModeRefusal; }
    [[nodiscard]] QString previewToneChoice() const { return m_previewToneChoice; }
    void setPreviewToneChoice(const QString &tone);
    [[nodiscard]] int firstAppNextRequest() const { return m_firstAppNextRequest; }
    [[nodiscard]] int firstAppBackRequest() const { return m_firstAppBackRequest; }
    [[nodiscard]] const QSet<QString> &learnCompletedLessonIDs() const { return m_learnCompletedLessonIDs; }
    [[nodiscard]] QStringList learnCompletedLessonIDList() const;
    void setLearnCompletedLessonIDList(const QStringList &ids);
    [[nodiscard]] bool didMakeExplicitModeChoice() const { return m_didMakeExplicitModeChoice; }
    // The global mode picked at the Mode step; none until one is picked (never in preview).
    [[nodiscard]] std::optional<AlwaysListenMode> selectedGlobalMode() const { return m_selectedGlobalModeForAnalytics; }
    [[nodiscard]] static int stepCount();

    Q_INVOKABLE void advance();
    Q_INVOKABLE void back();
    Q_INVOKABLE void jump(int step);
    void jumpTo(OnboardingStep step);
    Q_INVOKABLE void complete();
    Q_INVOKABLE void requestFirstAppBack();
    Q_INVOKABLE void requestFirstAppNext();
    Q_INVOKABLE void noteExplicitModeChoice();
    void recordGlobalModeSelection(AlwaysListenMode mode);
    Q_INVOKABLE void recordGlobalModeSelection(const QString &rawMode);
    void recordFirstAppConfiguration(const QString &bundleID, AlwaysListenMode appMode, bool usesOverride);
    Q_INVOKABLE void applyPendingModeChoiceIfPossible();
    // Drops the held mode choice without trying it, for `reason` (said like any other refusal).
    void refusePendingModeChoice(const QString &reason);
    Q_INVOKABLE void advanceAfterInteractiveSignInIfNeeded(bool hasSession);
    Q_INVOKABLE void autoAdvanceFromStoredSignInIfNeeded(bool hasSession);
    void enforceKeyboardModeBeforeExplicitModeChoice();

    // QQmlParserStatus.
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void currentStepChanged();
    void isPreviewChanged();
    void isReauthEntryChanged();
    void isCompletedChanged();
    void pendingModeChoiceChanged();
    void pendingModeRefusalChanged();
    void previewToneChoiceChanged();
    void firstAppNextRequestChanged();
    void firstAppBackRequestChanged();
    void learnCompletedLessonIDsChanged();

private:
    void start();
    // Real (not a preview) and over services.
    [[nodiscard]] bool hasEffects() const { return !m_isPreview && m_environment; }
    void setLastNavigationWasBack(bool back);
    void emitStepViewed(OnboardingStep step);
    void setPendingModeRefusal(const QString &refusal);
    void noteHeldModeRefused(AlwaysListenMode mode, const QString &reason);
    [[nodiscard]] QString globalModeForAnalytics() const;

    QPointer<OnboardingEnvironment> m_environment;
    bool m_started = false;
    OnboardingStep m_currentStep = OnboardingStep::permissions;
    bool m_isReauthEntry = false;
    bool m_isPreview = false;
    bool m_didAutoAdvanceFromStoredSignIn = false;
    bool m_lastNavigationWasBack = false;
    bool m_isCompleted = false;
    std::optional<AlwaysListenMode> m_pendingModeChoice;
    QString m_pendingModeRefusal;
    QString m_previewToneChoice;
    int m_firstAppNextRequest = 0;
    int m_firstAppBackRequest = 0;
    bool m_didMakeExplicitModeChoice = false;
    QSet<QString> m_learnCompletedLessonIDs;
    std::optional<AlwaysListenMode> m_selectedGlobalModeForAnalytics;
    std::optional<QString> m_firstAppBundleIDForAnalytics;
    std::optional<AlwaysListenMode> m_firstAppModeForAnalytics;
    std::optional<bool> m_firstAppUsesOverrideForAnalytics;
};
