// The First App step's wake-word check and its save: the application's settings, the voiceprint of
// the onboarding's samples (or, without a speaker model, the samples discarded and the user told),
// Always On for the application once that voiceprint is saved, a held mode choice applied or
// refused, and the end of the onboarding. GUI thread only.
#pragma once

#include "Models/PostAction.h"
#include "Onboarding/Steps/FirstApp/FirstAppChoices.h"
#include "TextDelivery/InstalledAppsScanner.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class OnboardingEnvironment;
class OnboardingViewModel;

// What the step holds for the picked application at the moment it is asked.
struct FirstAppSetupChoices {
    std::optional<InstalledAppsScanner::InstalledApp> app;
    FirstAppModeSelection modeSelection = FirstAppModeSelection::global;
    // The mode the application will listen in.
    AlwaysListenMode appMode = AlwaysListenMode::Keyboard;
    bool usesPersonalInstruction = false;
    QString toneKey;
    QString customInstruction;
    QString customWakeWord;
    PostAction postAction = PostAction::none;
};

class FirstAppSetupSaver
{
public:
    static constexpr int minimumWakeWordLength = 2;

    struct Peers {
        // Read afresh each time: the choices may change while the voiceprint is made.
        std::function<FirstAppSetupChoices()> choices;
        std::function<OnboardingViewModel *()> flow;
        std::function<bool()> isPreview;
        // A test message was dictated and is kept.
        std::function<bool()> testMessageComplete;
        // Sets the step's error line.
        std::function<void(const std::optional<QString> &)> setError;
        // The test message the voiceprint was to be made of is gone: a new one is needed.
        std::function<void()> discardTestMessage;
        // What the save has to tell before the onboarding ends, behind a last press.
        std::function<void(const QString &)> showCompletionNotice;
        // What the step shows changed.
        std::function<void()> changed;
    };

    // `environment` null: a step without the onboarding's services.
    FirstAppSetupSaver(OnboardingEnvironment *environment, Peers peers);
    ~FirstAppSetupSaver();

    // The wake word typed for the picked application may be kept; false with the reason shown.
    bool validateWakeWord();
    // Writes the application's settings and re-routes at once; then makes the voiceprint and
    // finishes in a task.
    void persistAndAdvance();
    // The step goes: a voiceprint still being made ends nothing of it any more.
    void abandon() { *m_alive = false; }

private:
    QCoro::Task<> commitAndFinish(InstalledAppsScanner::InstalledApp app);
    // `stored` is the selection the application's settings now hold.
    void finish(const InstalledAppsScanner::InstalledApp &app, const QString &notice, bool voiceprintImpossible,
                FirstAppModeSelection stored);

    OnboardingEnvironment *m_environment;
    Peers m_peers;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
