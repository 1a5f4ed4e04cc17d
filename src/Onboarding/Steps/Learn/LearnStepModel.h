// The Learn step's lesson run: three lessons, one per way of starting a dictation (press-and-hold
// with the pointer or the hotkey, the wake phrase, Always On), each finished by one training
// phrase said through a try-it dictation whose recording stays as a voice sample.
//
// A try-out said while the step shows completes the current lesson, whoever started its session:
// the lesson itself, the wake-word coordinator answering the phrase, the hotkey. A session an
// activation the lesson names started (the hotkey in the lesson that says to hold it) is shown as
// the lesson's own recording. A capture that heard nothing completes nothing: the
// lesson asks again and keeps no sample of it. A wake lesson whose phrase the recogniser never
// hears (it knows one language, and not every voice) offers, after a while, the skip a lesson
// without its permission offers, so that nobody is held at it. GUI thread only.
#pragma once

#include "AppState/DictationPhase.h"
#include "Onboarding/Steps/HandsOnStepModel.h"
#include "Onboarding/Steps/Learn/LearnLessons.h"
#include "Onboarding/Steps/Learn/LearnRunTexts.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>


class LearnStepModel : public HandsOnStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lessonIndex READ lessonIndex NOTIFY changed)
    Q_PROPERTY(int lessonCount READ lessonCount CONSTANT)
    Q_PROPERTY(QString lessonID READ lessonID NOTIFY changed)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString bodyCopy READ bodyCopy NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(QString videoResource READ videoResource NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString phraseCardTitle READ phraseCardTitle NOTIFY changed)
    Q_PROPERTY(QString phraseHelpText READ phraseHelpText NOTIFY changed)
    Q_PROPERTY(QString runState READ runStateName NOTIFY changed)
    Q_PROPERTY(bool isCurrentComplete READ isCurrentComplete NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool permissionBlocked READ currentLessonPermissionBlocked NOTIFY changed)
    Q_PROPERTY(bool wakeWordUnheard READ wakeWordUnheard NOTIFY changed)
    Q_PROPERTY(bool canSkipLesson READ canSkipLesson NOTIFY changed)
    Q_PROPERTY(QString unheardHint READ unheardHint NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString draftText READ draftText WRITE setDraftText NOTIFY changed)
    Q_PROPERTY(QString wakeWord READ resolvedWakeDisplayWord NOTIFY changed)
    Q_PROPERTY(QString primaryActionTitle READ primaryActionTitle NOTIFY changed)
    Q_PROPERTY(bool canUsePrimaryAction READ canUsePrimaryAction NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY changed)
    Q_PROPERTY(QString demoHeadline READ demoHeadline NOTIFY changed)
    Q_PROPERTY(QString demoCaption READ demoCaption NOTIFY changed)
    Q_PROPERTY(QString messageError READ messageError NOTIFY changed)

