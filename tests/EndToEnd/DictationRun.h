// One dictation the way a user makes it, with the real executable: a signed-in session in the
// desktop's secret store, the backend played by a loopback server in the test process, the
// microphone a private sound server that plays a spoken sentence, and a window of the test's own
// with a text field in front. The test holds the dictation hotkey through X11's test extension
// while the sentence plays; the backend answers with a known polished text.
#pragma once

#include "support/AppHome.h"
#include "AppJournal.h"
#include "PipeFeed.h"
#include "support/LoopbackBackend.h"
#include "support/PulseTestServer.h"

#include <QLineEdit>
#include <QProcess>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>

class DictationRun
{
public:
    struct Secrets {
        QString accessToken;
        QString refreshToken;
        // 64 hex digits, as the application accepts it.
        QString appSecret;
    };
    struct Dictation {
        // What the sound server plays.
        QString spoken;
        // What the backend answers: the transcript and its polished form.
        QString transcript;
        QString polished;
    };

    // Why this machine cannot run the dictation (no display, no sound server, no secret store,
    // no speech synthesiser…); none when it can.
    [[nodiscard]] static std::optional<QString> missingFacility();

    DictationRun(Secrets secrets, Dictation dictation);
    // Stops the application if it still runs, then takes the session out of the secret store and
    // puts the accessibility switch back as it was.
    ~DictationRun();

    DictationRun(const DictationRun &) = delete;
    DictationRun &operator=(const DictationRun &) = delete;

    // Each step returns false with the reason in failure().
    // The backend, the sound server with its spoken sentence, the signed-in session, finished
    // onboarding and the window.
    [[nodiscard]] bool prepare();
    // How much audio the microphone hands over at a time (20 ms unless set); before prepare().
    void setMicrophonePiece(std::chrono::milliseconds piece) { m_microphonePiece = piece; }
    // Whether the application answers on the accessibility bus, for a test that presses its
    // buttons there (off unless set); before launch().
    void setAccessibleViews(bool on) { m_accessibleViews = on; }
    // Whether the user has finished onboarding (yes unless set): one who has not is met by it at
    // launch; before prepare().
    void setOnboardingFinished(bool finished) { m_onboardingFinished = finished; }
    // The program launched, such as an installed copy (the build tree's unless set); before launch().
    void setProgram(const QString &program) { m_program = program; }
    // A variable of the application's environment besides the run's own; before launch().
    void setEnvironmentValue(const QString &name, const QString &value) { m_extraEnvironment.insert(name, value); }
    // The application's command-line arguments (none unless set); before launch().
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    // Runs the application on another X display than the test's own (":<number>"), one the test
    // may take away: the hotkey is pressed there, and no window of the run's is in front of it
    // (the run's own field stays on the test's display); before launch().
    void setAppDisplay(const QString &display) { m_appDisplay = display; }
    // Whether the backend keeps its answers to the recording back until releaseAnswers(), as a
    // slow network would (off unless set).
    void setAnswersHeld(bool on) { m_answersHeld = on; }
    // Writes every answer kept back.
    void releaseAnswers() { m_backend.releaseHeld(); }
    // Dictates into another program's window, its X window id, instead of the run's own field
    // (0: the run's own again); before launch() or dictate().
    void setTargetWindow(quint64 window) { m_targetWindow = window; }
    // Starts the application and waits until its hotkey is watched; again after it has ended.
    [[nodiscard]] bool launch();
    // What the next dictations say and what the backend answers them, from prepare() on.
    [[nodiscard]] bool setDictation(Dictation dictation);
    // Brings the window in front, holds the hotkey while the sentence plays, lets go, and waits
    // until the backend has the recording. May be called again for another dictation.
    [[nodiscard]] bool dictate();
    // The first half of dictate(), for a caller that lets go of the hotkey itself: brings the
    // window in front and holds the hotkey until the sentence has played.
    [[nodiscard]] bool holdWhileSpeaking();
    // Queues `samples` (16 kHz mono s16le) for the microphone after whatever it still plays;
    // from prepare() on.
    void playToMicrophone(const QByteArray &samples) { m_feed->play(samples); }
    // The sentence as the microphone plays it (16 kHz mono s16le), from prepare() on.
    [[nodiscard]] const QByteArray &speech() const { return m_speech; }
    // Whether the microphone has played everything queued for it.
    [[nodiscard]] bool microphonePlayedAll() const { return m_feed && m_feed->queuedBytes() == 0; }
    // Marks the hotkey as let go by the caller, so that nothing presses or releases it again.
    void hotkeyReleasedElsewhere() { m_hotkeyDown = false; }
    // Waits until the field holds `text` (and nothing else).
    [[nodiscard]] bool waitForField(const QString &text);
    // Waits until the history store's files hold `text`: the record is written after the paste.
    [[nodiscard]] bool waitForHistory(const QString &text);
    // Waits for a journal line starting with `prefix` written since the current dictation began.
    [[nodiscard]] bool waitForJournalLine(const QString &prefix) { return waitForJournal(prefix, stepTimeoutMs); }
    // Opens the companion window the way a second launch from the desktop's menu does.
    [[nodiscard]] bool openWindowFromASecondLaunch();
    // Clicks the one showing button called `name` with the pointer once the view that holds it
    // has settled.
    [[nodiscard]] bool clickButton(const QString &name);
    // Stops the application the way a session manager does and waits for its orderly exit.
    [[nodiscard]] bool quit();
    // The first half of quit(): the session manager's SIGTERM (or another signal that asks a
    // program to end, such as the closed terminal's SIGHUP), without waiting.
    void askToQuit(int signalNumber = SIGTERM);
    // Waits up to `timeoutMs` for the orderly exit (code 0) of an application asked to quit.
    [[nodiscard]] bool waitForExit(int timeoutMs = stepTimeoutMs);
    // Waits until an application asked to stop by other means has gone, however it ended.
    [[nodiscard]] bool waitForStop(int timeoutMs = stepTimeoutMs);
    [[nodiscard]] bool isRunning() const { return m_app.state() != QProcess::NotRunning; }
    [[nodiscard]] QString failure() const { return m_failure; }

