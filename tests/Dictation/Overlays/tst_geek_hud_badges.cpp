// The heads-up display's voice and audio badges, its wake-word strip and its update badge: what
// each shows for the readings it is given, and that the live readouts redraw only what changed.
#include "HudPalette.h"

#include "DesignSystem/Theme.h"
#include "Dictation/Overlays/GeekHUDBadges.h"
#include "Dictation/Overlays/GeekHUDUpdateBadge.h"
#include "Dictation/Overlays/GeekHUDVoiceBadges.h"
#include "Dictation/Overlays/GeekHUDWakeStrip.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Badge = GeekHUDBadges::Badge;
using Weight = GeekHUDWakeStrip::Weight;

namespace
{
// These are the wake strip's own colours. They differ from the shared palette, where green is
// 6FCF97 and not 34C759, so the wake tests use these and the voice and update tests use the
// palette.
const QColor laneGreen(0x34, 0xC7, 0x59);
const QColor laneYellow(0xFF, 0xCC, 0x00);
const QColor lanePurple(0xAF, 0x52, 0xDE);
const QColor laneRed(0xFF, 0x3B, 0x30);

// Comparing the texts as one list checks the number of items, their order and their wording
// together.
QStringList texts(const QList<GeekHUDWakeStrip::Item> &items)
{
    QStringList list;
    for (const auto &item : items)
        list.append(item.text);
    return list;
}
}

