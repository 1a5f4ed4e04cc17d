// The speech lane in the user's second language: when a detector start brings it up and in which
// locale, how it listens, backs off and parks on its own, and how its matches commit on the clock
// every lane shares.
#include "Voice/Listening/WakeWord/SecondLanguageWakeProducer.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Shared/WakeWordSettings.h"

#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedSpeechRecognizers.h"
#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Match = WakeWordDetector::Match;
using Candidate = SecondLanguageWakeProducer::Candidate;

const QString kGerman = u"de-DE"_s;

// `text` as a recogniser hears it, each word 0.4 s long from the start of the request's audio.
SpeechRecognitionResult said(const QString &text, bool isFinal)
{
    // The segments start out empty and are filled below, so an empty text gives a result without
    // any.
    SpeechRecognitionResult result{text, {}, {}, isFinal};
    double at = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // Times follow from word positions: in "hey nolvar" the second word starts at 0.4 s and
        // ends at 0.8 s. The test of `keywordEndedAt` relies on that.
        result.segments.append({word, 0.9f, at, 0.4});
        at += 0.4;
    }
    return result;
}

// A lane on its own over scripted recognisers, with the scopes its searches asked for.
struct LaneWorld {
    ManualClock clock;
    RecordingEventLog log;
    ScriptedSpeechRecognizers recognizers;
    // Gets one entry per search, so its size also shows whether a result was searched at all.
    QList<WakeWordFuzzyMatchScope> scopes;
    QList<Candidate> candidates;
    // Declared last so that it is destroyed first, while the clock, the log, the recognisers and
    // the lists its callbacks write to still exist.
    std::unique_ptr<SecondLanguageWakeProducer> lane;

    // The callbacks set here capture `this`, so a LaneWorld must stay where it was built.
    LaneWorld()
    {
        recognizers.locales = {u"en-US"_s, kGerman};
        lane = SecondLanguageWakeProducer::make(recognizers, kGerman,
                                                {[] { return QStringList{u"hey nolvar"_s}; },
                                                 [this](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype) {
                                                     // The scope is recorded but does not affect the
                                                     // search, which is always exact. Tests can thus see
                                                     // which scope the lane asked for without the outcome
                                                     // depending on fuzzy matching.
                                                     scopes.append(scope);
                                                     return WakeWordMatching::findExactWakeWordMatch(text,
                                                                                                     {u"hey nolvar"_s});
                                                 }},
                                                clock, &log);
        // Without a detector there is no debounce, so candidates arrive here just as the lane
        // reports them. A test may replace this handler.
        lane->onCandidate = [this](const Candidate &candidate) { candidates.append(candidate); };
    }
    // Counts the tasks created so far, ended ones included, so a rise means that the lane has
    // installed a new one.
    [[nodiscard]] qsizetype taskCount() const { return recognizers.tasks->size(); }
};
}

// The first four tests run a whole detector in a WakeWordDetectorWorld, because they concern what
// the two lanes share. The last two drive a bare lane in a LaneWorld, where single results and
// retry delays can be counted. Every test builds its own world, so their order is free.
class WakeWordSecondLanguageLaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startChoosesTheLaneOrLogsWhyNot_data();
    void startChoosesTheLaneOrLogsWhyNot();
    void laneHearsTheMainLanesAudioAndCommitsAtOnce();
    void laneSharesTheDebounceWithTheMainLane();
    void aTriggerThatStopsTheDetectorEndsTheLane();
    void laneMatchesFuzzilyOnlyEarlyInATaskAndReinstallsAfterAFinal();
    void errorsBackOffThenParkTheLane();
};