    [[nodiscard]] QLineEdit &field() { return *m_field; }
    [[nodiscard]] LoopbackBackend &backend() { return m_backend; }
    // The running application's, for a caller that watches what it costs.
    [[nodiscard]] qint64 processId() const { return m_app.processId(); }
    // The environment the application runs in, for a second launch beside it.
    [[nodiscard]] QProcessEnvironment environment() const { return m_app.processEnvironment(); }
    [[nodiscard]] const AppHome &home() const { return m_home; }
    [[nodiscard]] AppJournal journal() const { return AppJournal(m_home.journalPath()); }
    // The requests that carried the recording.
    [[nodiscard]] QList<LoopbackBackend::Request> uploads() const;
    // What the application printed.
    [[nodiscard]] QByteArray output();

private:
    static constexpr int stepTimeoutMs = 15000;

    bool fail(const QString &why);
    void scriptBackend();
    [[nodiscard]] LoopbackBackend::Reply answer(const LoopbackBackend::Request &request) const;
    bool startSoundServer();
    bool seedSession();
    bool bringWindowToFront();
    // Presses (down) or lets go of the hotkey's keys.
    bool playHotkey(bool down);
    // Waits for a journal line starting with `prefix` among the lines written since the current
    // dictation began; a refused or failed dictation ends the wait.
    bool waitForJournal(const QString &prefix, int timeoutMs);

    Secrets m_secrets;
    Dictation m_dictation;
    AppHome m_home;
    LoopbackBackend m_backend;
    PulseTestServer m_sound;
    std::unique_ptr<PipeFeed> m_feed;
    std::chrono::milliseconds m_microphonePiece{20};
    bool m_accessibleViews = false;
    bool m_onboardingFinished = true;
    bool m_answersHeld = false;
    QProcessEnvironment m_extraEnvironment;
    QByteArray m_speech;
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_field = nullptr;
    QProcess m_app;
    QByteArray m_output;
    bool m_sessionSeeded = false;
    std::optional<bool> m_accessibilityWas;
    bool m_hotkeyDown = false;
    // How many journal lines there were when the current dictation began.
    qsizetype m_journalMark = 0;
    QString m_failure;
    QString m_program;
    QStringList m_arguments;
    QString m_appDisplay;
    quint64 m_targetWindow = 0;
};
