// The First App step over the onboarding's services: installed applications of a folder of the
// test's own, the real per-app settings, post-paste flags and sample store, the built-in wake
// phrases; the listening modes, the voiceprint enrolment, the speaker model and try-it dictation
// played by the test.
#include "OnboardingWorld.h"

#include "AppState/DictationPhase.h"
#include "Core/AppIdentity.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/FirstApp/FirstAppPicker.h"
#include "Onboarding/Steps/FirstApp/FirstAppStepModel.h"
#include "Platform/Onnx/SpeakerModelFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using App = InstalledAppsScanner::InstalledApp;
using Stage = FirstAppSetupStage;
using Activity = AmbientListenerService::Activity;

// A scanner entry made from plain values: `slack` gives `/usr/share/applications/slack.desktop`,
// though no such file needs to exist.
App app(const QString &id, const QString &name)
{
    return {id, name, u"/usr/share/applications/"_s + id + u".desktop"_s, {}};
}

// Comparing identifiers alone keeps the order tests independent of the other fields and makes a
// failure readable.
QStringList ids(const QList<App> &apps)
{
    QStringList result;
    for (const auto &entry : apps)
        result << entry.applicationID;
    return result;
}

// Why Always On is missing, said as a user reads it: what is missing, and where to read what to
// install, without the model's file names or the folder it goes in.
bool saysWhatIsMissingInTheUsersWords(const QString &text)
{
    // Two phrases must be there, and neither the shown folder, its raw name nor the file extension
    // may be. The comparison is case-sensitive, so a change of capitals in the text fails too.
    return text.contains(u"no speaker model is installed"_s) && text.contains(u"user guide"_s)
        && !text.contains(SpeakerModelFolder::shownPath()) && !text.contains(u"nolvar/models"_s)
        && !text.contains(u".onnx"_s);
}

// A real onboarding on its last step with the First App step on screen, over installed
// applications written as desktop entries.
struct FirstAppWorld : OnboardingWorld {
    // The base class is built first, so `environment` and its services are complete when `vm`
    // takes them. The model is made in the body, once the applications are written and this step
    // is the current one.
    explicit FirstAppWorld(bool preview = false)
        : vm(environment, preview)
    {
        install(u"org.example.Notes"_s, u"Notes"_s);
        install(u"slack"_s, u"Slack"_s);
        installedApps.refresh();
        vm.setCurrentStep(OnboardingStep::firstApp);
        step = std::make_unique<FirstAppStepModel>(environment, vm);
        step->appeared();
        // The scan may still be running when refresh() returns. Waiting here lets the tests pick
        // Notes or Slack straight away.
        QTRY_VERIFY(!installedApps.isLoading());
    }
    // The model refers to `vm` and to the services of the base class, so it goes while they are
    // still alive.
    ~FirstAppWorld() { step.reset(); }

    // The identifier becomes the file name, so `org.example.Notes` is written as
    // `org.example.Notes.desktop`. The scanner learns of it at the next refresh().
    void install(const QString &id, const QString &name) const
    {
        QFile entry(QDir(applicationsFolder.path()).filePath(id + u".desktop"_s));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(u"[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"_s.arg(name, id).toUtf8());
    }

    // Picks Notes and walks the panel to the test message.
    void walkToSample(FirstAppModeSelection mode = FirstAppModeSelection::keyboard, const QString &wakeWord = {})
    {
        // Picking opens the polish stage; the three primary actions then pass polish, input and
        // post action. Mode and phrase have to be set between the first and the second, because
        // leaving the input stage checks the phrase.
        step->selectApp(u"org.example.Notes"_s);
        step->primaryAction();
        step->setModeSelection(mode);
        step->setCustomWakeWord(wakeWord);
        step->primaryAction();
        step->primaryAction();
        QCOMPARE(step->activeStage(), Stage::sample);
    }
    // A test message dictated by the stage's own button; its result arrives through the store.
    void recordTestMessage(const QString &text = u"Hello from the test"_s)
    {
        // The button starts the session and the phases follow as in a real one. The result carries
        // the source of this step and comes through the store alone; no result phase is set.
        step->sampleAction();
        appState.setDictationPhase(DictationPhase::listening(0.5, 0.3));
        appState.setDictationPhase(DictationPhase::processing());
        samples.captureResult(text, text, u"onboarding_first_app"_s);
        QVERIFY(step->appSampleComplete());
    }
    void captureVoiceSamples(int count)
    {
        // Real files are written because one test checks that they are deleted. Numbering starts
        // at 0 on each call, so a second call in the same world would write over the first one's
        // files. A save needs three of these samples to finish the onboarding with a voiceprint.
        for (int i = 0; i < count; ++i) {
            const QString path = recordings.filePath(u"take-%1.wav"_s.arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("RIFF....WAVE");
            file.close();
            samples.capture({path, u"hotkey"_s, 2.0, true});
        }
    }
    // Reads the stored record from the service, not what the step currently shows, so it proves
    // what a save has written.
    [[nodiscard]] PerAppSettings notes() const { return perApp.settings(u"org.example.Notes"_s); }
    [[nodiscard]] int analyticsCount(const QString &name) const
    {
        int count = 0;
        for (const auto &event : analytics.events)
            count += event.first == name ? 1 : 0;
        return count;
    }

    QTemporaryDir recordings;
    OnboardingViewModel vm;
    std::unique_ptr<FirstAppStepModel> step;
};
}