void WakeWordSecondLanguageLaneTest::startChoosesTheLaneOrLogsWhyNot_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("mainLocale");
    QTest::addColumn<QStringList>("supported");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("keyboard");
    QTest::addColumn<QStringList>("unavailable");
    // An empty locale means that no lane may exist after the start. An empty step, in the next
    // column, means that none of the three lane events may be logged.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("step");

    const QStringList en{u"en-US"_s};
    const QStringList enDe{u"en-US"_s, kGerman};
    // A null setting leaves the key unset, so this row covers the default, while the next one
    // stores an explicit "off". Both end in the same event.
    QTest::newRow("no setting") << QString() << u"en-US"_s << enDe << QStringList{u"de"_s} << QStringList{}
                                << QStringList{} << QString() << u"wake_sf_secondary_disabled_default"_s;
    QTest::newRow("off, spaced and in capitals") << u"  OFF "_s << u"en-US"_s << enDe << QStringList{} << QStringList{}
                                                 << QStringList{} << QString()
                                                 << u"wake_sf_secondary_disabled_default"_s;
    // What this machine has today: the one English model, so no second language can be heard.
    QTest::newRow("only the main lane's model") << u"de"_s << u"en-US"_s << en << QStringList{u"de"_s}
                                                << QStringList{u"de"_s} << QStringList{} << QString() << QString();
    QTest::newRow("the setting's language") << u"de"_s << u"en-US"_s << enDe << QStringList{} << QStringList{}
                                            << QStringList{} << kGerman << u"wake_sf_secondary_started"_s;
    // The setting names the main lane's own language, so it is passed over, as is "ru" among the
    // spoken languages. German is next, ahead of the English that is also supported.
    QTest::newRow("the main lane's language passes to a spoken one")
        << u"ru"_s << u"ru-RU"_s << QStringList{u"ru-RU"_s, kGerman, u"en-US"_s} << QStringList{u"ru"_s, u"de"_s}
        << QStringList{} << QStringList{} << kGerman << u"wake_sf_secondary_started"_s;
    // The keyboard's "nb" is turned into the spoken-language code "no", whose candidates include
    // nb-NO. The keyboard's language goes before the English fallback.
    QTest::newRow("then to a keyboard's, by its spoken-language code")
        << u"ru"_s << u"ru-RU"_s << QStringList{u"ru-RU"_s, u"nb-NO"_s, u"en-US"_s} << QStringList{u"ru"_s}
        << QStringList{u"nb"_s} << QStringList{} << u"nb-NO"_s << u"wake_sf_secondary_started"_s;
    // French is on the keyboard but has no supported locale, which leaves English.
    QTest::newRow("then to English") << u"ru"_s << u"ru-RU"_s << QStringList{u"ru-RU"_s, u"en-US"_s} << QStringList{}
                                     << QStringList{u"fr"_s} << QStringList{} << u"en-US"_s
                                     << u"wake_sf_secondary_started"_s;
    // German is supported, so it is chosen, and only creating its recogniser fails. The detector
    // then keeps no lane, hence the empty locale next to the parked event.
    QTest::newRow("a recogniser that cannot run parks and is dropped")
        << u"de"_s << u"en-US"_s << enDe << QStringList{} << QStringList{} << QStringList{kGerman} << QString()
        << u"wake_sf_secondary_parked"_s;
}

void WakeWordSecondLanguageLaneTest::startChoosesTheLaneOrLogsWhyNot()
{
    QFETCH(QString, setting);
    QFETCH(QString, mainLocale);
    QFETCH(QStringList, supported);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, keyboard);
    QFETCH(QStringList, unavailable);
    QFETCH(QString, locale);
    QFETCH(QString, step);

    WakeWordDetectorWorld world;
    // Storing a null string would not be the same as leaving the key alone, which is what the
    // first row needs.
    if (!setting.isNull())
        world.settings.set(WakeWordSettings::secondaryLanguage, setting);
    world.locale = mainLocale;
    world.recognizers->locales = supported;
    world.recognizers->unavailableLocales = unavailable;
    world.spokenLanguages = spoken;
    world.keyboard.languages = keyboard;
    // The second locale is chosen during the start, so all settings, languages and recognisers
    // have to be in place before this call.
    world.startAndSettle();

    const SecondLanguageWakeProducer *lane = world.detector->secondLanguageProducer();
    QCOMPARE(lane ? lane->locale() : QString(), locale);
    QCOMPARE(lane && lane->isListening(), !locale.isEmpty());
    // The main lane must have its task in every row, including the one where the second lane
    // parks.
    QVERIFY(world.recognizers->newestTaskFor(mainLocale) != nullptr);
    // Looking for all three steps also catches a lane that logs a second outcome, such as started
    // and then parked.
    for (const QString &candidate : {u"wake_sf_secondary_disabled_default"_s, u"wake_sf_secondary_started"_s,
                                     u"wake_sf_secondary_parked"_s})
        QCOMPARE(world.events(candidate).size(), candidate == step ? 1 : 0);
    if (!locale.isEmpty())
        QCOMPARE(world.events(step).constFirst().payload.value(u"locale"_s).toString(), locale);
    // The main lane listens whatever the second one does.
    QCOMPARE(world.detector->state().kind, WakeWordDetectorService::State::Kind::listening);
}

