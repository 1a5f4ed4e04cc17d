// The end-word watcher's life with a scripted recogniser, a scripted audio lane and a manual
// clock: arming, the grace period, the once-per-start report, the start errors and the
// no-audio watchdog.
#include "Core/BusinessConfig.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Listening/EndWord/EndWordSettings.h"
#include "Voice/Listening/EndWord/SpeechEndWordWatcher.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedSpeechRecognizers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Members are destroyed in reverse order of declaration, so the watcher goes first, while the
// settings, clock, permissions and lane it works with still exist. The settings file sits inside
// dir, which therefore has to be declared before settings.
struct Rig {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    ManualClock clock;
    ScriptedPermissions permissions;
    // Not owned here: the object moves into the watcher's neighbours, and the tests script and
    // inspect it through this pointer only while the watcher lives.
    ScriptedSpeechRecognizers *recognizers = nullptr;
    // Holds the watcher's audio handler while its subscription lasts and is empty otherwise, so
    // the tests read it as "the tap is installed".
    std::optional<AudioInputBusService::TapHandler> lane;
    // Counts joins and never goes down. An empty lane could also mean joined and left again; a
    // zero here means the watcher never joined.
    int laneJoins = 0;
    std::unique_ptr<SpeechEndWordWatcher> watcher;

    Rig()
    {
        auto owned = std::make_unique<ScriptedSpeechRecognizers>();
        // The raw pointer has to be taken before the move below empties owned.
        recognizers = owned.get();
        SpeechEndWordWatcher::Neighbours neighbours{
            [this](AudioInputBusService::TapHandler handler) {
                lane = std::move(handler);
                ++laneJoins;
                // The callback given to the subscription empties lane, which is how a test sees
                // that the watcher has let go of its tap.
                return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k,
                                                         [this](const QUuid &, TapID) { lane.reset(); });
            },
            std::move(owned), permissions, {}, [] { return QStringList{u"en-US"_s}; }};
        watcher = std::make_unique<SpeechEndWordWatcher>(std::move(neighbours), settings, clock);
    }

    // Arms the watcher and lets its start run.
    void arm()
    {
        // start() leaves its work to the event loop, so state, tasks and lane are settled only
        // after the events have run.
        watcher->start();
        QCoreApplication::processEvents();
    }

    // Plays one buffer of 160 samples, 10 ms at 16 kHz, into the watcher's handler. The lane must
    // be filled, so arm first: calling through an empty optional is undefined.
    void deliverAudio()
    {
        auto buffer = AudioPcmBuffer::make(Ambient16kConverter::format16kMono(), 160);
        buffer->setFrameLength(160);
        (*lane)(*buffer, 0, {});
    }
};
}

class TestEndWordWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Walks one watcher through two full starts. The spy covers both, so its count grows from 1 to
    // 2 and the second report sits at index 1.
    void armsOnceAndReportsOncePerStart()
    {
        Rig rig;
        QSignalSpy matched(rig.watcher.get(), &EndWordWatcherService::didMatchEndWord);
        rig.watcher->start();
        // A second start before the event loop has run must fold into the first: one task, not
        // two.
        rig.watcher->start();
        QCoreApplication::processEvents();
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::listening());
        QCOMPARE(rig.recognizers->tasks->size(), 1);
        QCOMPARE(rig.recognizers->tasks->last()->request->contextualStrings, rig.watcher->endWords());
        rig.watcher->start();
        QCOMPARE(rig.recognizers->tasks->size(), 1);

        // Inside the first three seconds the transcript shows but nothing is matched.
        rig.clock.advance(2999);
        rig.recognizers->hear(u"Please send."_s, 0.9f);
        // A heard result reaches the watcher through the event loop, so nothing can be checked
        // before the events have run.
        QCoreApplication::processEvents();
        // The transcript is lowercased but keeps its punctuation, while the reported word further
        // down is the bare "send".
        QCOMPARE(rig.watcher->partialTranscript(), u"please send."_s);
        QVERIFY(matched.isEmpty());

        // 2999 + 1 = 3000 ms: the grace period is over at exactly three seconds, not one tick
        // later.
        rig.clock.advance(1);
        rig.recognizers->hear(u"Please send."_s, 0.9f);
        QCoreApplication::processEvents();
        QCOMPARE(matched.size(), 1);
        QCOMPARE(matched.at(0).at(0).toString(), u"send"_s);

        // Later results are ignored entirely until the next start.
        rig.recognizers->hear(u"Please send. Done"_s, 0.9f);
        QCoreApplication::processEvents();
        QCOMPARE(matched.size(), 1);
        // Still "please send." without "done": after a report a result is dropped before it can
        // even update the transcript.
        QCOMPARE(rig.watcher->partialTranscript(), u"please send."_s);

        rig.watcher->stop();
        // No events are run after stop(): the idle state, the cleared transcript, the cancelled
        // task and the released lane must all be there when it returns.
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::idle());
        QVERIFY(rig.watcher->partialTranscript().isEmpty());
        QVERIFY(rig.recognizers->tasks->last()->cancelled);
        QVERIFY(!rig.lane);

        // A new start brings back both the grace period and the right to report once, hence the
        // full 3000 ms before speaking.
        rig.arm();
        rig.clock.advance(3000);
        rig.recognizers->hear(u"okay send"_s, 0.9f);
        QCoreApplication::processEvents();
        QCOMPARE(matched.size(), 2);
        QCOMPARE(matched.at(1).at(0).toString(), u"send"_s);
    }

    // A percent of 0 means the setting is left unwritten, so the default gate of 0.45 applies. The
    // gate is inclusive: 0.45 fires and 0.44 does not. Stored values are held between 35 and 75,
    // so 10 acts as 0.35, while 60 lies inside the range and is used as it is.
    void confidenceGate_data()
    {
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<float>("confidence");
        QTest::addColumn<bool>("fires");
        QTest::newRow("default gate, just under") << qint64(0) << 0.44f << false;
        QTest::newRow("default gate, met") << qint64(0) << 0.45f << true;
        QTest::newRow("partial words carry no confidence") << qint64(0) << 0.0f << false;
        QTest::newRow("10 is held to 35") << qint64(10) << 0.35f << true;
        QTest::newRow("90 is held to 75") << qint64(90) << 0.74f << false;
        QTest::newRow("60") << qint64(60) << 0.6f << true;
    }
    void confidenceGate()
    {
        QFETCH(qint64, percent);
        QFETCH(float, confidence);
        QFETCH(bool, fires);
        Rig rig;
        // Written after the rig has built its watcher, so the gate has to be read at the start or
        // later, not in the constructor.
        if (percent > 0)
            rig.settings.set(BusinessConfig::EndWordConfidenceSettings::setting, percent);
        QSignalSpy matched(rig.watcher.get(), &EndWordWatcherService::didMatchEndWord);
        rig.arm();
        // Well past the three-second grace period, so the confidence alone decides whether the
        // word fires.
        rig.clock.advance(5000);
        rig.recognizers->hear(u"that is all send"_s, confidence);
        QCoreApplication::processEvents();
        QCOMPARE(matched.size(), fires ? 1 : 0);
    }

    void startErrors_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<EndWordWatcherState>("expected");
        QTest::newRow("speech permission first")
            << 0 << EndWordWatcherState::error(u"Speech Recognition permission denied."_s);
        QTest::newRow("microphone permission") << 1 << EndWordWatcherState::error(u"Microphone permission denied."_s);
        // A missing recogniser and an unavailable one are told apart by the scenario only; the
        // user sees the same message for both.
        QTest::newRow("no recogniser for any locale")
            << 2 << EndWordWatcherState::error(u"Speech recognition isn’t available for this locale."_s);
        QTest::newRow("recogniser unavailable")
            << 3 << EndWordWatcherState::error(u"Speech recognition isn’t available for this locale."_s);
        // Forced suspension is a chosen condition rather than a failure, so the start ends in idle
        // with no message.
        QTest::newRow("speech force-suspended: quiet") << 4 << EndWordWatcherState::idle();
    }
    void startErrors()
    {
        QFETCH(int, scenario);
        QFETCH(EndWordWatcherState, expected);
        Rig rig;
        switch (scenario) {
        case 0:
            // Both permissions are denied here, so the speech message in the expected state proves
            // that speech is checked before the microphone.
            rig.permissions.speech = PermissionStatus::Denied;
            rig.permissions.microphone = MicrophonePermissionState::Denied;
            break;
        case 1:
            rig.permissions.microphone = MicrophonePermissionState::Denied;
            break;
        case 2:
            rig.recognizers->locales = {};
            break;
        case 3:
            rig.recognizers->available = false;
            break;
        case 4:
            rig.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, true);
            break;
        }
        rig.arm();
        QCOMPARE(rig.watcher->state(), expected);
        // A refused start must leave nothing half installed: neither a recognition task nor a tap
        // on the audio lane.
        QVERIFY(rig.recognizers->tasks->isEmpty());
        QVERIFY(!rig.lane);
        // An error does not stick: a start once the cause is gone listens.
        rig.permissions = ScriptedPermissions{};
        // Undoes the cause of each scenario at once, so the same steps serve every row.
        rig.recognizers->locales = {u"en-US"_s};
        rig.recognizers->available = true;
        rig.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, false);
        rig.watcher->stop();
        rig.arm();
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::listening());
    }

    void stopBeforeTheStartRunsInstallsNothing()
    {
        Rig rig;
        rig.watcher->start();
        // The queued start still runs when the events are processed, or is dropped by then; either
        // way the stop must win over it.
        rig.watcher->stop();
        QCoreApplication::processEvents();
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::idle());
        QVERIFY(rig.recognizers->tasks->isEmpty());
        QCOMPARE(rig.laneJoins, 0);
    }

    void anEarlierLoopsLateResultIsIgnored()
    {
        Rig rig;
        QSignalSpy matched(rig.watcher.get(), &EndWordWatcherService::didMatchEndWord);
        rig.arm();
        rig.clock.advance(5000);
        // Taken before the restart, because afterwards last() is the new loop's task.
        const auto earlier = rig.recognizers->tasks->last();
        rig.watcher->stop();
        rig.arm();
        // Past the grace period of the new loop too, so only the result's origin can keep it from
        // firing.
        rig.clock.advance(5000);
        // Ending a task's audio can still bring its final result from the recogniser's thread.
        earlier->handler(SpeechRecognitionResult{u"send"_s, {{u"send"_s, 0.9f}}}, {});
        QCoreApplication::processEvents();
        QVERIFY(matched.isEmpty());
        QVERIFY(rig.watcher->partialTranscript().isEmpty());
        // The new loop's own result still fires.
        rig.recognizers->hear(u"send"_s, 0.9f);
        QCoreApplication::processEvents();
        // Also shows that the stale result did not use up the new loop's single report.
        QCOMPARE(matched.size(), 1);
    }

    void noAudioWatchdog()
    {
        Rig rig;
        QSignalSpy matched(rig.watcher.get(), &EndWordWatcherService::didMatchEndWord);
        rig.arm();
        // The watchdog trips at exactly 8000 ms without audio: 7999 still listens, one more
        // millisecond gives the error.
        rig.clock.advance(7999);
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::listening());
        rig.clock.advance(1);
        QCOMPARE(rig.watcher->state(),
                 EndWordWatcherState::error(u"End-word watcher did not receive audio from ambient listener"_s));
        // Recognition goes on listening: a late match still fires.
        rig.recognizers->hear(u"done"_s, 0.9f);
        QCoreApplication::processEvents();
        QCOMPARE(matched.size(), 1);

        // Audio in time keeps the watcher quiet; the samples reach the recogniser.
        rig.watcher->stop();
        rig.arm();
        rig.deliverAudio();
        std::vector<qint16> taken;
        // The request must hold the delivered samples already, with no events run in between.
        QVERIFY(rig.recognizers->tasks->last()->request->take(taken, 0));
        QCOMPARE(taken.size(), size_t(160));
        // Beyond the 8000 ms limit, yet one buffer since the start was enough to hold off the
        // error.
        rig.clock.advance(9000);
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::listening());
    }

    void localeChoice()
    {
        // Spoken German first, then English, on a machine that only recognises US English.
        Rig rig;
        // The languages are stored as the bytes of a JSON array, in order of preference.
        rig.settings.set(ContextSettings::spokenLanguages, QByteArray(R"(["de", "en"])"));
        rig.arm();
        QCOMPARE(rig.watcher->state(), EndWordWatcherState::listening());
        QCOMPARE(rig.recognizers->createdFor.last(), u"en-US"_s);
        // German must be passed over without trying to create a recogniser for it; the choice
        // falls to the next language that is supported.
        QVERIFY(!rig.recognizers->createdFor.contains(u"de-DE"_s));
    }
};

// Creates a QCoreApplication without a window system, which is all the processEvents() calls need.
QTEST_GUILESS_MAIN(TestEndWordWatcher)
#include "tst_end_word_watcher.moc"