// Except for the two tests of the picker's order, which work on plain lists, each test builds its
// own FirstAppWorld, so settings, samples and counts start fresh. Stage moves take effect at once
// and are compared directly; the completion after a save is waited for with QTRY macros, because
// it arrives through the event loop.
class TestFirstAppStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickerOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Chrome, Telegram, Slack, Mail and VS Code of the priority list by their Linux desktop ids.
        const QStringList all{
            u"google-chrome"_s,     u"org.telegram.desktop"_s, u"slack"_s,          u"org.gnome.Evolution"_s, u"code"_s,
            u"org.example.alpha"_s, u"org.example.Beta"_s,     u"org.example.zed"_s};
        QTest::newRow("no search") << QString() << all;
        // A query of blanks alone counts as no query and gives the whole list.
        QTest::newRow("blanks only") << u"   "_s << all;
        QTest::newRow("name in capitals") << u"SLACK"_s << QStringList{u"slack"_s};
        QTest::newRow("Telegram by its desktop id") << u"telegram"_s << QStringList{u"org.telegram.desktop"_s};
        // "gnome" is not in the name Evolution, only in the identifier, so both are searched.
        QTest::newRow("identifier only") << u"gnome"_s << QStringList{u"org.gnome.Evolution"_s};
        // A query with letters is not trimmed: "lack" would be found in Slack, but " lack" with
        // its blank is in no name or identifier.
        QTest::newRow("blank counts when searching") << u" lack"_s << QStringList{};
        QTest::newRow("same name keeps scanner order") << u"alpha"_s << QStringList{u"org.example.alpha"_s};
    }
    void pickerOrder()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // The scan order differs from the expected one, so the test cannot pass without sorting.
        // The entry with this application's own identifier is in none of the expected lists: the
        // picker leaves it out. "beta" in small letters has to land between Alpha and Zed, where a
        // plain comparison of character codes would put it after Zed.
        const QList<App> scanned{app(u"org.example.zed"_s, u"Zed"_s),
                                 app(u"code"_s, u"Code"_s),
                                 app(QString::fromLatin1(AppIdentity::bundleIdentifier), u"Nolvar"_s),
                                 app(u"org.example.Beta"_s, u"beta"_s),
                                 app(u"org.gnome.Evolution"_s, u"Evolution"_s),
                                 app(u"slack"_s, u"Slack"_s),
                                 app(u"org.example.alpha"_s, u"Alpha"_s),
                                 app(u"org.telegram.desktop"_s, u"Telegram Desktop"_s),
                                 app(u"google-chrome"_s, u"Google Chrome"_s)};
        QCOMPARE(ids(FirstAppPicker::filtered(scanned, query)), expected);
    }

    // Telegram comes after Chrome and before Slack whichever desktop id its package gives it:
    // each names more than one of the identifiers the priority list was written with.
    void telegramKeepsItsPlaceUnderEachDesktopID_data()
    {
        QTest::addColumn<QString>("desktopID");
        QTest::newRow("its desktop entry") << u"org.telegram.desktop"_s;
        QTest::newRow("an older package") << u"telegram-desktop"_s;
        QTest::newRow("the upstream build") << u"telegramdesktop"_s;
    }
    void telegramKeepsItsPlaceUnderEachDesktopID()
    {
        QFETCH(QString, desktopID);
        // By name the order would be Alpha, Google Chrome, Slack, Telegram. Telegram in second
        // place can therefore come only from the priority list recognising the identifier.
        const QList<App> scanned{app(u"org.example.alpha"_s, u"Alpha"_s), app(u"slack"_s, u"Slack"_s),
                                 app(desktopID, u"Telegram"_s), app(u"google-chrome"_s, u"Google Chrome"_s)};
        QCOMPARE(ids(FirstAppPicker::filtered(scanned, QString())),
                 (QStringList{u"google-chrome"_s, desktopID, u"slack"_s, u"org.example.alpha"_s}));
    }

    void pickerShowsAtMostEighteenRows()
    {
        FirstAppWorld world;
        // With Notes and Slack this makes 32 applications, so the rows have to be cut. The numbers
        // are padded to two digits so that order by name equals order by number: App 02 comes
        // before App 10.
        for (int i = 0; i < 30; ++i)
            world.install(u"org.example.App%1"_s.arg(i, 2, 10, QChar(u'0')), u"App %1"_s.arg(i, 2, 10, QChar(u'0')));
        world.installedApps.refresh();
        const QVariantList rows = world.step->appRows();
        QCOMPARE(rows.size(), FirstAppPicker::maximumRows);
        // Slack of the priority list first, then by name.
        QCOMPARE(rows.first().toMap().value(u"applicationID"_s).toString(), u"slack"_s);
        QCOMPARE(rows.at(1).toMap().value(u"displayName"_s).toString(), u"App 00"_s);
    }

    void pickPrefillsFromStoredSettings_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("wakeWord");
        QTest::addColumn<int>("postAction");
        // Without a record the step falls back on its defaults: the global mode, the preset tone,
        // no phrase and the first post action.
        QTest::newRow("nothing stored") << false << u"global"_s << false << u"work_casual"_s << QString() << 0;
        QTest::newRow("stored record") << true << u"alwaysOn"_s << true << u"formal"_s << u"notes please"_s
                                       << int(PostAction::enter);
    }
    void pickPrefillsFromStoredSettings()
    {
        QFETCH(bool, stored);
        QFETCH(QString, mode);
        QFETCH(bool, personal);
        QFETCH(QString, tone);
        QFETCH(QString, wakeWord);
        QFETCH(int, postAction);
        FirstAppWorld world;
        if (stored) {
            PerAppSettings record = PerAppSettings::defaults(u"org.example.Notes"_s, u"Notes"_s);
            // The older name of always on.
            record.alwaysListenModeOverride = u"continuous"_s;
            record.polishStyleSource = PolishStyleSource::CustomPrompt;
            record.customPrompt = u"Sign off with my initials."_s;
            record.tonePresetOverride = u"formal"_s;
            // Two phrases are stored but the field holds one, so the first, "notes please", is
            // expected in it.
            record.wakeWordsOverride = {u"notes please"_s, u"open notes"_s};
            record.postAction = PostAction::enter;
            // Saved before the pick, because selectApp() is what copies the stored record into the
            // step's choices.
            world.perApp.save(record);
        }
        world.step->selectApp(u"org.example.Notes"_s);
        QCOMPARE(world.step->modeSelectionId(), mode);
        QCOMPARE(world.step->usesPersonalInstruction(), personal);
        QCOMPARE(world.step->selectedToneKey(), tone);
        QCOMPARE(world.step->customWakeWord(), wakeWord);
        QCOMPARE(world.step->postActionIndex(), postAction);
        // Expected true with a record and false without one, so the stored prompt must be shown
        // and must not appear from anywhere else.
        QCOMPARE(world.step->customInstruction().startsWith(u"Sign off"_s), stored);
        QCOMPARE(world.step->activeStage(), Stage::polish);
    }

    void primaryButtonWalksTheStagesAndBackRetraces()
    {
        FirstAppWorld world;
        // With no application picked there is nothing to set up: the button is off, and a Next
        // request from the view model leaves the panel closed.
        QVERIFY(!world.step->canUsePrimaryAction());
        world.vm.requestFirstAppNext();
        QCOMPARE(world.step->activeStage(), std::nullopt);

        world.step->selectApp(u"org.example.Notes"_s);
        QCOMPARE(world.step->stageStates(), (QStringList{u"active"_s, u"ahead"_s, u"ahead"_s, u"ahead"_s}));
        // The view model's request and the step's own primaryAction() are mixed on purpose: both
        // have to advance the panel by one stage.
        world.vm.requestFirstAppNext();
        world.step->primaryAction();
        world.step->primaryAction();
        QCOMPARE(world.step->activeStage(), Stage::sample);
        QCOMPARE(world.step->primaryActionTitle(), u"Save app setup"_s);
        // Saving stays blocked on the last stage until a test message has been recorded.
        QVERIFY(!world.step->canUsePrimaryAction());

        // Two steps back, again by both routes: from the sample to the post action, then to the
        // input stage.
        world.vm.requestFirstAppBack();
        world.step->goBack();
        QCOMPARE(world.step->activeStage(), Stage::input);
        // Polish and post action were passed, so they stay done even though post action lies ahead
        // of the active stage. The sample was opened but never completed, hence "reached" and not
        // "done".
        QCOMPARE(world.step->stageStates(), (QStringList{u"done"_s, u"active"_s, u"done"_s, u"reached"_s}));
        world.step->goBack();
        world.step->goBack();
        // The panel closes; the application and how far it got stay.
        QCOMPARE(world.step->activeStage(), std::nullopt);
        QCOMPARE(world.step->selectedAppID(), u"org.example.Notes"_s);
        QCOMPARE(world.step->furthestStage(), Stage::sample);
        // With the panel already closed, the same call leaves the step and returns to the one
        // before it.
        world.step->goBack();
        QCOMPARE(world.vm.currentStep(), OnboardingStep::practice);
    }

    void backAndPicksWaitForARunningCapture()
    {
        FirstAppWorld world;
        world.walkToSample();
        // From here a capture is running. Going back, picking another application and opening
        // another stage must each be ignored, or the result would arrive for a stage or an
        // application no longer on screen.
        world.step->sampleAction();
        QVERIFY(world.step->ownsAppSampleSession());
        QVERIFY(world.step->headersLocked());
        world.step->goBack();
        world.step->selectApp(u"slack"_s);
        world.step->openStage(int(Stage::polish));
        QCOMPARE(world.step->activeStage(), Stage::sample);
        QCOMPARE(world.step->selectedAppID(), u"org.example.Notes"_s);
    }

    void wakeWordCheck_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("saved");
        // "<default>": a built-in phrase, typed in capitals with punctuation.
        QTest::newRow("phrase normalised") << u"wakeWord"_s << u"  Hello,  Studio! "_s << QString()
                                           << QStringList{u"hello studio"_s};
        // A single letter is refused here, while the keyboard rows below let the same text through
        // because no phrase is needed there.
        QTest::newRow("accented letter too short") << u"wakeWord"_s << u"É"_s << u"too short"_s << QStringList{};
        QTest::newRow("built-in phrase") << u"wakeWord"_s << u"<default>"_s << u"already works everywhere"_s
                                         << QStringList{};
        // A blank field is no error: the stage is passed and no phrase is stored.
        QTest::newRow("blank") << u"wakeWord"_s << u"   "_s << QString() << QStringList{};
        QTest::newRow("keyboard ignores the field") << u"keyboard"_s << u"É"_s << QString() << QStringList{};
        // `global` follows the global mode, which is keyboard in a fresh world, so the phrase is
        // neither checked nor saved.
        QTest::newRow("global keyboard ignores the field") << u"global"_s << u"É"_s << QString() << QStringList{};
    }
    void wakeWordCheck()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QStringList, saved);
        FirstAppWorld world;
        // Enough samples for the save at the end to complete, so that the rows test the phrase
        // alone.
        world.captureVoiceSamples(3);
        // The built-in phrases are known only once a world exists, so the data function passes a
        // marker that is replaced here. Capitals and the exclamation mark show that the comparison
        // runs on the normalised phrase.
        if (typed == u"<default>"_s)
            typed = world.wakeWords.defaultWakeWords().constFirst().toUpper() + u"!"_s;
        world.step->selectApp(u"org.example.Notes"_s);
        world.step->primaryAction();
        world.step->setModeSelectionId(mode);
        world.step->setCustomWakeWord(typed);
        world.step->primaryAction();
        // A refused phrase keeps the panel on the input stage with the reason shown; nothing
        // further can be checked for these rows.
        if (!error.isEmpty()) {
            QCOMPARE(world.step->activeStage(), Stage::input);
            QVERIFY2(world.step->validationError().contains(error), qPrintable(world.step->validationError()));
            return;
        }
        QCOMPARE(world.step->activeStage(), Stage::postAction);
        world.step->primaryAction();
        world.recordTestMessage();
        world.step->primaryAction();
        QCOMPARE(world.notes().wakeWordsOverride, saved);
        QTRY_VERIFY(world.completed());
    }

    void forwardHeaderOutOfInputRunsTheCheck()
    {
        FirstAppWorld world;
        world.walkToSample(FirstAppModeSelection::wakeWord, u"ok notes"_s);
        world.step->openStage(int(Stage::input));
        // Too short to be accepted. It stays in the field for the rest of the test, which is why
        // the save at the end is refused.
        world.step->setCustomWakeWord(u"x"_s);
        world.step->openStage(int(Stage::sample));
        QCOMPARE(world.step->activeStage(), Stage::input);
        QVERIFY(!world.step->validationError().isEmpty());
        // Backwards needs no check, and every move clears the line.
        world.step->openStage(int(Stage::polish));
        QCOMPARE(world.step->activeStage(), Stage::polish);
        QVERIFY(world.step->validationError().isEmpty());
        // Straight to the sample from another stage, then Save: back to the input stage.
        world.step->openStage(int(Stage::sample));
        QCOMPARE(world.step->activeStage(), Stage::sample);
        // The message itself is complete, so the save is stopped by the phrase alone. This second
        // check is needed because the headers allow the input stage to be left backwards and then
        // jumped over.
        world.recordTestMessage();
        world.step->primaryAction();
        QCOMPARE(world.step->activeStage(), Stage::input);
        QVERIFY(!world.completed());
    }

    void saveWritesRoutesCommitsAndCompletes()
    {
        FirstAppWorld world;
        world.captureVoiceSamples(3);
        world.step->selectApp(u"org.example.Notes"_s);
        world.step->setUsesPersonalInstruction(true);
        // Blanks count as no instruction: the save stores the ready-made text checked below, so
        // the custom style never has an empty prompt.
        world.step->setCustomInstruction(u"   "_s);
        world.step->primaryAction();
        world.step->primaryAction();
        world.step->setPostAction(PostAction::cmdEnter);
        world.step->primaryAction();
        // While the panel is open the step holds the listening mode for itself; it is given back
        // when the screen is left.
        QVERIFY(world.modes.onboardingContext.has_value());
        world.recordTestMessage();
        // Opening the panel and changing choices may already have reached the listening modes.
        // Clearing the list makes the count below cover the save alone.
        world.modes.calls.clear();

        world.step->primaryAction();
        const PerAppSettings saved = world.notes();
        QCOMPARE(saved.displayName, u"Notes"_s);
        QCOMPARE(saved.polishStyleSource, PolishStyleSource::CustomPrompt);
        QVERIFY(saved.customPrompt.startsWith(u"Write in my natural voice"_s));
        QCOMPARE(saved.postAction, PostAction::cmdEnter);
        QVERIFY(world.postActions.isPerAppPostActionConfigured(u"org.example.Notes"_s));
        QCOMPARE(world.modes.calls.count(u"reevaluate:onboarding first app setup"_s), 1);
        // The samples are enrolled as one voiceprint and then dropped from the store, so they
        // cannot be enrolled a second time.
        QCOMPARE(world.enrolment.enrolled.size(), 1);
        QCOMPARE(world.samples.sampleCount(), 0);
        QTRY_VERIFY(world.completed());
        QCOMPARE(world.analyticsCount(u"first_app_configured"_s), 1);
        // Leaving the screen gives the listening mode back.
        world.step->disappeared();
        QVERIFY(!world.modes.onboardingContext.has_value());
    }

    void postActionNoneRemovesTheFlag()
    {
        FirstAppWorld world;
        world.captureVoiceSamples(3);
        // Stands for an earlier setup of the same application. The walk leaves the post action at
        // none, so the save has to remove the flag and not merely leave it unset.
        world.postActions.setPerAppPostActionConfigured(true, u"org.example.Notes"_s);
        world.walkToSample();
        world.recordTestMessage();
        world.step->primaryAction();
        QTRY_VERIFY(world.completed());
        QVERIFY(!world.postActions.isPerAppPostActionConfigured(u"org.example.Notes"_s));
    }

    void failedCommitKeepsSettingsAndNeedsANewMessage_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("enrolmentFailure");
        QTest::addColumn<QString>("error");
        // Three samples are needed and one is there, so the message asks for two more.
        QTest::newRow("too few samples") << 1 << QString() << u"Record 2 more voice samples"_s;
        QTest::newRow("enrolment fails") << 3 << u"The recordings were too quiet."_s
                                         << u"The recordings were too quiet."_s;
    }
    void failedCommitKeepsSettingsAndNeedsANewMessage()
    {
        QFETCH(int, samples);
        QFETCH(QString, enrolmentFailure);
        QFETCH(QString, error);
        FirstAppWorld world;
        world.captureVoiceSamples(samples);
        if (!enrolmentFailure.isEmpty())
            world.enrolment.failure = enrolmentFailure;
        world.walkToSample();
        world.recordTestMessage();
        world.step->primaryAction();
        // A failed commit drops the test message, which is what turns the save button off again.
        // The failure may arrive through the event loop, hence the wait.
        QTRY_VERIFY(!world.step->appSampleComplete());
        QVERIFY2(world.step->validationError().startsWith(error), qPrintable(world.step->validationError()));
        QVERIFY(!world.step->canUsePrimaryAction());
        QVERIFY(!world.completed());
        // The settings are written before the voiceprint is committed and are not taken back when
        // that fails. Completion and the analytics event come after it, so neither has happened.
        QCOMPARE(world.notes().alwaysListenModeOverride, u"keyboard"_s);
        QCOMPARE(world.analyticsCount(u"first_app_configured"_s), 0);
    }

    void storedWakeWordsStayWhenAPhraseIsAdded()
    {
        FirstAppWorld world;
        world.captureVoiceSamples(3);
        PerAppSettings record = PerAppSettings::defaults(u"org.example.Notes"_s, u"Notes"_s);
        record.wakeWordsOverride = {u"notes please"_s, u"open notes"_s};
        world.perApp.save(record);
        // The new phrase is added behind the stored ones in its normalised form, "take a note";
        // replacing the list would lose phrases that the one-line field never showed.
        world.walkToSample(FirstAppModeSelection::wakeWord, u"Take a note"_s);
        world.recordTestMessage();
        world.step->primaryAction();
        QTRY_VERIFY(world.completed());
        QCOMPARE(world.notes().wakeWordsOverride,
                 (QStringList{u"notes please"_s, u"open notes"_s, u"take a note"_s}));
    }

    void storedWakeWordTypedAgainIsKeptOnce()
    {
        FirstAppWorld world;
        world.captureVoiceSamples(3);
        PerAppSettings record = PerAppSettings::defaults(u"org.example.Notes"_s, u"Notes"_s);
        // With this stored mode the pick selects the wake word mode, so the phrase in the field is
        // checked and saved; in keyboard mode it would be ignored and the test would prove
        // nothing.
        record.alwaysListenModeOverride = u"wake_word"_s;
        record.wakeWordsOverride = {u"notes please"_s, u"open notes"_s};
        world.perApp.save(record);
        world.step->selectApp(u"org.example.Notes"_s);
        // Pre-filled with the first stored phrase.
        world.step->primaryAction();
        world.step->primaryAction();
        world.step->primaryAction();
        world.recordTestMessage();
        world.step->primaryAction();
        QTRY_VERIFY(world.completed());
        // The typed phrase equals the first stored one, so the list keeps its two entries in their
        // order and does not grow to three.
        QCOMPARE(world.notes().wakeWordsOverride, record.wakeWordsOverride);
    }

    void withoutASpeakerModelOnboardingStillCompletes()
    {
        FirstAppWorld world;
        world.verifier.modelAvailable = false;
        // A mode chosen earlier in the onboarding and held back until the end, to be applied when
        // this step is saved.
        world.vm.setPendingModeChoice(AlwaysListenMode::AlwaysOn);
        world.captureVoiceSamples(3);
        // The paths are noted now because the store forgets them when it discards the samples, and
        // the files have to be checked on disk afterwards.
        const QStringList files = world.samples.samples();
        world.walkToSample(FirstAppModeSelection::global);
        world.recordTestMessage();

        // The first press saves the application but stops at a notice, so the user can read what
        // was not possible. The second press, further down, finishes the onboarding.
        world.step->primaryAction();
        QTRY_VERIFY(!world.step->completionNotice().isEmpty());
        QCOMPARE(world.notes().displayName, u"Notes"_s);
        QVERIFY(world.enrolment.enrolled.isEmpty());
        QCOMPARE(world.samples.sampleCount(), 0);
        for (const QString &file : files)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        // Always On was not tried: the refusal is said here, keyboard stays.
        QVERIFY(world.modes.switchRequests.isEmpty());
        QCOMPARE(world.globalMode(), AlwaysListenMode::Keyboard);
        // The held choice is used up even though it was refused, so the second press does not run
        // into it again.
        QVERIFY(!world.vm.pendingModeChoice());
        QVERIFY(world.step->completionNotice().contains(u"No voice profile could be made"_s));
        QVERIFY(world.step->completionNotice().contains(world.vm.pendingModeRefusal()));
        QVERIFY(!world.completed());
        QCOMPARE(world.step->primaryActionTitle(), u"Finish setup"_s);
        // Once the notice is up the setup has been saved, so going back is ignored.
        world.step->goBack();
        QCOMPARE(world.vm.currentStep(), OnboardingStep::firstApp);

        world.step->primaryAction();
        QTRY_VERIFY(world.completed());
        // Two presses but one event: the second only completes and does not report the application
        // again.
        QCOMPARE(world.analyticsCount(u"first_app_configured"_s), 1);
    }

    // Always On listens only for the owner's voice: the application gets it once a speaker model
    // is there and the voiceprint is saved; otherwise it follows the global mode and is told why.
    void alwaysOnIsStoredOnlyWhereItCanEngage_data()
    {
        QTest::addColumn<bool>("modelAvailable");
        QTest::addColumn<QString>("enrolmentFailure");
        QTest::addColumn<QString>("stored");
        // A null text as the stored value means no override, so the application follows the global
        // mode. Only the row with both a model and a saved voiceprint gets `always_on`.
        QTest::newRow("model there, voiceprint saved") << true << QString() << u"always_on"_s;
        QTest::newRow("model there, voiceprint not saved") << true << u"The recordings were too quiet."_s << QString();
        QTest::newRow("no speaker model") << false << QString() << QString();
    }
    void alwaysOnIsStoredOnlyWhereItCanEngage()
    {
        QFETCH(bool, modelAvailable);
        QFETCH(QString, enrolmentFailure);
        QFETCH(QString, stored);
        FirstAppWorld world;
        world.captureVoiceSamples(3);
        if (!enrolmentFailure.isEmpty())
            world.enrolment.failure = enrolmentFailure;
        world.walkToSample(FirstAppModeSelection::alwaysOn);
        world.recordTestMessage();
        // The model goes between the choice and the save, as when its file is removed meanwhile.
        world.verifier.modelAvailable = modelAvailable;
        world.step->primaryAction();
        // The rows end differently: completed when all went well, a notice when the model is
        // missing, a dropped test message when the enrolment failed. Waiting for any of the three
        // lets one test body serve them all.
        QTRY_VERIFY(world.completed() || !world.step->completionNotice().isEmpty() || !world.step->appSampleComplete());
        QCOMPARE(world.notes().alwaysListenModeOverride, stored);
        if (!modelAvailable) {
            const QString notice = world.step->completionNotice();
            QVERIFY2(notice.contains(u"Notes follows the global mode"_s), qPrintable(notice));
            QVERIFY(saysWhatIsMissingInTheUsersWords(notice));
            QVERIFY(!notice.contains(u"Reinstall"_s));
        }
    }

    void alwaysOnIsNotOfferedWithoutASpeakerModel()
    {
        FirstAppWorld world;
        world.verifier.modelAvailable = false;
        world.step->selectApp(u"org.example.Notes"_s);
        world.step->primaryAction();
        const QVariantList options = world.step->modeOptions();
        const auto alwaysOn = std::find_if(options.begin(), options.end(), [](const QVariant &option) {
            return option.toMap().value(u"id"_s) == u"alwaysOn"_s;
        });
        // The mode stays in the list, disabled and with its reason as caption. The iterator is
        // checked here before it is dereferenced below.
        QVERIFY(alwaysOn != options.end());
        QVERIFY(!alwaysOn->toMap().value(u"enabled"_s).toBool());
        QVERIFY(saysWhatIsMissingInTheUsersWords(alwaysOn->toMap().value(u"caption"_s).toString()));
        const FirstAppModeSelection before = world.step->modeSelection();
        // The choice is refused even if the disabled option is asked for: the former mode stays
        // and the reason is shown as the stage's error.
        world.step->chooseMode(u"alwaysOn"_s);
        QCOMPARE(world.step->modeSelection(), before);
        QVERIFY(saysWhatIsMissingInTheUsersWords(world.step->validationError()));
        // An accepted choice clears the error left by the refused one.
        world.step->chooseMode(u"keyboard"_s);
        QCOMPARE(world.step->modeSelection(), FirstAppModeSelection::keyboard);
        QVERIFY(world.step->validationError().isEmpty());
    }

    void refusedHeldModeIsShownBeforeCompleting()
    {
        FirstAppWorld world;
        world.modes.refusal = u"Microphone permission is required."_s;
        world.vm.setPendingModeChoice(AlwaysListenMode::AlwaysOn);
        world.captureVoiceSamples(3);
        world.walkToSample();
        world.recordTestMessage();
        world.step->primaryAction();
        // Comparing the whole list proves that the held mode was tried exactly once, and only
        // after the save had begun.
        QTRY_COMPARE(world.modes.switchRequests, QList<AlwaysListenMode>{AlwaysListenMode::AlwaysOn});
        QCOMPARE(world.step->completionNotice(), world.modes.refusal);
        QVERIFY(!world.completed());
        // The Next request of the view model confirms the notice just as the step's own button
        // does.
        world.vm.requestFirstAppNext();
        QTRY_VERIFY(world.completed());
    }

    void finalSampleInKeyboardMode()
    {
        FirstAppWorld world;
        world.walkToSample();
        QCOMPARE(world.step->sampleActionTitle(), u"Start recording"_s);
        world.step->sampleAction();
        QCOMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts.first().activationSource, u"onboarding_first_app"_s);
        // In keyboard mode the user ends the recording with the same button, so a pause in speech
        // must not end it.
        QVERIFY(!world.tryIt.starts.first().endsAtPause);
        QCOMPARE(world.step->sampleActionTitle(), u"Finish recording"_s);
        // The listening phase makes the next press a stop; `stops` going to 1 shows that the
        // button did not start a second session.
        world.appState.setDictationPhase(DictationPhase::listening(1, 0.2f));
        world.step->sampleAction();
        QCOMPARE(world.tryIt.stops, 1);
        world.appState.setDictationPhase(DictationPhase::processing());
        QVERIFY(world.step->sampleIsProcessing());
        // The phase brings the result first; the store's copy of it is then only consumed.
        world.appState.setDictationPhase(DictationPhase::result(u"raw words"_s, u"   "_s));
        QCOMPARE(world.step->appSamplePreview(), u"raw words"_s);
        // The polished text in the phase was blank, so the raw words were taken. The store now
        // offers "Polished" for the same session: it must not replace the preview, yet it has to
        // be consumed, or it would be left over for a later message.
        world.samples.captureResult(u"raw words"_s, u"Polished"_s, u"onboarding_first_app"_s);
        QCOMPARE(world.step->appSamplePreview(), u"raw words"_s);
        QVERIFY(!world.samples.lastResult());
        QCOMPARE(world.step->sampleActionTitle(), u"Try again"_s);
        QVERIFY(world.step->canUsePrimaryAction());
        // A changed choice no longer matches the message.
        world.step->setSelectedToneKey(u"punchy"_s);
        QVERIFY(!world.step->appSampleComplete());
    }

    void finalSampleFailures_data()
    {
        QTest::addColumn<bool>("refusesStart");
        QTest::addColumn<QString>("phaseError");
        QTest::addColumn<QString>("resultText");
        QTest::addColumn<QString>("error");
        QTest::newRow("start refused") << true << QString() << QString() << u"couldn’t start"_s;
        QTest::newRow("session error") << false << u"Transcription failed."_s << QString()
                                       << u"Transcription failed."_s;
        // Two blanks and not an empty text: the test body sends a result only when the text is not
        // null, and a result of blanks has to count as nothing heard.
        QTest::newRow("nothing heard") << false << QString() << u"  "_s << u"No speech was detected."_s;
    }
    void finalSampleFailures()
    {
        QFETCH(bool, refusesStart);
        QFETCH(QString, phaseError);
        QFETCH(QString, resultText);
        QFETCH(QString, error);
        FirstAppWorld world;
        world.walkToSample();
        world.tryIt.refusesStart = refusesStart;
        world.step->sampleAction();
        // Each row drives one kind of end: a phase with an error, a result phase, or neither when
        // the start itself was refused.
        if (!phaseError.isEmpty())
            world.appState.setDictationPhase(DictationPhase::error(phaseError));
        if (!resultText.isNull())
            world.appState.setDictationPhase(DictationPhase::result(resultText, resultText));
        QVERIFY2(world.step->validationError().contains(error), qPrintable(world.step->validationError()));
        // After each failure the step has let go of the session, so the user can try again.
        QVERIFY(!world.step->ownsAppSampleSession());
        QVERIFY(!world.step->appSampleComplete());
    }

    void sessionsStartedElsewhereAreClaimedAndLeavingCancels()
    {
        FirstAppWorld world;
        // A result left from an earlier step is never the test message.
        world.samples.captureResult(u"old"_s, u"old"_s, u"hotkey"_s);
        // Entering the sample stage takes the old result out of the store without accepting it;
        // its source is "hotkey", not the one of this step.
        world.walkToSample(FirstAppModeSelection::wakeWord);
        QVERIFY(!world.step->appSampleComplete());
        QVERIFY(!world.samples.lastResult());
        // In wake word mode nobody presses the button: the session shows up only as a change of
        // phase, and the step has to claim it without starting one of its own.
        world.appState.setDictationPhase(DictationPhase::listening(0.2, 0.1f));
        QVERIFY(world.step->ownsAppSampleSession());
        QVERIFY(world.tryIt.starts.isEmpty());
        world.step->openStage(int(Stage::polish));
        // Refused while the capture runs; the session is only cancelled when the stage is left.
        QCOMPARE(world.step->activeStage(), Stage::sample);
        // Leaving the screen cancels the claimed session once and stops the store from accepting
        // further captures.
        world.step->disappeared();
        QCOMPARE(world.tryIt.cancels, 1);
        QVERIFY(!world.samples.acceptsSandboxCaptures());
    }

    void alwaysOnSampleStartsAtSpeech()
    {
        FirstAppWorld world;
        world.walkToSample(FirstAppModeSelection::alwaysOn);
        // The onset of speech takes the place of the button. As nobody will press stop either, the
        // session has to end at a pause.
        world.ambient.publishActivity(Activity::voiced);
        QTRY_COMPARE(world.tryIt.starts.size(), 1);
        QCOMPARE(world.tryIt.starts.first().activationSource, u"onboarding_always_on"_s);
        QVERIFY(world.tryIt.starts.first().endsAtPause);
        // Nothing heard: the next onset tries again.
        world.appState.setDictationPhase(DictationPhase::result(QString(), QString()));
        // Silence first, then voice: a new onset is the change from one to the other, so both have
        // to be published.
        world.ambient.publishActivity(Activity::silent);
        world.ambient.publishActivity(Activity::voiced);
        QTRY_COMPARE(world.tryIt.starts.size(), 2);
        world.appState.setDictationPhase(DictationPhase::result(u"hi"_s, u"Hi."_s));
        QVERIFY(world.step->appSampleComplete());
        world.ambient.publishActivity(Activity::silent);
        world.ambient.publishActivity(Activity::voiced);
        // A start that was wrongly queued would run here; without this turn of the event loop the
        // count below could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(world.tryIt.starts.size(), 2);
    }

    void modeContextFollowsTheOpenPanel()
    {
        FirstAppWorld world;
        // The application has no override, so the context resolves the global mode to wake word
        // while still saying that it is the global one. The wake word field follows the resolved
        // mode and is therefore shown.
        world.setGlobalMode(AlwaysListenMode::WakeWord);
        QVERIFY(!world.modes.onboardingContext);
        world.step->selectApp(u"org.example.Notes"_s);
        QVERIFY(world.modes.onboardingContext);
        QCOMPARE(world.modes.onboardingContext->mode, AlwaysListenMode::WakeWord);
        QVERIFY(world.modes.onboardingContext->usesGlobalMode);
        QVERIFY(world.step->showsWakeWordField());
        world.step->chooseMode(u"keyboard"_s);
        QCOMPARE(world.modes.onboardingContext->mode, AlwaysListenMode::Keyboard);
        QVERIFY(!world.step->showsWakeWordField());
        // One step back from the polish stage closes the panel, and the context has to go with it.
        world.step->goBack();
        QVERIFY(!world.modes.onboardingContext);
    }

    void islandModePickReachesTheOpenPanelOnly()
    {
        FirstAppWorld world;
        world.step->selectApp(u"org.example.Notes"_s);
        // Each open panel signs its context with an identifier. A pick made on the island carries
        // it back, which is how the step tells its own picks from foreign ones.
        const QUuid owner = world.modes.onboardingContext->owner;
        const auto pick = [&](const QUuid &from, std::optional<AlwaysListenMode> mode) {
            Q_EMIT world.modeResolver.onboardingModeSelectionRequested({from, mode});
        };
        // An unknown owner: the pick is ignored and the mode stays global.
        pick(QUuid::createUuid(), AlwaysListenMode::AlwaysOn);
        QCOMPARE(world.step->modeSelection(), FirstAppModeSelection::global);
        pick(owner, AlwaysListenMode::WakeWord);
        QCOMPARE(world.step->modeSelection(), FirstAppModeSelection::wakeWord);
        QCOMPARE(world.modes.onboardingContext->mode, AlwaysListenMode::WakeWord);
        // No mode in the pick means following the global mode again.
        pick(owner, std::nullopt);
        QCOMPARE(world.step->modeSelection(), FirstAppModeSelection::global);
        // With the panel closed the pick is not this step's to take.
        world.step->goBack();
        // The identifier is the right one but its panel is closed. Keyboard differs from the
        // current selection, so a pick taken by mistake would show.
        pick(owner, AlwaysListenMode::Keyboard);
        QCOMPARE(world.step->modeSelection(), FirstAppModeSelection::global);
    }

    void previewOnlyNavigates()
    {
        FirstAppWorld world(true);
        // The stages can be walked as usual, but the preview must not touch the listening modes or
        // open the store for captures.
        world.walkToSample();
        QVERIFY(!world.modes.onboardingContext);
        QVERIFY(!world.samples.acceptsSandboxCaptures());
        QCOMPARE(world.step->sampleActionTitle(), u"Use example result"_s);
        // In the preview the text can be set without a session, and that is enough to enable the
        // button.
        world.step->setAppSamplePreview(u"typed"_s);
        QVERIFY(world.step->canUsePrimaryAction());
        // The same press that saves in a real run must leave no stored settings, no session and no
        // completed onboarding here.
        world.step->primaryAction();
        QVERIFY(!world.perApp.isConfigured(u"org.example.Notes"_s));
        QVERIFY(world.tryIt.starts.isEmpty());
        QVERIFY(!world.completed());
    }
};

QTEST_GUILESS_MAIN(TestFirstAppStep)
#include "tst_first_app_step.moc"