void WakeWordSecondLanguageLaneTest::laneHearsTheMainLanesAudioAndCommitsAtOnce()
{
    WakeWordDetectorWorld world;
    world.settings.set(WakeWordSettings::secondaryLanguage, u"de"_s);
    world.recognizers->locales = {u"en-US"_s, kGerman};
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // Both tasks are kept so that the end of the test can tell whether the German one was
    // replaced.
    const auto german = world.recognizers->newestTaskFor(kGerman);
    const auto english = world.recognizers->newestTaskFor(u"en-US"_s);
    QVERIFY(german && english);

    // Read before any audio is played, because the expected end of the keyword is reckoned from
    // this moment.
    const QDateTime fedAt = world.clock.now();
    world.play(0.25f);
    world.play(0.5f);
    std::vector<qint16> heardByGerman;
    std::vector<qint16> heardByEnglish;
    german->request->take(heardByGerman, 0);
    english->request->take(heardByEnglish, 0);
    // Two buffers give 3200 samples, or 1600 each. With the 100 ms per buffer used below, that is
    // 16 kHz.
    QCOMPARE(heardByGerman.size(), size_t(3200));
    QVERIFY(heardByGerman == heardByEnglish);

    // The result is only partial, yet it must trigger at once: the lane does not wait for a final
    // one.
    german->handler(said(u"Hey Nolvar öffne Mail"_s, false), {});

    QCOMPARE(triggers.count(), 1);
    const Match match = triggers.at(0).at(0).value<Match>();
    // The transcript is reported in lower case although the recogniser heard "Hey Nolvar" with
    // capitals.
    QCOMPARE(match.rawTranscript, u"hey nolvar öffne mail"_s);
    QCOMPARE(match.postTriggerText, u"öffne mail"_s);
    QCOMPARE(match.matchedWord, u"hey nolvar"_s);
    QCOMPARE(match.origin, Match::Origin::speechRecognizer);
    // The lane's audio began one buffer before the first was handed over; "nolvar" ends 0.8 s in.
    QCOMPARE(match.keywordEndedAt, std::optional(fedAt.addMSecs(-100 + 800)));
    // This count covers both lanes; the debounce test expects 2 after one match from each.
    QCOMPARE(world.detector->speechFireCount(), 1);
    QCOMPARE(world.detector->lastFirePath(), u"sf_secondary"_s);
    QCOMPARE(world.detector->recentMatches().constFirst().path, u"sf_secondary"_s);
    // Its matches are not the main lane's: no candidate held, no match counted.
    QCOMPARE(world.detector->matchCount(), 0);
    QVERIFY(world.events(u"wake_text_generation_gate"_s).isEmpty());
    const auto fired = world.events(u"wake_word_detector_sf_secondary_fired"_s);
    QCOMPARE(fired.size(), 1);
    QCOMPARE(fired.constFirst().payload.value(u"locale"_s).toString(), kGerman);
    // True because said() gives every word a segment with times, from which the keyword's end can
    // be worked out.
    QCOMPARE(fired.constFirst().payload.value(u"alignment_available"_s).toBool(), true);
    // A partial result leaves the lane's task running.
    QCOMPARE(world.recognizers->newestTaskFor(kGerman), german);
}

void WakeWordSecondLanguageLaneTest::laneSharesTheDebounceWithTheMainLane()
{
    WakeWordDetectorWorld world;
    world.settings.set(WakeWordSettings::secondaryLanguage, u"de"_s);
    world.recognizers->locales = {u"en-US"_s, kGerman};
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // The newest task is looked up on every call, so the helper does not hold on to one that has
    // since been replaced.
    const auto hear = [&](const QString &locale, const QString &text) {
        world.recognizers->newestTaskFor(locale)->handler(said(text, false), {});
    };

    // The main lane fires at 0 ms. The German match at 500 ms falls within the shared debounce,
    // the one at 800 ms fires, and the English one at 1300 ms is dropped, being 500 ms after the
    // last trigger.
    hear(u"en-US"_s, u"hey nolvar open mail"_s);
    world.clock.advance(500);
    hear(kGerman, u"hey nolvar öffne mail"_s);
    QCOMPARE(triggers.count(), 1);
    // Dropped without a word of its own.
    QVERIFY(world.events(u"wake_word_detector_sf_secondary_fired"_s).isEmpty());

    // Now 800 ms after the trigger but only 300 ms after the dropped match. Firing here shows that
    // a dropped match does not restart the debounce.
    world.clock.advance(300);
    hear(kGerman, u"hey nolvar öffne mail"_s);
    QCOMPARE(triggers.count(), 2);

    world.clock.advance(500);
    hear(u"en-US"_s, u"hey nolvar open mail"_s);
    QCOMPARE(triggers.count(), 2);
    // A drop in the main lane is logged, unlike one in the second lane, so the two drops leave a
    // single event.
    QCOMPARE(world.events(u"wake_word_detector_match_debounced"_s).size(), 1);
    QCOMPARE(world.detector->speechFireCount(), 2);
}

