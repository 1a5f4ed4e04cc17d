// Session trust as tables: what counts as a strong utterance, the trust-score arithmetic, the
// road to trusted and back, rejections by class, expiry, and the two shortcuts it allows.
#include "Voice/Listening/Speaker/SessionTrustService.h"

#include "Core/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using State = SessionTrustService::State;
using Reject = SessionTrustService::RejectReason;

namespace
{
// The times handed to the service all derive from this fixed instant, so a row can let a session
// idle for minutes or days without waiting. UTC keeps daylight saving out of the arithmetic.
const QDateTime start(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

SessionTrustService::AcceptedUtterance strongUtterance(double score = 0.9, double threshold = 0.74)
{
    SessionTrustService::AcceptedUtterance utterance;
    utterance.score = score;
    utterance.threshold = threshold;
    utterance.durationSeconds = 1.5;
    utterance.micUID = u"mic-a"_s;
    utterance.synthMean = 0.1f;
    utterance.singingMean = 0.1f;
    utterance.hnrDb = 8;
    return utterance;
}

// The counterpart for the probe shortcut. It also carries speechMean, which the accepted utterance
// above does not set, and its other values stay within the limits the flaw rows probe, so the
// score and threshold alone decide unless a test spoils a field.
SessionTrustService::ProbeSkipQuestion probeQuestion(double score, double threshold)
{
    SessionTrustService::ProbeSkipQuestion question;
    question.score = score;
    question.threshold = threshold;
    question.durationSeconds = 1.2;
    question.synthMean = 0.1f;
    question.singingMean = 0.1f;
    question.speechMean = 0.5f;
    return question;
}
}

// Each test drives a real service over a real settings file and compares the returned snapshot.
// Sessions are brought into a state by feeding them utterances and rejections, not by setting
// fields, so a change to the strong bar or to the streak of eight shows up in many tests besides
// the one that names it.
class TestSessionTrust : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Services are built on this store by reference, and tests write switches to it after the
    // service exists. It must therefore outlive them; init replaces it between rows, when the
    // services local to the previous row are gone.
    std::unique_ptr<SettingsStore> m_settings;
    // Numbers the settings files, so that no row reads a switch stored by an earlier one.
    int m_files = 0;