public:
    using RunState = LearnRunState;
    using Lesson = LearnLessons::Lesson;

    // How long the wake lesson listens without a match before it offers to skip.
    static constexpr qint64 wakeUnheardSkipMs = 25000;

    // For QML: the host's onboarding services.
    explicit LearnStepModel(QObject *parent = nullptr);
    LearnStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);
    ~LearnStepModel() override;

    [[nodiscard]] int lessonIndex() const { return m_lessonIndex; }
    [[nodiscard]] int lessonCount() const { return int(m_lessons.size()); }
    [[nodiscard]] const Lesson &lesson() const;
    [[nodiscard]] QString lessonID() const { return lesson().id; }
    [[nodiscard]] QString eyebrow() const { return lesson().eyebrow; }
    [[nodiscard]] QString title() const { return lesson().title; }
    [[nodiscard]] QString bodyCopy() const;
    [[nodiscard]] QString prompt() const { return lesson().prompt; }
    [[nodiscard]] QString videoResource() const { return lesson().videoResource; }
    [[nodiscard]] QString icon() const { return lesson().icon; }
    [[nodiscard]] QString tint() const { return lesson().tint; }
    [[nodiscard]] QString phraseCardTitle() const { return LearnLessons::phraseCardTitle(lesson().id); }
    [[nodiscard]] QString phraseHelpText() const { return LearnLessons::phraseHelpText(lesson().id); }
    [[nodiscard]] RunState runState() const { return m_runState; }
    [[nodiscard]] QString runStateName() const { return LearnRunTexts::stateName(m_runState); }
    [[nodiscard]] bool isLastLesson() const { return m_lessonIndex >= lessonCount() - 1; }
    [[nodiscard]] bool isCurrentComplete() const;
    [[nodiscard]] bool isRecording() const;
    [[nodiscard]] bool currentLessonPermissionBlocked() const;
    // The wake lesson has listened for a while and heard no wake phrase.
    [[nodiscard]] bool wakeWordUnheard() const { return m_wakeWordUnheard; }
    // The lesson may be skipped: its permission is missing or its wake phrase goes unheard.
    [[nodiscard]] bool canSkipLesson() const { return currentLessonPermissionBlocked() || m_wakeWordUnheard; }
    // What the lesson says once its wake phrase has gone unheard.
    [[nodiscard]] QString unheardHint() const;
    [[nodiscard]] const std::optional<QString> &error() const { return m_error; }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] QString draftText() const { return m_draftText; }
    void setDraftText(const QString &text);
    [[nodiscard]] QString resolvedWakeDisplayWord() const;
    [[nodiscard]] QString primaryActionTitle() const;
    [[nodiscard]] bool canUsePrimaryAction() const;
    [[nodiscard]] QString statusText() const { return LearnRunTexts::status(shownRun()); }
    [[nodiscard]] QString statusTint() const { return LearnRunTexts::statusTint(shownRun()); }
    [[nodiscard]] QString demoHeadline() const { return LearnRunTexts::demoHeadline(shownRun()); }
    [[nodiscard]] QString demoCaption() const { return LearnRunTexts::demoCaption(shownRun()); }
    // The commit's error when there is one, else the lesson's.
    [[nodiscard]] QString messageError() const;

    Q_INVOKABLE void primaryAction();
    Q_INVOKABLE void skipBlockedLesson();
    // The practice area's hold and release.
    Q_INVOKABLE void startCurrentLessonCapture();
    Q_INVOKABLE void stopPipelineIfListening();

    // The step came on screen, and left it.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

protected:
    void followVm(OnboardingViewModel &vm) override;

private:
    LearnStepModel(OnboardingEnvironment *environment, QObject *parent);
    [[nodiscard]] bool isComplete(const QString &lessonID) const;
    [[nodiscard]] bool isCommitting() const;
    // The current lesson's run as the page shows it.
    [[nodiscard]] LearnRunTexts::Run shownRun() const;
    void setLessonIndex(int index);
    void prepareCurrentLesson();
    void handlePhaseChange(const DictationPhase &phase) override;
    [[nodiscard]] bool isDone() const override { return isCurrentComplete(); }
    void resultAfterDone() override;
    void accept(const QString &text) override;
    void cleanupLiveSessionIfOwned();
    void armCurrentLesson();
    void startPipeline(const Lesson &lesson);
    void engageRealWakeStackIfNeeded();
    void disengageRealWakeStackIfNeeded();
    void engageSpeechGateForAlwaysOn();
    void disengageSpeechGate();
    void handleAlwaysOnSpeechOnset();
    void handleLessonWakeTrigger();
    // Starts the wait for a match anew; and stops it, forgetting that the phrase went unheard.
    void awaitWakeMatch();
    void stopAwaitingWakeMatch();
    void heardNothing() override;
    void completeLesson(const QString &lessonID, const QString &text);
    void appendToDraft(const QString &text);
    void dropSession();

    // Worked out anew at each language change: the lessons' texts are kept, not looked up where shown.
    QList<Lesson> m_lessons = LearnLessons::all();
    int m_lessonIndex = 0;
    RunState m_runState = RunState::idle;
    QString m_draftText;
    std::optional<QString> m_error;
    std::optional<QString> m_activeLessonID;
    std::optional<Clock::TimerId> m_unheardTimer;
    bool m_wakeWordUnheard = false;
};
