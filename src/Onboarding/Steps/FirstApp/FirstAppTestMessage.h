// The First App step's test message: one try-it dictation in the mode chosen for the application,
// started here or claimed when another trigger started it, its result taken once from the sample
// store or the dictation phase, whichever comes first, and in the always-on mode the speech onset
// that starts it. GUI thread only.
#pragma once

#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DictationPhase;
class OnboardingAmbientSpeechGate;
class OnboardingEnvironment;

class FirstAppTestMessage final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        // The step's test-message stage is open.
        std::function<bool()> onStage;
        // The step shows a preview: typing a message is the test.
        std::function<bool()> isPreview;
        std::function<bool()> hasRealOnboarding;
        // The mode the application will listen in.
        std::function<AlwaysListenMode()> mode;
        // Sets the step's error line without a notice.
        std::function<void(const std::optional<QString> &)> setError;
        // What the step shows changed.
        std::function<void()> changed;
    };

    // `environment` null: a step without the onboarding's services.
    FirstAppTestMessage(OnboardingEnvironment *environment, Peers peers, QObject *parent = nullptr);
    ~FirstAppTestMessage() override;

    [[nodiscard]] bool ownsSession() const { return m_ownsSession; }
    [[nodiscard]] bool complete() const { return m_complete; }
    [[nodiscard]] QString preview() const { return m_preview; }
    [[nodiscard]] bool isProcessing() const;
    [[nodiscard]] QString instructions() const;
    [[nodiscard]] QString actionTitle() const;

    void setPreview(const QString &text);
    // Starts the try-it dictation, or stops the one this step owns.
    void toggleRecording(const QString &activationSource);
    void phaseChanged(const DictationPhase &phase);
    // Takes the sample store's result when there is one; false when it was not this message.
    bool consumeResultIfAvailable();
    // The dictated text, or none heard.
    void finish(const QString &text);
    // The stage opened or its mode changed: a stale result goes, and in the always-on mode the
    // next speech onset starts the message.
    void prepare();
    // Forgets a finished message, unless a dictation of it runs.
    void reset();
    // The voiceprint could not be made of it: a new message is needed.
    void discard() { m_complete = false; }
    void cancelSessionIfNeeded();
    void disengageGate();

private:
    OnboardingEnvironment *m_environment;
    Peers m_peers;
    std::unique_ptr<OnboardingAmbientSpeechGate> m_speechGate;
    bool m_ownsSession = false;
    bool m_complete = false;
    QString m_preview;
};