void WakeWordSecondLanguageLaneTest::aTriggerThatStopsTheDetectorEndsTheLane()
{
    WakeWordDetectorWorld world;
    world.settings.set(WakeWordSettings::secondaryLanguage, u"de"_s);
    world.recognizers->locales = {u"en-US"_s, kGerman};
    world.startAndSettle();
    // As the coordinator does once a dictation starts listening.
    QObject::connect(world.detector.get(), &WakeWordDetector::didTrigger, world.detector.get(),
                     [&world] { world.detector->stop(); });
    // Connected after the slot that stops the detector, and Qt calls slots in connection order.
    // The trigger is therefore recorded once the lane is already down, inside the handler call
    // below.
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    const auto german = world.recognizers->newestTaskFor(kGerman);
    const qsizetype tasksBefore = world.recognizers->tasks->size();

    // A final result is the hard case: after reporting the match the lane would normally install
    // its next task, but by then the detector has been stopped.
    german->handler(said(u"hey nolvar öffne mail"_s, true), {});

    QCOMPARE(triggers.count(), 1);
    // Stopping drops the lane altogether. The test still holds the task, so it can check that the
    // task was cancelled and its audio ended.
    QCOMPARE(world.detector->secondLanguageProducer(), nullptr);
    QVERIFY(german->cancelled);
    // A final result would re-install the lane; a stopped one stays down.
    QCOMPARE(world.recognizers->tasks->size(), tasksBefore);
    QVERIFY(german->request->hasEnded());

    // The next start brings it up again, in the same locale.
    world.startAndSettle();
    QVERIFY(world.detector->secondLanguageProducer());
    // A new task is required; the cancelled one must not be taken up again.
    QVERIFY(world.recognizers->newestTaskFor(kGerman) != german);
}

void WakeWordSecondLanguageLaneTest::laneMatchesFuzzilyOnlyEarlyInATaskAndReinstallsAfterAFinal()
{
    LaneWorld world;
    world.lane->start();
    QCOMPARE(world.taskCount(), 1);
    const auto first = world.recognizers.tasks->last();
    // The lane insists on recognition on this machine, and passes the wake phrases from its first
    // callback as hints.
    QVERIFY(first->request->requiresOnDeviceRecognition);
    QCOMPARE(first->request->contextualStrings, QStringList{u"hey nolvar"_s});

    // Seven results without the wake word: the first six may be searched fuzzily, and the seventh
    // is past that limit and exact only.
    for (int result = 1; result <= 7; ++result)
        first->handler(said(u"guten morgen"_s, false), {});
    const QList<WakeWordFuzzyMatchScope> early(6, WakeWordFuzzyMatchScope::anchoredUserAndBrand);
    QCOMPARE(world.scopes, early + QList{WakeWordFuzzyMatchScope::exactOnly});
    // An empty hearing is not searched, but counts.
    first->handler(said(QString(), false), {});
    QCOMPARE(world.scopes.size(), 7);
    QVERIFY(world.candidates.isEmpty());

    // The fuzzy phase of this task is over, but an exact phrase is still found.
    first->handler(said(u"hey nolvar öffne mail"_s, true), {});
    QCOMPARE(world.candidates.size(), 1);
    const Candidate candidate = world.candidates.constFirst();
    QCOMPARE(candidate.transcript, u"hey nolvar öffne mail"_s);
    QCOMPARE(candidate.word, u"hey nolvar"_s);
    // Where the search found it, in the text it searched.
    QCOMPARE(candidate.range,
             WakeWordMatching::findExactWakeWordMatch(candidate.transcript, {u"hey nolvar"_s})->range);
    QCOMPARE(candidate.localeIdentifier, kGerman);
    // One segment for each of the four words, not just the two that matched, so the receiver can
    // still place the match in time.
    QCOMPARE(candidate.transcription.segments.size(), 4);
    // A final result ends the task; the next starts at once and matches fuzzily again.
    QVERIFY(first->cancelled);
    QCOMPARE(world.taskCount(), 2);
    // Cleared so that the next comparison sees the new task's search alone. A fuzzy scope there
    // shows that the result count starts afresh with each task.
    world.scopes.clear();
    world.recognizers.tasks->last()->handler(said(u"guten tag"_s, false), {});
    QCOMPARE(world.scopes, QList{WakeWordFuzzyMatchScope::anchoredUserAndBrand});
    // A late word of the ended task changes nothing.
    first->handler(said(u"hey nolvar"_s, true), {});
    QCOMPARE(world.candidates.size(), 1);
    QCOMPARE(world.taskCount(), 2);

    // A handler that stops the lane on a final match leaves it stopped.
    world.lane->onCandidate = [&world](const Candidate &) { world.lane->stop(); };
    // The lane calls its handler before installing the next task, so it must notice afterwards
    // that it was stopped. The task count stays at 2.
    world.recognizers.deliver(said(u"hey nolvar"_s, true));
    QVERIFY(!world.lane->isListening());
    QCOMPARE(world.taskCount(), 2);
}