    // A session that took `count` strong utterances, one a minute.
    std::unique_ptr<SessionTrustService> sessionAfter(int count, QDateTime *now = nullptr)
    {
        auto service = std::make_unique<SessionTrustService>(*m_settings);
        // With a count of 0 the loop does not run and the caller gets start back, so adding a
        // minute to the result works for an empty session too. A count of 8 ends at 10:08.
        QDateTime at = start;
        for (int i = 0; i < count; ++i) {
            at = at.addSecs(60);
            service->recordAcceptedUtterance(strongUtterance(), at);
        }
        if (now)
            *now = at;
        return service;
    }

private Q_SLOTS:
    // Qt Test runs this before each data row, but after the matching _data function, so the _data
    // functions cannot use m_settings.
    void init()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"trust-%1.conf"_s.arg(++m_files)));
    }

    void aStrongUtteranceClearsEveryBar_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("grace");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<float>("synth");
        QTest::addColumn<float>("singing");
        QTest::addColumn<double>("hnr");
        QTest::addColumn<bool>("strong");
        // The score rows agree with a bar of max(0.84, threshold + 0.06). At 0.74 the sum is 0.80,
        // so the floor of 0.84 decides, and meeting it exactly is enough. At 0.80 the sum of 0.86
        // takes over, which is why 0.85 passes the floor and still fails.
        QTest::newRow("0.84 at threshold 0.74") << 0.74 << 0.84 << 1.0 << false << false << 0.1f << 0.1f << 5.0 << true;
        QTest::newRow("0.8399 at threshold 0.74") << 0.74 << 0.8399 << 1.0 << false << false << 0.1f << 0.1f << 5.0 << false;
        // 0.80 + 0.06 lies just above 0.86 in binary floating point.
        QTest::newRow("0.8601 at threshold 0.80") << 0.80 << 0.8601 << 1.0 << false << false << 0.1f << 0.1f << 5.0 << true;
        QTest::newRow("0.85 at threshold 0.80") << 0.80 << 0.85 << 1.0 << false << false << 0.1f << 0.1f << 5.0 << false;
        // From here on the score of 0.99 is far above the bar, so the one field that differs
        // decides the row. Duration and hnr are lower limits that count when met exactly: 0.8 s
        // and 2.5 pass, 0.79 s and 2.4 do not. For synthMean and singingMean 0.35 is already too
        // much.
        QTest::newRow("0.79 s is too short") << 0.74 << 0.99 << 0.79 << false << false << 0.1f << 0.1f << 5.0 << false;
        QTest::newRow("0.8 s") << 0.74 << 0.99 << 0.8 << false << false << 0.1f << 0.1f << 5.0 << true;
        QTest::newRow("grace") << 0.74 << 0.99 << 1.0 << true << false << 0.1f << 0.1f << 5.0 << false;
        QTest::newRow("replay") << 0.74 << 0.99 << 1.0 << false << true << 0.1f << 0.1f << 5.0 << false;
        QTest::newRow("synthesized 0.35") << 0.74 << 0.99 << 1.0 << false << false << 0.35f << 0.1f << 5.0 << false;
        QTest::newRow("singing 0.35") << 0.74 << 0.99 << 1.0 << false << false << 0.1f << 0.35f << 5.0 << false;
        QTest::newRow("hnr exactly 2.5") << 0.74 << 0.99 << 1.0 << false << false << 0.1f << 0.1f << 2.5 << true;
        QTest::newRow("hnr 2.4") << 0.74 << 0.99 << 1.0 << false << false << 0.1f << 0.1f << 2.4 << false;
    }
    void aStrongUtteranceClearsEveryBar()
    {
        QFETCH(double, threshold);
        QFETCH(double, score);
        QFETCH(double, duration);
        QFETCH(bool, grace);
        QFETCH(bool, replay);
        QFETCH(float, synth);
        QFETCH(float, singing);
        QFETCH(double, hnr);
        QFETCH(bool, strong);
        SessionTrustService service(*m_settings);
        auto utterance = strongUtterance(score, threshold);
        utterance.durationSeconds = duration;
        utterance.usedGrace = grace;
        utterance.systemReplayDetected = replay;
        utterance.synthMean = synth;
        utterance.singingMean = singing;
        utterance.hnrDb = hnr;
        // The service is new for each row, so the streaks below come from this single utterance.
        const auto after = service.recordAcceptedUtterance(utterance, start);
        QCOMPARE(after.strongSuccessStreak, strong ? 1 : 0);
        // A weak utterance is still an accepted one: it counts in successStreak and moves the
        // session from cold to warming. Failing a bar shows in strongSuccessStreak and in the
        // reason, not in the state.
        QCOMPARE(after.successStreak, 1);
        QCOMPARE(after.state, State::warming);
        QCOMPARE(after.reason, strong ? u"first strong owner utterance"_s : u"first accepted owner utterance"_s);
    }

    // The score is the sum of three parts: three times the margin over the threshold, capped at
    // 0.35; 0.45 times the strong streak over 8; and a bonus of 0.2, or 0.05 for a flawed
    // utterance. The streak includes the utterance being recorded if it is strong. A score of 0.76
    // is weak at 0.74, so its streak part is 0 and 0.26 is expected.
    void theTrustScoreAddsMarginStreakAndBonus_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("strongBefore");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<double>("trust");
        // 0.35 (margin capped) + 0.45 × 4/8 + 0.2.
        QTest::newRow("0.90, fourth strong") << 0.90 << 3 << true << 0.775;
        // 3 × 0.02 + 0.45 × 1/8 + 0.2.
        QTest::newRow("0.76, first, weak") << 0.76 << 0 << true << 0.06 + 0.2;
        // Not clean: the small bonus, and not strong either.
        QTest::newRow("0.90 singing") << 0.90 << 0 << false << 0.35 + 0.05;
        // Eight strong: everything capped at 1.
        QTest::newRow("0.99, eighth strong") << 0.99 << 7 << true << 1.0;
    }
    void theTrustScoreAddsMarginStreakAndBonus()
    {
        QFETCH(double, score);
        QFETCH(int, strongBefore);
        QFETCH(bool, clean);
        QFETCH(double, trust);
        QDateTime now;
        // strongBefore is one less than the streak the row is about: 3 earlier utterances make
        // this one the fourth, giving 0.35 + 0.225 + 0.2 = 0.775.
        auto service = sessionAfter(strongBefore, &now);
        auto utterance = strongUtterance(score);
        if (!clean)
            utterance.singingMean = 0.6f;
        const auto after = service->recordAcceptedUtterance(utterance, now.addSecs(60));
        // The parts are binary fractions that do not add up exactly, hence a tolerance. The getter
        // below must return the very value the snapshot carried.
        QVERIFY2(qAbs(after.trustScore - trust) < 1e-9, qPrintable(QString::number(after.trustScore)));
        QCOMPARE(service->trustScore(), after.trustScore);
    }

    void eightStrongUtterancesMakeTheSessionTrusted()
    {
        SessionTrustService service(*m_settings);
        QSignalSpy changes(&service, &SessionTrustService::changed);
        QStringList reasons;
        QDateTime at = start;
        // The loop counts from 1 so that i is the strong streak after the call. The state must
        // flip on exactly the eighth utterance, neither earlier nor later.
        for (int i = 1; i <= 8; ++i) {
            at = at.addSecs(30);
            const auto after = service.recordAcceptedUtterance(strongUtterance(), at);
            reasons.append(after.reason);
            QCOMPARE(after.state, i < 8 ? State::warming : State::trusted);
        }
        QCOMPARE(reasons.first(), u"first strong owner utterance"_s);
        // The list counts from 0, so reasons[1] belongs to the second utterance and reads 2/8. The
        // first and the eighth have wordings of their own and are checked separately.
        for (int i = 2; i <= 7; ++i)
            QCOMPARE(reasons[i - 1], u"warming: %1/8 strong utterances"_s.arg(i));
        QCOMPARE(reasons.last(), u"trusted after 8 strong owner utterances"_s);
        // Trust dates from the utterance that completed the streak, not from the first one.
        QCOMPARE(service.snapshot(at).trustedSince, std::optional(at));
        QCOMPARE(service.stateName(), u"trusted"_s);
        // One changed signal for each recorded utterance; reading the snapshot and the state name
        // in between adds none. The count is taken before the two further utterances below.
        QCOMPARE(changes.size(), 8);
        // 0.75 is above the threshold but below the strong bar. Once trusted, the session takes
        // such an utterance without being demoted, so the strong one after it still reads as a
        // continuation.
        auto weak = strongUtterance(0.75);
        QCOMPARE(service.recordAcceptedUtterance(weak, at.addSecs(1)).reason, u"trusted session accepted weak utterance"_s);
        QCOMPARE(service.recordAcceptedUtterance(strongUtterance(), at.addSecs(2)).reason, u"trusted owner continued"_s);
    }

    void rejectionsActByTheirClass_data()
    {
        QTest::addColumn<int>("strongBefore");
        // Must not exceed what the streak earns, because the test reaches it by capping. Eight
        // strong utterances give 1.0; two give 0.35 + 0.1125 + 0.2 = 0.6625, so 0.6 is reachable
        // there and 0.7 would not be.
        QTest::addColumn<double>("trustBefore");
        QTest::addColumn<Reject>("reject");
        QTest::addColumn<std::optional<double>>("score");
        QTest::addColumn<double>("trustAfter");
        QTest::addColumn<State>("stateAfter");
        QTest::addColumn<int>("strongAfter");
        QTest::addColumn<QString>("reason");
        const std::optional<double> none;
        // A security rejection halves the trust, 0.9 to 0.45, and a lower score of its own caps it
        // further, to 0.3 in the next row. Either way the state becomes suspicious and the strong
        // streak is lost.
        QTest::newRow("security in trusted at 0.9") << 8 << 0.9 << Reject::speakerMismatch << none << 0.45
                                                    << State::suspicious << 0 << u"security reject: speakerMismatch"_s;
        QTest::newRow("security capped by its score") << 8 << 0.9 << Reject::systemReplay << std::optional(0.3) << 0.3
                                                       << State::suspicious << 0 << u"security reject: systemReplay"_s;
        // A neutral rejection takes off 0.1 and keeps the strong streak. Landing on 0.5 leaves a
        // trusted session trusted, as the next row shows, while 0.4 demotes it to warming.
        QTest::newRow("neutral in trusted at 0.5") << 8 << 0.5 << Reject::tooShort << none << 0.4 << State::warming << 8
                                                   << u"non-owner-neutral reject: tooShort"_s;
        QTest::newRow("neutral in trusted at 0.6") << 8 << 0.6 << Reject::hallucination << none << 0.5 << State::trusted
                                                   << 8 << u"non-owner-neutral reject: hallucination"_s;
        // Subtracting 0.1 would give 0.5, but the rejection's score of 0.3 is lower and wins. The
        // reason text has its own spelling for this kind of rejection, so it cannot be derived
        // from the enumerator's name.
        QTest::newRow("neutral capped by its score")
            << 2 << 0.6 << Reject::noLocalSpeech << std::optional(0.3) << 0.3 << State::warming << 2
            << u"non-owner-neutral reject: appleNoSpeech"_s;
        QTest::newRow("pipeline changes nothing") << 2 << 0.6 << Reject::cancelled << none << 0.6 << State::warming
                                                  << 2 << u"pipeline reject: cancelled"_s;
        QTest::newRow("no voiceprint resets") << 8 << 0.9 << Reject::notEnrolled << none << 0.0 << State::cold << 0
                                              << u"voiceprint missing"_s;
        QTest::newRow("reset") << 8 << 0.9 << Reject::reset << none << 0.0 << State::cold << 0 << u"reset"_s;
    }
    void rejectionsActByTheirClass()
    {
        QFETCH(int, strongBefore);
        QFETCH(double, trustBefore);
        QFETCH(Reject, reject);
        QFETCH(std::optional<double>, score);
        QFETCH(double, trustAfter);
        QFETCH(State, stateAfter);
        QFETCH(int, strongAfter);
        QFETCH(QString, reason);
        QDateTime now;
        auto service = sessionAfter(strongBefore, &now);
        // A failed transcription that scored the row's trust caps it there and changes nothing else.
        service->recordRejected(Reject::transcribeFailed, trustBefore, {}, now);
        // Guards the row's starting point: without it, a wrong cap would look like a fault in the
        // rejection under test.
        QVERIFY(qAbs(service->trustScore() - trustBefore) < 1e-9);
        const auto after = service->recordRejected(reject, score, {}, now.addSecs(1));
        QVERIFY2(qAbs(after.trustScore - trustAfter) < 1e-9, qPrintable(QString::number(after.trustScore)));
        QCOMPARE(after.state, stateAfter);
        QCOMPARE(after.strongSuccessStreak, strongAfter);
        QCOMPARE(after.reason, reason);
        // The rows that end cold go through a full reset. It records reset as the last reason,
        // even for notEnrolled, and leaves no rejection time. The other classes, including the
        // pipeline one that leaves trust and streaks alone, record their own reason and the time.
        const bool resets = stateAfter == State::cold;
        QCOMPARE(after.lastRejectReason, std::optional(resets ? Reject::reset : reject));
        QCOMPARE(after.lastRejectedAt.has_value(), !resets);
        if (stateAfter == State::suspicious) {
            QCOMPARE(after.successStreak, 0);
            // Two rejections were recorded but the failure streak is 1, so the failed
            // transcription used to set the trust is not counted.
            QCOMPARE(after.failureStreak, 1);
            QVERIFY(!after.trustedSince);
        }
    }

    void suspicionNeedsThreeStrongUtterancesAndADemotionKeepsTheStreak()
    {
        QDateTime now;
        auto service = sessionAfter(8, &now);
        // Singing belongs to the security class: one such rejection makes even a fully trusted
        // session suspicious.
        service->recordRejected(Reject::singing, {}, {}, now);
        QCOMPARE(service->recordAcceptedUtterance(strongUtterance(), now).reason, u"suspicious recovery: 1/3"_s);
        QCOMPARE(service->recordAcceptedUtterance(strongUtterance(), now).reason, u"suspicious recovery: 2/3"_s);
        // The third strong utterance ends the suspicion, but in warming: the rejection cleared the
        // earlier eight, so trust has to be earned again.
        const auto recovered = service->recordAcceptedUtterance(strongUtterance(), now);
        QCOMPARE(recovered.state, State::warming);
        QCOMPARE(recovered.reason, u"recovered from suspicious after strong owner evidence"_s);
        QCOMPARE(recovered.failureStreak, 0);

        // A neutral demotion from trusted keeps eight strong ones: the next accept, even a weak
        // one, restores trust.
        auto demoted = sessionAfter(8, &now);
        // The session starts at 1.0 and loses 0.1 a turn, so it passes 0.5 still trusted and falls
        // out on the sixth rejection, near 0.4. The loop ends only because neutral rejections do
        // demote in the end.
        while (demoted->state() == State::trusted)
            demoted->recordRejected(Reject::tooShort, {}, {}, now);
        QCOMPARE(demoted->strongSuccessStreak(), 8);
        const auto back = demoted->recordAcceptedUtterance(strongUtterance(0.75), now.addSecs(1));
        QCOMPARE(back.state, State::trusted);
        QCOMPARE(back.reason, u"trusted after 8 strong owner utterances"_s);
    }

    void anIdleOrMovedSessionExpires_data()
    {
        QTest::addColumn<qint64>("idleMs");
        // A null value means that no device is reported, and the row then reads the session
        // through snapshot. The test asks isNull, not isEmpty, to choose between the two.
        QTest::addColumn<QString>("micUID");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("reason");
        // Idle time counts from the last accepted utterance. Exactly 900 s is still within the
        // limit; half a second more is not.
        QTest::newRow("900 s idle") << qint64(900000) << QString() << State::trusted << QString();
        QTest::newRow("900.5 s idle") << qint64(900500) << QString() << State::expired << u"idle timeout"_s;
        QTest::newRow("another microphone") << qint64(1000) << u"mic-b"_s << State::expired << u"input device changed"_s;
        QTest::newRow("an empty microphone") << qint64(1000) << u""_s << State::trusted << QString();
    }
    void anIdleOrMovedSessionExpires()
    {
        QFETCH(qint64, idleMs);
        QFETCH(QString, micUID);
        QFETCH(State, state);
        QFETCH(QString, reason);
        QDateTime now;
        auto service = sessionAfter(8, &now);
        // Expiry is worked out from the time passed to the call, so asking for a snapshot at a
        // later time is enough to trigger it.
        const QDateTime later = now.addMSecs(idleMs);
        // The device is reported by a rejection that changes nothing else.
        const auto after = micUID.isNull() ? service->snapshot(later)
                                           : service->recordRejected(Reject::cancelled, {}, micUID, later);
        QCOMPARE(after.state, state);
        if (state == State::expired) {
            QCOMPARE(after.trustScore, 0.0);
            QCOMPARE(after.strongSuccessStreak, 0);
            QVERIFY(!after.trustedSince);
            // When the expiry is noticed inside recordRejected, the rejection's own reason may
            // replace the expiry reason, so either text is accepted. The snapshot path has no such
            // second reason and is compared exactly below.
            QVERIFY(after.reason.startsWith(reason) || after.reason == u"pipeline reject: cancelled"_s);
            QCOMPARE(service->snapshot(later).state, State::expired);
            // The session expires because of the new device and also adopts it, so the next
            // utterance from that device is not a change again.
            if (!micUID.isNull())
                QCOMPARE(after.currentMicUID, micUID);
            else
                QCOMPARE(after.reason, reason);
            // The next accept warms it up from scratch.
            QCOMPARE(service->recordAcceptedUtterance(strongUtterance(), later).state, State::warming);
        } else {
            QCOMPARE(after.currentMicUID, u"mic-a"_s);
        }
    }

    void theShortcutsNeedATrustedSessionAndTheirSwitches_data()
    {
        QTest::addColumn<int>("strong");
        // An invalid QVariant means the switch is not written at all. The first row leaves all
        // three absent and expects both shortcuts, so the switches default to on.
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("earlyWhisper");
        QTest::addColumn<QVariant>("skipProbe");
        QTest::addColumn<bool>("prestart");
        QTest::addColumn<bool>("skip");
        QTest::newRow("trusted, switches absent") << 8 << QVariant() << QVariant() << QVariant() << true << true;
        QTest::newRow("warming") << 7 << QVariant() << QVariant() << QVariant() << false << false;
        QTest::newRow("service off") << 8 << QVariant(false) << QVariant() << QVariant() << false << false;
        QTest::newRow("early transcription off") << 8 << QVariant() << QVariant(false) << QVariant() << false << true;
        QTest::newRow("probe skip off") << 8 << QVariant() << QVariant() << QVariant(false) << true << false;
        QTest::newRow("switches stored on") << 8 << QVariant(true) << QVariant(true) << QVariant(true) << true << true;
    }
    void theShortcutsNeedATrustedSessionAndTheirSwitches()
    {
        QFETCH(int, strong);
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, earlyWhisper);
        QFETCH(QVariant, skipProbe);
        QFETCH(bool, prestart);
        QFETCH(bool, skip);
        QDateTime now;
        // The session is built before the switches are stored. With the service switched off
        // first, each utterance would reset it and the row would test a cold session. It also
        // means the service must pick up a stored switch without being rebuilt.
        auto service = sessionAfter(strong, &now);
        const auto store = [this](const char *key, const QVariant &value) {
            if (value.isValid())
                m_settings->setValue(QString::fromLatin1(key), value);
        };
        store(SessionTrustSettings::enabled.key, enabled);
        store(SessionTrustSettings::earlyWhisper.key, earlyWhisper);
        store(SessionTrustSettings::skipLocalSpeechProbe.key, skipProbe);
        QCOMPARE(service->shouldPrestartWhisper(true, false, now), prestart);
        QCOMPARE(service->shouldSkipLocalSpeechProbe(probeQuestion(0.9, 0.74), now), skip);
        // Where the early start is allowed, its two flags must still be right: the first has to be
        // true and the second false. Changing either one refuses it.
        if (prestart) {
            QVERIFY(!service->shouldPrestartWhisper(false, false, now));
            QVERIFY(!service->shouldPrestartWhisper(true, true, now));
        }
    }

    void skippingTheProbeNeedsAStrongCleanUtterance_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("flaw");
        QTest::addColumn<bool>("skip");
        // These rows agree with a bar of max(0.80, threshold + 0.025), lower than the one for a
        // strong utterance. At 0.74 the sum is 0.765 and the floor decides; at 0.79 it is 0.815,
        // which 0.8151 and 0.8149 enclose.
        QTest::newRow("0.8 at 0.74") << 0.74 << 0.8 << QString() << true;
        QTest::newRow("0.799 at 0.74") << 0.74 << 0.799 << QString() << false;
        QTest::newRow("0.8151 at 0.79") << 0.79 << 0.8151 << QString() << true;
        QTest::newRow("0.8149 at 0.79") << 0.79 << 0.8149 << QString() << false;
        QTest::newRow("grace") << 0.74 << 0.9 << u"grace"_s << false;
        QTest::newRow("replay") << 0.74 << 0.9 << u"replay"_s << false;
        QTest::newRow("short") << 0.74 << 0.9 << u"short"_s << false;
        QTest::newRow("little speech") << 0.74 << 0.9 << u"speech"_s << false;
        QTest::newRow("synthesized") << 0.74 << 0.9 << u"synth"_s << false;
    }
    void skippingTheProbeNeedsAStrongCleanUtterance()
    {
        QFETCH(double, threshold);
        QFETCH(double, score);
        QFETCH(QString, flaw);
        QFETCH(bool, skip);
        QDateTime now;
        auto service = sessionAfter(8, &now);
        // At most one field is spoiled below. A row that names no flaw sends the question as
        // built, so its score and threshold decide.
        auto question = probeQuestion(score, threshold);
        if (flaw == u"grace")
            question.usedGrace = true;
        else if (flaw == u"replay")
            question.systemReplayDetected = true;
        else if (flaw == u"short")
            question.durationSeconds = 0.79;
        else if (flaw == u"speech")
            question.speechMean = 0.11f;
        else if (flaw == u"synth")
            question.synthMean = 0.35f;
        QCOMPARE(service->shouldSkipLocalSpeechProbe(question, now), skip);
    }

    void switchedOffEveryRecordResetsTheSession()
    {
        QDateTime now;
        auto service = sessionAfter(8, &now);
        // Switched off while the session is trusted: the stored change has no effect on the state
        // here until the next record arrives and resets it.
        m_settings->setValue(QString::fromLatin1(SessionTrustSettings::enabled.key), false);
        const auto after = service->recordAcceptedUtterance(strongUtterance(), now);
        QCOMPARE(after.state, State::cold);
        QCOMPARE(after.reason, u"disabled"_s);
        QCOMPARE(after.successStreak, 0);
        // No expiry while off, however long it idles.
        QCOMPARE(service->recordRejected(Reject::speakerMismatch, 0.1, u"mic-z"_s, now.addDays(1)).state, State::cold);
        QCOMPARE(service->snapshot(now.addDays(2)).reason, u"disabled"_s);
        // reset works either way and keeps the microphone.
        service->reset(u"continuous force reset"_s);
        QCOMPARE(service->snapshot(now).reason, u"continuous force reset"_s);
        // The rejection above reported mic-z while the service was off; that device was not
        // adopted, and the reset did not clear the old one.
        QCOMPARE(service->snapshot(now).currentMicUID, u"mic-a"_s);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSessionTrust)
#include "tst_session_trust.moc"