// The table-driven tests call static functions that turn readings into text and colour. The live
// tests build badge objects over callbacks into local variables, change those variables and check
// what the badges then report.
class TestGeekHUDBadges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentages_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounds down") << 0.812 << u"81%"_s;
        // 0.005 * 100 is 0.5, which must become 1; rounding halves to even would give 0.
        QTest::newRow("half away from zero") << 0.005 << u"1%"_s;
        QTest::newRow("whole") << 1.0 << u"100%"_s;
        QTest::newRow("negative keeps its sign") << -0.12 << u"-12%"_s;
        QTest::newRow("zero") << 0.0 << u"0%"_s;
    }
    void percentages()
    {
        QFETCH(double, value);
        // QTEST compares with the named column of the current row, so the expected text needs no
        // QFETCH.
        QTEST(GeekHUDBadges::percent(value), "text");
    }

    // Two columns use a marker for an absent value: an empty verdict means no result, and -1 means
    // no scheduled check. A check overdue by exactly 1 ms therefore cannot be written as a row;
    // the overdue row uses -2500.
    void verifyBadge_data()
    {
        QTest::addColumn<QString>("verdict"); // empty: no result yet
        QTest::addColumn<float>("cosine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<int>("reverifyInMs"); // -1: none scheduled
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("next");
        // Rows without a next text leave this as an invalid colour, and the test does not compare
        // it for them.
        QTest::addColumn<QColor>("nextColour");

        QTest::newRow("nothing yet") << QString() << 0.0f << QString() << false << -1 << u"IDLE"_s << Theme::fg3()
                                     << u"—"_s << QString() << QString() << QColor();
        // A running check shows on the right even before the first result, while the word and the
        // score stay at their empty look.
        QTest::newRow("running before a result")
            << QString() << 0.0f << QString() << true << -1 << u"IDLE"_s << Theme::fg3() << u"—"_s << QString()
            << u"RUNNING"_s << green;
        QTest::newRow("grey on the keyboard") << u"pending"_s << 0.41f << u"keyboard"_s << false << -1 << u"GREY"_s
                                              << orange << u"41%"_s << u"KB"_s << QString() << QColor();
        // The countdown drops the fraction: 4900 ms reads 4s, not 5s.
        QTest::newRow("owner, always-on, next in 4.9 s")
            << u"confirmedOwner"_s << 0.83f << u"always_on"_s << false << 4900 << u"OWNER"_s << green << u"83%"_s
            << u"AO"_s << u"NEXT 4s"_s << orange;
        // The score keeps its sign. The float nearest to -0.12 times 100 is a hair above -12, so
        // the text relies on rounding and not on cutting off.
        QTest::newRow("impostor, negative score") << u"confirmedImpostor"_s << -0.12f << u"wake_word"_s << false << -1
                                                  << u"IMPOSTOR"_s << Theme::pink() << u"-12%"_s << u"WW"_s
                                                  << QString() << QColor();
        // Without the running check, 8000 ms would read NEXT 8s.
        QTest::newRow("running wins over the countdown")
            << u"pending"_s << 0.3f << u"always_on"_s << true << 8000 << u"GREY"_s << orange << u"30%"_s << u"AO"_s
            << u"RUNNING"_s << green;
        // The check was due 2.5 s ago; the countdown stops at 0 and does not turn negative.
        QTest::newRow("overdue reads 0") << u"pending"_s << 0.3f << u"always_on"_s << false << -2500 << u"GREY"_s
                                         << orange << u"30%"_s << u"AO"_s << u"NEXT 0s"_s << orange;
    }
    void verifyBadge()
    {
        QFETCH(QString, verdict);
        QFETCH(float, cosine);
        QFETCH(QString, mode);
        QFETCH(bool, inFlight);
        QFETCH(int, reverifyInMs);
        // Both the present and the scheduled time derive from this one fixed instant, so the
        // countdown does not depend on when the test runs.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
        std::optional<GeekHUDVoiceReadings::Verify> result;
        // The initialiser goes by position: score, verdict, mode.
        if (!verdict.isEmpty())
            result = GeekHUDVoiceReadings::Verify{cosine, verdict, mode};
        std::optional<QDateTime> reverifyAt;
        if (reverifyInMs != -1)
            reverifyAt = now.addMSecs(reverifyInMs);
        const GeekHUDBadges::VerifyBadge badge = GeekHUDBadges::verify(result, inFlight, reverifyAt, now);
        QTEST(badge.word.text, "word");
        QTEST(badge.word.color, "colour");
        QTEST(badge.score, "score");
        QTEST(badge.modeTag, "tag");
        QTEST(badge.next.text, "next");
        // The colour only counts when there is text to paint with it.
        if (!badge.next.text.isEmpty())
            QTEST(badge.next.color, "nextColour");
    }

    // Trust, the two speech-gate badges and the voice-activity detector over their thresholds.
    void voiceBadges()
    {
        // A score of 0 reads as no score, even with the flag set. Otherwise the flag alone picks
        // green or pink, as the two 0.81 lines show.
        QCOMPARE(GeekHUDBadges::trust(0, true), (Badge{u"—"_s, Theme::fg3()}));
        QCOMPARE(GeekHUDBadges::trust(0.81, true), (Badge{u"81%"_s, green}));
        QCOMPARE(GeekHUDBadges::trust(0.81, false), (Badge{u"81%"_s, Theme::pink()}));

        // Zero is grey here but still printed as 0%, unlike trust, which shows a dash. 0.3 already
        // counts as orange and 0.5 already as green.
        QCOMPARE(GeekHUDBadges::compactSpeech(0.0f), (Badge{u"0%"_s, Theme::fg3()}));
        QCOMPARE(GeekHUDBadges::compactSpeech(0.3f), (Badge{u"30%"_s, orange}));
        QCOMPARE(GeekHUDBadges::compactSpeech(0.5f), (Badge{u"50%"_s, green}));

        // With the gate off, the confidence of 0.9 is ignored. The other sources print their
        // percentage, and two of them put a prefix before it that tells where the number came
        // from.
        QCOMPARE(GeekHUDBadges::speechClassifier(SpeechGateSource::off, 0.9f), (Badge{u"OFF"_s, Theme::fg3()}));
        QCOMPARE(GeekHUDBadges::speechClassifier(SpeechGateSource::soundClassifier, 0.62f), (Badge{u"62%"_s, green}));
        QCOMPARE(GeekHUDBadges::speechClassifier(SpeechGateSource::localBluetoothVoiceActivity, 0.35f),
                 (Badge{u"BT 35%"_s, orange}));
        QCOMPARE(GeekHUDBadges::speechClassifier(SpeechGateSource::rmsFallback, 0.1f),
                 (Badge{u"RMS 10%"_s, Theme::pink()}));

        // The first flag decides whether there is a reading at all, so 0.9 is ignored here.
        QCOMPARE(GeekHUDBadges::silero(false, true, 0.9f), (Badge{u"—"_s, Theme::fg3()}));
        // The second flag makes even 0.2 green; without it, 0.29 is already pink.
        QCOMPARE(GeekHUDBadges::silero(true, true, 0.2f), (Badge{u"20%"_s, green}));
        QCOMPARE(GeekHUDBadges::silero(true, false, 0.3f), (Badge{u"30%"_s, orange}));
        // This sits just under the orange limit. The float nearest to 0.29 is slightly smaller, so
        // cutting off instead of rounding would show 28%.
        QCOMPARE(GeekHUDBadges::silero(true, false, 0.29f), (Badge{u"29%"_s, Theme::pink()}));

        // The name passes through unchanged, slash included; the flag changes only the colour.
        QCOMPARE(GeekHUDBadges::microphone(u"USB Mic/HAL"_s, true), (Badge{u"USB Mic/HAL"_s, green}));
        QCOMPARE(GeekHUDBadges::microphone(u"Built-in"_s, false), (Badge{u"Built-in"_s, Theme::fg2()}));
    }

    void topNonSpeech_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<float>("confidence");
        QTest::addColumn<bool>("pauseLike");
        QTest::addColumn<QString>("shown"); // empty: nothing
        QTest::addColumn<QColor>("colour");
        // The class name is shown in capitals, and the pause flag turns it green; without the flag
        // it stays grey.
        QTest::newRow("a pause while speech is unlikely") << u"coughing"_s << 0.2f << true << u"COUGHING"_s << green;
        QTest::newRow("another sound") << u"music"_s << 0.2f << false << u"MUSIC"_s << Theme::fg3();
        // At 0.5 the badge disappears even for a pause-like sound, the same confidence at which
        // the compact speech badge turns green.
        QTest::newRow("speech likely") << u"coughing"_s << 0.5f << true << QString() << QColor();
        QTest::newRow("empty class") << QString() << 0.1f << false << QString() << QColor();
    }
    void topNonSpeech()
    {
        QFETCH(QString, top);
        QFETCH(float, confidence);
        QFETCH(bool, pauseLike);
        QFETCH(QString, shown);
        // The empty name is wrapped too, so its row passes an optional that holds an empty string.
        // That is a different case from nullopt, which is checked at the end of the test.
        const auto badge = GeekHUDBadges::topNonSpeech(std::optional<QString>(top), confidence, pauseLike);
        // This checks both directions: a badge where none is expected fails, and so does a missing
        // one.
        QCOMPARE(badge.has_value(), !shown.isEmpty());
        if (badge) {
            QCOMPARE(badge->text, shown);
            QTEST(badge->color, "colour");
        }
        // This does not depend on the row, so it runs again with each of them.
        QVERIFY(!GeekHUDBadges::topNonSpeech(std::nullopt, 0.1f, true));
    }

    // A path is normally shown in capitals as it stands. The exceptions are a lone sfspeech, cut
    // to SF, and none, shown as a dash.
    void wakePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("analyser") << u"ai"_s << u"AI"_s << laneGreen;
        // The path also contains acoustic but stays green, so a leading analyser outweighs what
        // follows it.
        QTest::newRow("analyser with more") << u"ai+2+sf+acoustic"_s << u"AI+2+SF+ACOUSTIC"_s << laneGreen;
        QTest::newRow("speech") << u"sfspeech"_s << u"SF"_s << laneYellow;
        QTest::newRow("none") << u"none"_s << u"—"_s << Theme::fg3();
        QTest::newRow("acoustic") << u"acoustic"_s << u"ACOUSTIC"_s << laneRed;
        // Together with acoustic, the speech part is spelled out in full and the colour is the
        // acoustic red, not the speech yellow.
        QTest::newRow("speech and acoustic") << u"sfspeech+acoustic"_s << u"SFSPEECH+ACOUSTIC"_s << laneRed;
    }
    void wakePaths()
    {
        QFETCH(QString, path);
        const GeekHUDWakeStrip::Label label = GeekHUDWakeStrip::livePath(path);
        QTEST(label.text, "live");
        QTEST(label.color, "colour");
    }

    // The last fire is named differently from the live path: whole families of paths share one
    // short label, and acoustic is purple here where the live label is red.
    void wakeLastFire_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label"); // empty: none
        QTest::addColumn<QColor>("colour");
        QTest::newRow("acoustic") << u"acoustic"_s << u"KWS"_s << lanePurple;
        QTest::newRow("second-generation acoustic") << u"acoustic_v2"_s << u"KWS"_s << lanePurple;
        // When acoustic and speech both took part, the fire is credited to acoustic.
        QTest::newRow("acoustic confirming speech") << u"acoustic+sfspeech"_s << u"KWS"_s << lanePurple;
        QTest::newRow("analyser") << u"ai"_s << u"AI"_s << laneGreen;
        QTest::newRow("speech") << u"sfspeech"_s << u"SF"_s << laneYellow;
        QTest::newRow("second-language speech") << u"sf_secondary"_s << u"SF"_s << laneYellow;
        QTest::newRow("no fire yet") << QString() << QString() << QColor();
        // An unknown path gives no label at all, not the raw name.
        QTest::newRow("unknown") << u"telepathy"_s << QString() << QColor();
    }
    void wakeLastFire()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        const auto last = GeekHUDWakeStrip::lastFire(path);
        QCOMPARE(last.has_value(), !label.isEmpty());
        if (last) {
            QCOMPARE(last->text, label);
            QTEST(last->color, "colour");
        }
    }

    // A fresh detector: all at rest and grey; after one acoustic fire the lane, the total and the
    // last fire stand out, and the strip turns purple.
    void wakeStripRows()
    {
        GeekHUDVoiceReadings::Wake wake;
        // With default readings there are five lanes; the sixth, for the last fire, only appears
        // once there has been one.
        GeekHUDWakeStrip::Strip strip = GeekHUDWakeStrip::strip(wake);
        QCOMPARE(texts(strip.lanes), (QStringList{u"live:—"_s, u"KWS:0"_s, u"AI:0"_s, u"SF:0"_s, u"F:0"_s}));
        // mid(1, 3) picks the three counters, leaving out the live label before them and the total
        // after them.
        for (const auto &item : strip.lanes.mid(1, 3)) {
            QCOMPARE(item.color, Theme::fg3());
            QCOMPARE(item.weight, Weight::regular);
        }
        QCOMPARE(texts(strip.phrase), (QStringList{u"R:0"_s, u"M:0"_s, u"—"_s}));
        QCOMPARE(strip.tint, Theme::fg3());

        // The live path and the last fire are set to different values, so the checks below can
        // tell which of them each item follows.
        wake.pathLabel = u"sfspeech+acoustic"_s;
        wake.acousticFires = 1;
        wake.lastFirePath = u"acoustic_v2"_s;
        wake.phraseLastHeard = u"hey nolvar"_s;
        // Only the acoustic count was raised, so the total F:1 must be worked out from the
        // counters.
        strip = GeekHUDWakeStrip::strip(wake);
        QCOMPARE(texts(strip.lanes), (QStringList{u"live:SFSPEECH+ACOUSTIC"_s, u"KWS:1"_s, u"AI:0"_s, u"SF:0"_s,
                                                  u"F:1"_s, u"last:KWS"_s}));
        // Comparing the whole item covers text, colour and weight at once; a counter at zero is
        // grey and regular.
        QCOMPARE(strip.lanes[1], (GeekHUDWakeStrip::Item{u"KWS:1"_s, lanePurple, Weight::bold}));
        QCOMPARE(strip.lanes[4].color, QColor(Qt::white));
        QCOMPARE(strip.lanes[5].color, lanePurple);
        QCOMPARE(strip.phrase[2].text, u"hey nolvar"_s);
        // The live path would be red by the table above, so the purple tint comes from the fire
        // and not from the path.
        QCOMPARE(strip.tint, lanePurple);
    }

    // Each group says it changed only when what it shows changed; the countdown moves with the
    // clock alone.
    void liveReadoutsRedrawOnlyWhatChanged()
    {
        // The clock, the readings and the name are declared before the badges, because the
        // callbacks refer to them and they must outlive the object that calls them.
        ManualClock clock;
        GeekHUDVoiceReadings readings;
        // The time is taken from the manual clock, so the countdown starts at exactly 3500 ms and
        // reads 3s.
        readings.reverifyAt = clock.now().addMSecs(3500);
        QString microphone = u"Built-in Audio"_s;
        int microphoneReads = 0;
        GeekHUDVoiceBadges badges([&] { return readings; },
                                  [&] {
                                      ++microphoneReads;
                                      return microphone;
                                  },
                                  clock);
        // The spies are attached after construction, so they count only changes from the first
        // poll onwards.
        QSignalSpy level(&badges, &GeekHUDVoiceBadges::levelChanged);
        QSignalSpy gate(&badges, &GeekHUDVoiceBadges::gateChanged);
        QSignalSpy verify(&badges, &GeekHUDVoiceBadges::verifyChanged);
        QSignalSpy wake(&badges, &GeekHUDVoiceBadges::wakeChanged);
        QCOMPARE(badges.verify().value(u"next"_s).toString(), u"NEXT 3s"_s);

        readings.level = 0.4f;
        // The new level is not seen until a poll, and that poll must report the level group alone.
        clock.advance(GeekHUDVoiceBadges::pollMs);
        QCOMPARE(level.size(), 1);
        // The float is widened first, because 0.4f as a double is not close enough to 0.4 for
        // QCOMPARE's tolerance.
        QCOMPARE(badges.level(), double(0.4f));
        QCOMPARE(gate.size(), 0);
        QCOMPARE(wake.size(), 0);
        QCOMPARE(verify.size(), 0);

        // Three readings of the same group change before one poll, which must give one signal and
        // not three.
        readings.gateSource = SpeechGateSource::rmsFallback;
        readings.gateConfidence = 0.6f;
        readings.topNonSpeech = u"breathing"_s;
        clock.advance(GeekHUDVoiceBadges::pollMs);
        QCOMPARE(gate.size(), 1);
        QCOMPARE(badges.classifier().value(u"text"_s).toString(), u"RMS 60%"_s);
        // A confidence of 0.6 means speech is likely, so the breathing sound stays hidden although
        // it was reported.
        QVERIFY(!badges.topNonSpeech().value(u"visible"_s).toBool());
        // The level was read again at this poll, but an unchanged value must not be announced
        // twice.
        QCOMPARE(level.size(), 1);

        // Two polls have already passed, so this brings the total to 1000 ms. That leaves 2500 ms,
        // shown as 2s; the text changed once on the way, so there is one signal however many polls
        // ran.
        clock.advance(1000 - 2 * GeekHUDVoiceBadges::pollMs);
        QCOMPARE(verify.size(), 1);
        QCOMPARE(badges.verify().value(u"next"_s).toString(), u"NEXT 2s"_s);

        // The microphone's name is asked for every 1.5 s, not at every poll.
        QCOMPARE(microphoneReads, 1);
        microphone = u"USB Headset"_s;
        // This is one full name interval. It ends 2.5 s after the start, so it covers the refresh
        // at 1.5 s but not the one at 3 s.
        clock.advance(GeekHUDVoiceBadges::pollMs * GeekHUDVoiceBadges::microphonePolls);
        QCOMPARE(microphoneReads, 2);
        QCOMPARE(badges.microphone().value(u"text"_s).toString(), u"USB Headset"_s);

        readings.microphoneStuck = true;
        // The counter and the path both belong to the wake group, so changing them together gives
        // one signal.
        readings.wake.speechFires = 2;
        readings.wake.lastFirePath = u"sfspeech"_s;
        clock.advance(GeekHUDVoiceBadges::pollMs);
        QVERIFY(badges.microphoneStuck());
        QCOMPARE(wake.size(), 1);
        // The tint follows the last fire again: speech gives yellow where acoustic gave purple.
        QCOMPARE(badges.wakeStrip().value(u"tint"_s).value<QColor>(), laneYellow);
    }

    // Settled and development build share the grey colour, so only the symbol tells them apart.
    void updateLooks_data()
    {
        using State = GeekHUDUpdateBadge::State;
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("offering") << State::offering << u"arrow.down.circle.fill"_s << green;
        QTest::newRow("failing") << State::failing << u"exclamationmark.triangle.fill"_s << orange;
        QTest::newRow("checking") << State::checking << u"arrow.triangle.2.circlepath"_s << Theme::cyan();
        QTest::newRow("settled") << State::settled << u"checkmark.circle.fill"_s << Theme::fg3();
        QTest::newRow("development build") << State::developmentBuild << u"hammer"_s << Theme::fg3();
    }
    void updateLooks()
    {
        QFETCH(GeekHUDUpdateBadge::State, state);
        const GeekHUDUpdateBadge::Look look = GeekHUDUpdateBadge::look(state);
        QTEST(look.symbol, "symbol");
        QTEST(look.color, "colour");
    }

    // A click asks the updater for a check; the badge shows what the updater answers each time.
    void updateBadgeFollowsTheUpdater()
    {
        GeekHUDUpdateBadge::State state = GeekHUDUpdateBadge::State::settled;
        QString label = u"Ready"_s;
        QString detail = u"The updater checks once a day."_s;
        int checks = 0;
        // The callbacks go by position: state, label, detail, and the action that asks for a
        // check.
        GeekHUDUpdateBadge badge(
            {[&] { return state; }, [&] { return label; }, [&] { return detail; }, [&] { ++checks; }});
        QCOMPARE(badge.label(), u"READY"_s);
        QCOMPARE(badge.symbol(), u"checkmark.circle.fill"_s);
        // The tooltip puts a fixed sentence before the detail. The detail keeps its case, while
        // the label is put in capitals.
        QCOMPARE(badge.tooltip(), u"Check for updates. The updater checks once a day."_s);

        badge.check();
        // Exactly one check has run, so reading the label, the symbol and the tooltip above
        // started none.
        QCOMPARE(checks, 1);
        // No signal is sent and no clock moves before the next reads, so the badge has to ask the
        // callbacks each time and not keep earlier answers.
        state = GeekHUDUpdateBadge::State::offering;
        label = u"Update 1.5"_s;
        detail = u"Version 1.5 is available."_s;
        QCOMPARE(badge.label(), u"UPDATE 1.5"_s);
        QCOMPARE(badge.color(), green);
        QCOMPARE(badge.tooltip(), u"Check for updates. Version 1.5 is available."_s);
    }
};

// QColor is a plain value type and needs no GUI application, so these tests also run without a
// display.
QTEST_GUILESS_MAIN(TestGeekHUDBadges)
#include "tst_geek_hud_badges.moc"
