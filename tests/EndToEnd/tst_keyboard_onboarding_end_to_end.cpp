// A new user who works without a pointer, on a small screen (1024 by 640): the real executable,
// signed in against the loopback backend and hearing a private sound server, opens on onboarding,
// and the user walks it from the language step to Home with Tab, Shift+Tab, Space and Return
// alone, saying each lesson's phrase aloud, and goes on to the pages that tune the application set
// up on the way. On every page a round of Tab reaches each control a user can act on, its focus
// ring drawn, and Tab always moves on, out of a text box too; the choices say over the
// accessibility bus whether they are picked, as a screen reader reads them; a control that goes
// away leaves the keyboard on something a reader names.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "HandsFreeUser.h"
#include "KeyboardFocus.h"

#include "DesignSystem/Theme.h"
#include "support/SpokenAudio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
using Control = KeyboardFocus::Control;

constexpr int stepTimeoutMs = 20000;
// A round of Tab on the busiest page (the Apps page's editor) takes fewer presses.
constexpr int roundLimit = 120;

const DictationRun::Secrets secrets{u"keyboard-access-4Lw2"_s, u"keyboard-refresh-9Jd6"_s,
                                    u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
const DictationRun::Dictation sentence{u"Hello there, this is my first phrase."_s,
                                       u"hello there this is my first phrase"_s,
                                       u"Hello there, this is my first phrase."_s};
const QString appName = u"Walk Notes"_s;
}

class KeyboardOnboardingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictationRun> m_run;
    std::unique_ptr<KeyboardFocus> m_focus;
    QByteArray m_speech;
    // Between the phrases the microphone hears a quiet room: exact zeros read as a dead
    // microphone, which the application restarts, a lesson's capture with it.
    QTimer m_room;
    QColor m_ring = Theme::purple();
    qsizetype m_journalMark = 0;
    QElapsedTimer m_walk;

    [[nodiscard]] qint64 pid() const { return m_run->processId(); }
    // A failure's message is cut short: the application's journal goes to the output whole.
    void tellStory()
    {
        qWarning().noquote() << "--- nolvar journal ---\n"
                             << m_run->journal().messages() << "\n--- nolvar output ---\n"
                             << QString::fromUtf8(m_run->output());
    }

    // Whether the journal shows a line starting with `prefix` since the mark (a step shown: the
    // onboarding's "Onboarding step: <slug>").
    [[nodiscard]] bool journalSays(const QString &prefix, const QString &step = {}) const
    {
        const QList<QJsonObject> events = m_run->journal().events();
        for (qsizetype index = m_journalMark; index < events.size(); ++index) {
            const QJsonObject &event = events.at(index);
            if (!event.value(u"msg"_s).toString().startsWith(prefix))
                continue;
            if (step.isEmpty() || event.value(u"payload"_s).toObject().value(u"onboarding_step"_s).toString() == step)
                return true;
        }
        return false;
    }
    void markJournal() { m_journalMark = m_run->journal().events().size(); }
    // Waits until the step `slug` is shown and holds the keyboard, as it does once it has come in:
    // a reader following the focus hears its title.
    void waitForStep(const QString &slug, const QString &title)
    {
        if (!QTest::qWaitFor([&] { return journalSays(u"Onboarding step: "_s, slug); }, stepTimeoutMs)) {
            tellStory();
            QFAIL(qPrintable(u"no step "_s + slug));
        }
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const std::optional<Control> now = m_focus->focused();
                         if (now && now->key() == u"panel: "_s + title)
                             return true;
                         // The focus may have moved before the walk listened, as the window opened.
                         m_focus->lookUp();
                         return false;
                     },
                     stepTimeoutMs),
                 qPrintable(u"the step %1 never took the keyboard; it is on %2"_s.arg(
                     slug, m_focus->focused() ? m_focus->focused()->said() : u"nothing"_s)));
    }

    [[nodiscard]] std::optional<Control> actionable(const QString &key) const
    {
        for (const Control &control : m_focus->actionable()) {
            if (control.key() == key)
                return control;
        }
        return std::nullopt;
    }
    // Waits until the page offers `key` ("push button: Next mode"), enabled.
    void waitForControl(const QString &key)
    {
        if (QTest::qWaitFor([&] { return actionable(key).has_value(); }, stepTimeoutMs))
            return;
        tellStory();
        QFAIL(qPrintable(u"no %1 to act on"_s.arg(key)));
    }

    // Presses Tab (or Shift+Tab) until `key` holds the focus; with `ringed`, every control on the
    // way shows its ring.
    void tabTo(const QString &key, bool forward = true, bool ringed = false)
    {
        for (int presses = 0; presses < roundLimit; ++presses) {
            if (const std::optional<Control> now = m_focus->focused(); now && now->key() == key)
                return;
            const std::optional<Control> reached = m_focus->move(forward ? u"Tab"_s : u"shift+Tab"_s);
            QVERIFY2(reached,
                     qPrintable(u"the focus stayed on %1 on the way to %2"_s.arg(
                         m_focus->focused() ? m_focus->focused()->said() : u"nothing"_s, key)));
            // A slider rings its handle, not its edges, where the screen is read.
            if (ringed && reached && reached->role != u"slider"_s && !m_focus->ringShown(m_ring)) {
                saveScreen(u"no-ring"_s);
                QFAIL(qPrintable(m_focus->ringProblem() + u" on the way to "_s + key));
            }
        }
        QFAIL(qPrintable(u"Tab never reached "_s + key));
    }

    // One round of Tab from wherever the focus is until it comes back: every control it reaches
    // shows its ring, and every control the page offers is among them. The controls reached, in
    // their order.
    QList<Control> tabRound(const QString &page)
    {
        QList<Control> reached;
        QSet<QString> seen;
        for (int presses = 0; presses < roundLimit; ++presses) {
            const std::optional<Control> now = m_focus->move(u"Tab"_s);
            if (!now) {
                saveScreen(u"stuck"_s);
                qWarning().noquote() << "the focus stayed on"
                                     << (m_focus->focused() ? m_focus->focused()->said() : u"nothing"_s) << "on" << page
                                     << "with the keyboard in" << keyboardWindows();
                // The journal tells whether the application stalled or something else took the keys.
                tellStory();
                return {};
            }
            // Also once the round has come back: the ring must have left the control before.
            if (!m_focus->ringShown(m_ring)) {
                saveScreen(u"no-ring"_s);
                qWarning().noquote() << m_focus->ringProblem() << "on" << page;
                return {};
            }
            if (seen.contains(now->key()))
                break;
            seen.insert(now->key());
            reached << *now;
        }
        for (const Control &offered : m_focus->actionable()) {
            if (!seen.contains(offered.key())) {
                qWarning().noquote() << "Tab never reaches" << offered.said() << "on" << page;
                return {};
            }
        }
        return reached;
    }
    void walkRound(const QString &page)
    {
        QVERIFY2(!tabRound(page).isEmpty(), qPrintable(u"the round of Tab on "_s + page + u" failed"_s));
    }

    // Says the phrase while `start` and `finish` have the capture run: the lesson's recording
    // starts, the microphone plays the phrase, and the capture ends.
    void sayPhrase(const std::function<void()> &start, const std::function<void()> &finish = {})
    {
        markJournal();
        m_room.stop();
        start();
        if (!QTest::qWaitFor([&] { return journalSays(u"Dictation recorder started"_s); }, stepTimeoutMs)) {
            tellStory();
            QFAIL("no recording started");
        }
        m_run->playToMicrophone(m_speech);
        if (!QTest::qWaitFor([&] { return m_run->microphonePlayedAll(); }, stepTimeoutMs)) {
            tellStory();
            QFAIL("the microphone was not heard to the end");
        }
        if (finish)
            finish();
        m_room.start();
    }
    void holdSpaceWhileSaying()
    {
        sayPhrase([] { QVERIFY(KeyboardFocus::hold(u"space"_s, true)); },
                  [] { QVERIFY(KeyboardFocus::hold(u"space"_s, false)); });
    }
    void press(const QString &key)
    {
        tabTo(key);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(KeyboardFocus::type(u"space"_s));
    }

    // Where the control that held the keyboard, one of `gone`, has gone away, the keyboard is on a
    // control or a pane in sight that a reader names, not on the hidden control nor on a nameless
    // frame around them.
    void keyboardStaysNamed(const QStringList &gone)
    {
        const bool named = QTest::qWaitFor(
            [&] {
                const std::optional<Control> now = m_focus->focused();
                return now && !now->name.isEmpty() && (!gone.contains(now->key()) || actionable(now->key()));
            },
            stepTimeoutMs);
        QVERIFY2(named,
                 qPrintable(u"once %1 went the keyboard is on %2"_s.arg(
                     gone.join(u" or "_s), m_focus->focused() ? m_focus->focused()->said() : u"nothing"_s)));
    }

    // The choices of one group a stage offers, `siblings` by key: Space on one that is not picked
    // picks it and lets go of the others, and Space on the one picked before takes it back.
    void picksOneOf(const QStringList &siblings)
    {
        QStringList picked;
        for (const QString &key : siblings) {
            const std::optional<Control> choice = actionable(key);
            QVERIFY2(choice, qPrintable(u"no "_s + key));
            if (choice->checked)
                picked << key;
        }
        QCOMPARE(picked.size(), 1);
        const QString other = *std::find_if(siblings.cbegin(), siblings.cend(),
                                            [&](const QString &key) { return key != picked.first(); });
        for (const QString &key : {other, picked.first()}) {
            tabTo(key);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(KeyboardFocus::type(u"space"_s));
            QTRY_VERIFY2(m_focus->focused()->checked, qPrintable(m_focus->focused()->said()));
            // The ones the stage has scrolled out of sight are not on the bus to be read.
            int read = 0;
            for (const QString &sibling : siblings) {
                const std::optional<Control> choice = actionable(sibling);
                if (!choice)
                    continue;
                ++read;
                QVERIFY2(
                    choice->checked == (sibling == key),
                    qPrintable(u"after Space on %1: %2 (checked: %3)"_s.arg(key, choice->said()).arg(choice->checked)));
            }
            QVERIFY2(read > 1, qPrintable(u"after Space on %1 none of the others is in sight"_s.arg(key)));
        }
    }
    // The radio buttons a stage's round reaches just before its Next (the stage's own, after its
    // header: the application rows above it are radio buttons too), but for those named in `others`.
    static QStringList stageChoices(const QList<Control> &round, const QStringList &others = {})
    {
        QStringList keys;
        const qsizetype next = std::find_if(
                                   round.cbegin(), round.cend(),
                                   [](const Control &control) { return control.key() == u"push button: Next"_s; })
            - round.cbegin();
        for (qsizetype back = 1; next < round.size() && back < round.size(); ++back) {
            const Control &control = round.at((next - back + round.size()) % round.size());
            if (control.role != u"radio button"_s)
                break;
            if (!others.contains(control.name))
                keys.prepend(control.key());
        }
        return keys;
    }

    void saveScreen(const QString &name)
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QString folder = qEnvironmentVariable("NOLVAR_SHOT_DIR", QDir::tempPath());
        screen->grabWindow(0).save(QDir(folder).filePath(
            u"keyboard-%1-%2x%3.png"_s.arg(name).arg(screen->size().width()).arg(screen->size().height())));
    }

    // The window in front as the window manager has it, then the one the keys go to, each as its
    // title and process: a window the manager is not told of can take the keys from behind it.
    static QString keyboardWindows()
    {
        QProcess active;
        active.start(u"xdotool"_s,
                     {u"getactivewindow"_s, u"getwindowname"_s, u"getwindowpid"_s, u"getwindowfocus"_s,
                      u"getwindowname"_s, u"getwindowpid"_s});
        return active.waitForFinished(2000) ? QString::fromUtf8(active.readAllStandardOutput().simplified())
                                            : u"no window"_s;
    }
    void waitForWindowInFront()
    {
        const auto inFront = [this] {
            QProcess active;
            active.start(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowpid"_s});
            return active.waitForFinished(2000) && active.readAllStandardOutput().trimmed().toLongLong() == pid();
        };
        QVERIFY2(QTest::qWaitFor(inFront, stepTimeoutMs), "the onboarding window never came to the front");
    }

    // Presses `button` and waits until the step `slug` has come in, named `title`.
    void moveOnTo(const QString &button, const QString &slug, const QString &title)
    {
        markJournal();
        press(button);
        if (!QTest::currentTestFailed())
            waitForStep(slug, title);
    }
    // Once `button` is offered, walks a round of Tab on `page`, then holds Space on `button`
    // while the phrase is said, until the page offers `then`.
    void holdToSay(const QString &page, const QString &button, const QString &then)
    {
        waitForControl(button);
        if (QTest::currentTestFailed())
            return;
        saveScreen(page);
        walkRound(page);
        if (QTest::currentTestFailed())
            return;
        tabTo(button);
        if (QTest::currentTestFailed())
            return;
        holdSpaceWhileSaying();
        if (!QTest::currentTestFailed())
            waitForControl(then);
    }
    // The radio buttons a round of Tab reached, as "name" or "name (checked)".
    static QStringList choices(const QList<Control> &round)
    {
        QStringList said;
        for (const Control &control : round) {
            if (control.role == u"radio button"_s)
                said << control.name + (control.checked ? u" (checked)"_s : QString());
        }
        return said;
    }

    // Language: the desktop's English is picked and primary; another language is picked and let
    // go again with Space, and says so each time.
    void walkLanguage()
    {
        walkRound(u"language"_s);
        tabTo(u"check box: English"_s);
        if (QTest::currentTestFailed())
            return;
        const Control english = *m_focus->focused();
        QVERIFY2(english.checked && english.description == u"PRIMARY"_s, qPrintable(english.said()));
        tabTo(u"check box: Deutsch"_s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!m_focus->focused()->checked);
        QVERIFY(KeyboardFocus::type(u"space"_s));
        QTRY_VERIFY(m_focus->focused()->checked);
        QVERIFY2(m_focus->focused()->description.isEmpty(), qPrintable(m_focus->focused()->said()));
        QVERIFY(KeyboardFocus::type(u"space"_s));
        QTRY_VERIFY(!m_focus->focused()->checked);
    }

    // Tone: one tone of five is the one picked; Space picks another in its place.
    void walkTone()
    {
        const QStringList tones = choices(tabRound(u"tone"_s));
        QCOMPARE(tones.size(), 5);
        QCOMPARE(tones.filter(u" (checked)"_s).size(), 1);
        const QString unpicked = *std::find_if(tones.cbegin(), tones.cend(),
                                               [](const QString &tone) { return !tone.endsWith(u" (checked)"_s); });
        tabTo(u"radio button: "_s + unpicked);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(KeyboardFocus::type(u"space"_s));
        QTRY_VERIFY(m_focus->focused()->checked);
        int picked = 0;
        for (const Control &control : m_focus->actionable())
            picked += control.role == u"radio button"_s && control.checked ? 1 : 0;
        QCOMPARE(picked, 1);
    }

    // Learn: the touchpad lesson's practice area takes the keyboard and Space kept down on it
    // holds as a press kept down does; the wake-word and Always On lessons start from their
    // buttons (where the desktop grants no speech recognition, the wake lesson's skip is the way
    // on, named and ringed).
    void walkLearn()
    {
        holdToSay(u"learn-touchpad"_s, u"push button: Double-press and hold to dictate"_s, u"push button: Next mode"_s);
        if (QTest::currentTestFailed())
            return;
        press(u"push button: Next mode"_s);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return actionable(u"push button: Arm wake word"_s)
                    || actionable(u"push button: Skip this mode for now"_s);
            },
            stepTimeoutMs));
        saveScreen(u"learn-wake"_s);
        walkRound(u"the wake-word lesson"_s);
        if (QTest::currentTestFailed())
            return;
        if (actionable(u"push button: Skip this mode for now"_s)) {
            press(u"push button: Skip this mode for now"_s);
            keyboardStaysNamed({u"push button: Skip this mode for now"_s});
        } else {
            tabTo(u"push button: Arm wake word"_s);
            sayPhrase([] { QVERIFY(KeyboardFocus::type(u"space"_s)); });
            waitForControl(u"push button: Next mode"_s);
            // The button could not act while its capture ran: the keyboard waited on the step
            // and is back on it, so that the next Space goes on.
            QTRY_COMPARE(m_focus->focused()->key(), u"push button: Next mode"_s);
            if (!QTest::currentTestFailed())
                press(u"push button: Next mode"_s);
        }
        if (QTest::currentTestFailed())
            return;
        waitForControl(u"push button: Just start talking"_s);
        saveScreen(u"learn-always-on"_s);
        walkRound(u"the Always On lesson"_s);
        if (QTest::currentTestFailed())
            return;
        tabTo(u"push button: Just start talking"_s);
        if (QTest::currentTestFailed())
            return;
        sayPhrase([] { QVERIFY(KeyboardFocus::type(u"space"_s)); });
        waitForControl(u"push button: Choose default mode"_s);
    }

    // First App: the application is found by typing into the search and picked with Space; its
    // row says it is the one, and the first stage of its setup takes the keyboard. Each stage is
    // walked round before Next opens the following one; the test message's stage puts the focus
    // in its message, which Tab leaves as any text box, and the message is recorded with its
    // button.
    void walkFirstApp()
    {
        tabTo(u"text: Search apps"_s);
        QVERIFY(QProcess::execute(u"xdotool"_s, {u"type"_s, u"Walk"_s}) == 0);
        waitForControl(u"radio button: "_s + appName);
        tabTo(u"radio button: "_s + appName);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!m_focus->focused()->checked);
        QVERIFY(KeyboardFocus::type(u"space"_s));
        QTRY_COMPARE(m_focus->focused()->key(), u"push button: Tone & writing style"_s);
        const std::optional<Control> row = actionable(u"radio button: "_s + appName);
        QVERIFY(row);
        QVERIFY2(row->checked, qPrintable(row->said()));
        for (const QString &stage : {u"tone"_s, u"listening mode"_s, u"after paste"_s}) {
            waitForControl(u"push button: Next"_s);
            const QList<Control> round = tabRound(u"the First App step's "_s + stage + u" stage"_s);
            QVERIFY2(!round.isEmpty(), qPrintable(u"the round of Tab on the "_s + stage + u" stage failed"_s));
            // The tone stage's tones are one choice; whether a preset or an instruction is another.
            picksOneOf(stageChoices(round, {u"Use a tone preset"_s, u"Personal instruction"_s}));
            if (QTest::currentTestFailed())
                return;
            press(u"push button: Next"_s);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(QTest::qWaitFor(
            [&] { return m_focus->focused() && m_focus->focused()->key() == u"text: Your message"_s; }, stepTimeoutMs));
        // Scrolled into sight once the stage has come in: its outline shows where the typing goes.
        QVERIFY2(m_focus->ringShown(m_ring, stepTimeoutMs), qPrintable(m_focus->ringProblem()));
        saveScreen(u"first-app-test-message"_s);
        walkRound(u"the First App step's test message stage"_s);
        if (QTest::currentTestFailed())
            return;
        tabTo(u"push button: Start recording"_s, false);
        if (QTest::currentTestFailed())
            return;
        sayPhrase([] { QVERIFY(KeyboardFocus::type(u"space"_s)); },
                  [this] {
                      QTRY_COMPARE(m_focus->focused()->name, u"Finish recording"_s);
                      QVERIFY(KeyboardFocus::type(u"space"_s));
                  });
        waitForControl(u"push button: Save app setup"_s);
        if (QTest::currentTestFailed())
            return;
        press(u"push button: Save app setup"_s);
        // Without a speaker model no voice profile can be made: the step says so, and its button
        // finishes the setup.
        QVERIFY(QTest::qWaitFor(
            [&] { return KeyboardFocus::shows(pid(), u"Hey Dana."_s) || actionable(u"push button: Finish setup"_s); },
            stepTimeoutMs));
        if (actionable(u"push button: Finish setup"_s))
            press(u"push button: Finish setup"_s);
    }

    // Presses each row (a sidebar's "push button: Apps") in turn and waits for what it shows
    // ("push button: Walk Notes") before the next; the picture is saved as `picture` once all are in.
    void openPage(std::initializer_list<std::pair<QString, QString>> steps, const QString &picture)
    {
        for (const auto &[row, shown] : steps) {
            press(row);
            if (QTest::currentTestFailed())
                return;
            waitForControl(shown);
            if (QTest::currentTestFailed())
                return;
        }
        saveScreen(picture);
    }

    // The pages that tune what the onboarding set: the Apps page lists the application with the
    // tone and the after-paste choice it was given, the Polish pane's intensity and the voice
    // enrolment's first page, each round of Tab ringed.
    void walkCompanion()
    {
        openPage({{u"push button: Apps"_s, u"push button: "_s + appName}}, u"apps"_s);
        if (QTest::currentTestFailed())
            return;
        // Down the page from its row to the editor's last button, each control on the way ringed
        // (the chips of the pause rows share their names, so no round of Tab tells where it began).
        for (const QString &key :
             {u"push button: "_s + appName, u"radio button: Work casual"_s, u"radio button: Use inherited default"_s,
              u"push button: Reset to auto"_s, u"push button: Remove app"_s}) {
            tabTo(key, true, true);
            if (QTest::currentTestFailed())
                return;
            // The tone and the after-paste choice the onboarding stored are the ones checked.
            if (m_focus->focused()->role == u"radio button"_s)
                QVERIFY2(m_focus->focused()->checked, qPrintable(m_focus->focused()->said()));
        }
        saveScreen(u"apps-end"_s);

        openPage({{u"push button: Settings"_s, u"push button: Polish"_s},
                  {u"push button: Polish"_s, u"radio button: Tone"_s}},
                 u"polish"_s);
        if (QTest::currentTestFailed())
            return;
        const QList<Control> polish = tabRound(u"the Polish pane"_s);
        QVERIFY2(!polish.isEmpty(), "the round of Tab on the Polish pane failed");
        // The intensity's segments are radio buttons, one of them checked.
        const QStringList intensities = choices(polish).filter(
            QRegularExpression(u"^(Fast|Clean|Tidy|Rewrite)( \\(checked\\))?$"_s));
        QCOMPARE(intensities.size(), 4);
        QCOMPARE(intensities.filter(u" (checked)"_s).size(), 1);

        // The voice enrolment opens on its welcome, both of its buttons ringed; Escape closes it.
        openPage({{u"push button: Voice"_s, u"push button: Enroll my voice"_s},
                  {u"push button: Enroll my voice"_s, u"push button: Get started"_s}},
                 u"voice-enrolment"_s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tabRound(u"the voice enrolment's welcome"_s).size(), 2);
        QVERIFY(KeyboardFocus::type(u"Escape"_s));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const std::optional<QString> missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        const std::optional<QByteArray> speech = SpokenAudio::speech(sentence.spoken, 0.2, 0.4);
        QVERIFY(speech);
        m_speech = *speech;
        m_run = std::make_unique<DictationRun>(secrets, sentence);
        m_run->setOnboardingFinished(false);
        m_run->setAccessibleViews(true);
        QVERIFY2(m_run->prepare(), qPrintable(m_run->failure()));
        // Half a second of the room at a time, so that a phrase follows within it.
        const QByteArray room = HandsFreeUser::quietRoomSecond().left(PipeFeed::bytesPerSecond / 2);
        m_room.setInterval(200);
        connect(&m_room, &QTimer::timeout, this, [this, room] {
            if (m_run->microphonePlayedAll())
                m_run->playToMicrophone(room);
        });
        m_room.start();
        // The application the First App step sets up.
        const QString applications = m_run->home().path("data") + u"/applications"_s;
        QVERIFY(QDir().mkpath(applications));
        QFile entry(applications + u"/org.example.WalkNotes.desktop"_s);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Walk Notes\nExec=walk-notes\n");
        entry.close();
        QVERIFY2(m_run->launch(), qPrintable(m_run->failure()));
        m_focus = std::make_unique<KeyboardFocus>(pid());
        QVERIFY2(m_focus->listening(), "the accessibility bus takes no focus listener");
    }

    void cleanupTestCase()
    {
        m_room.stop();
        m_focus.reset();
        if (m_run && m_run->isRunning() && !m_run->quit())
            qWarning().noquote() << m_run->failure();
        m_run.reset();
    }

    void walksTheOnboardingToHomeByKeyboardAlone()
    {
        m_walk.start();
        // Everything is granted: the permissions step moves on by itself.
        waitForWindowInFront();
        waitForStep(u"language"_s, u"Speak your language."_s);
        const std::function<void()> pages[] = {
            [this] { walkLanguage(); },
            [this] { moveOnTo(u"push button: Continue"_s, u"tone"_s, u"Make it sound like you."_s); },
            [this] { walkTone(); },
            // Signed in already: Sign Up lets the user through by itself.
            [this] { moveOnTo(u"push button: Next"_s, u"learn"_s, u"Double-press. Speak. Release."_s); },
            [this] { walkLearn(); },
            [this] { moveOnTo(u"push button: Choose default mode"_s, u"mode"_s, u"Find your rhythm."_s); },
            // Mode: the keyboard mode, the one in force, is the card picked.
            [this] {
                waitForControl(u"push button: Continue"_s);
                QCOMPARE(choices(tabRound(u"mode"_s)),
                         (QStringList{u"Always On"_s, u"Wake Word"_s, u"Touchpad / Keyboard (checked)"_s}));
            },
            [this] { moveOnTo(u"push button: Continue"_s, u"practice"_s, u"Try it for real."_s); },
            // Practice, in the keyboard mode: Space held on the hold button talks.
            [this] {
                holdToSay(u"practice"_s, u"push button: Hold to talk"_s, u"push button: Continue"_s);
                if (!QTest::currentTestFailed())
                    keyboardStaysNamed({u"push button: Hold to talk"_s, u"push button: Listening — keep talking…"_s});
            },
            [this] { moveOnTo(u"push button: Continue"_s, u"first_app"_s, u"Tune your first app."_s); },
            [this] { walkFirstApp(); },
        };
        for (const std::function<void()> &page : pages) {
            if (QTest::currentTestFailed())
                return;
            page();
        }
        if (QTest::currentTestFailed())
            return;

        // Home, with the onboarding done.
        if (!QTest::qWaitFor([&] { return KeyboardFocus::shows(pid(), u"Hey Dana."_s); }, stepTimeoutMs)) {
            saveScreen(u"no-home"_s);
            tellStory();
            QFAIL("Home never showed");
        }
        QVERIFY(QSettings(m_run->home().settingsPath(), QSettings::IniFormat)
                    .value(u"nolvar.onboardingCompleted"_s)
                    .toBool());
        keyboardStaysNamed({u"push button: Finish setup"_s, u"push button: Save app setup"_s});
        saveScreen(u"home"_s);
        qInfo("walked from Language to Home in %.1f s", m_walk.elapsed() / 1000.0);
        if (QTest::currentTestFailed())
            return;
        walkCompanion();
    }
};

NOLVAR_END_TO_END_MAIN(KeyboardOnboardingTest)
#include "tst_keyboard_onboarding_end_to_end.moc"