void WakeWordSecondLanguageLaneTest::errorsBackOffThenParkTheLane()
{
    LaneWorld world;
    world.lane->start();
    // Fails the current task and returns the milliseconds until the next one is installed, or -1
    // if none comes. The clock moves in steps of 100, so a delay in between would be rounded up.
    const auto failAndWaitForTheNextTask = [&](const SpeechRecognitionError &error) -> qint64 {
        const qsizetype before = world.taskCount();
        world.recognizers.fail(error);
        qint64 waited = 0;
        // The wait ends when a task appears or when nothing is scheduled any more, as after
        // parking. The 10-second cap keeps some other repeating timer from looping forever.
        while (world.taskCount() == before && world.clock.pendingCount() > 0 && waited < 10'000) {
            world.clock.advance(100);
            waited += 100;
        }
        return world.taskCount() == before ? -1 : waited;
    };

    // "No speech" re-arms quickly, however often, and counts nothing.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(failAndWaitForTheNextTask({1110, u"retry"_s}), 300);
    // Here the message alone marks the error as "no speech"; in the loop above the code did so,
    // with an unrelated message.
    QCOMPARE(failAndWaitForTheNextTask(u"No speech detected"_s), 300);
    // Twenty-one such errors have passed, more than the streak that parks a lane, and none was
    // counted.
    QCOMPARE(world.lane->consecutiveErrors(), 0);

    QList<qint64> delays;
    for (int i = 0; i < 3; ++i)
        delays.append(failAndWaitForTheNextTask(u"decoder crashed"_s));
    // The wait grows by one second with each real error in a row.
    QCOMPARE(delays, (QList<qint64>{1000, 2000, 3000}));
    // A result in between starts the count again.
    world.recognizers.deliver(said(u"guten morgen"_s, false));
    QCOMPARE(world.lane->consecutiveErrors(), 0);

    // The loop stops one error short of parking. Its twelve delays put the streak at 13, and each
    // is the error's number in seconds, capped at five: the third waits 3000 ms, the fifth and
    // later ones 5000 ms.
    delays.clear();
    for (int i = 1; i < SecondLanguageWakeProducer::parkingErrorStreak; ++i)
        delays.append(failAndWaitForTheNextTask(u"decoder crashed"_s));
    QCOMPARE(delays, (QList<qint64>{1000, 2000, 3000, 4000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}));
    QVERIFY(!world.lane->isParked());

    // Taken before the last failure, as that one leaves no newer task behind.
    const auto last = world.recognizers.tasks->last();
    // The thirteenth error in a row schedules no retry, so the helper returns -1.
    QCOMPARE(failAndWaitForTheNextTask(u"decoder crashed"_s), -1);
    QVERIFY(world.lane->isParked());
    QVERIFY(last->cancelled);
    const auto parked = world.log.entries(EventKind::wakeWord);
    // The only wake word entry of the whole test: the many retries before it were not logged as
    // such.
    QCOMPARE(parked.size(), 1);
    QCOMPARE(parked.constFirst().payload.value(u"step"_s).toString(), u"wake_sf_secondary_parked"_s);
    QCOMPARE(parked.constFirst().payload.value(u"reason"_s).toString(), u"error_streak"_s);
    QCOMPARE(parked.constFirst().payload.value(u"locale"_s).toString(), kGerman);
    QVERIFY(parked.constFirst().host.isEmpty());
    // Parked stays parked: a start does nothing until the detector makes a new lane.
    world.lane->start();
    // One task from the first start, 21 after "no speech", 3 before the count was reset and 12
    // after it make 37. Neither the parking error nor the second start adds one.
    QCOMPARE(world.taskCount(), qsizetype(1 + 21 + 3 + 12));
}

QTEST_GUILESS_MAIN(WakeWordSecondLanguageLaneTest)
#include "tst_wake_word_second_language_lane.moc"
