/*
 * Checks the parts of the wake-word service that need no audio: the phrases on offer, the
 * candidates to strip from a session and the signals for published values. A detector with only
 * phrase lists shows the values before any start, and a scripted one lets each test set the lists
 * and publish values directly. The signal tests count emissions, so a value published twice must
 * stay silent the second time.
 */
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "support/ScriptedWakeWordDetector.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class WakeWordDetectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutSettingsOnlyTheProductNameIsOffered();
    void stripCandidatesJoinDefaultsExtrasAndTheHostsOwn();
    void publishedValuesSignalOnlyWhenTheyChange();
};

void WakeWordDetectorTest::withoutSettingsOnlyTheProductNameIsOffered()
{
    WakeWordPhraseLists detector;
    QVERIFY(detector.defaultWakeWords().contains(u"nolvar"_s));
    QVERIFY(detector.defaultWakeWords().contains(u"hey nolvar"_s));
    QCOMPARE(detector.currentWakeWords(), detector.defaultWakeWords());
    QVERIFY(detector.extendedBrandWakeWords().isEmpty());
    QVERIFY(detector.loadPerAppWakeWords(u"org.gnome.TextEditor"_s).isEmpty());
    QCOMPARE(detector.state().kind, WakeWordDetectorService::State::Kind::idle);
    QCOMPARE(detector.localeIdentifier(), u"not-initialized"_s);
    QVERIFY(!detector.usingOnDeviceRecognition());
    // None of the counters can be below zero, so a sum of zero means that each is zero.
    QCOMPARE(detector.bufferCount() + detector.matchCount() + detector.partialCount(), 0);
    QCOMPARE(detector.sessionStripCandidates(u"slack"_s), detector.defaultWakeWords());
}

void WakeWordDetectorTest::stripCandidatesJoinDefaultsExtrasAndTheHostsOwn()
{
    ScriptedWakeWordDetector detector;
    detector.defaults = {u"nolvar"_s, u"hey nolvar"_s};
    // "Hey, Nolvar!" differs from a default only in case and punctuation, so it is dropped as a
    // duplicate, while "nolvar ai" is new and stays.
    detector.extended = {u"Hey, Nolvar!"_s, u"nolvar ai"_s};
    // The host's phrases come last and are not folded into the shared ones.
    detector.perApp.insert(u"slack"_s, {u"nolvar"_s, u"computer"_s});
    QCOMPARE(detector.sessionStripCandidates(u"slack"_s),
             (QStringList{u"nolvar"_s, u"hey nolvar"_s, u"nolvar ai"_s, u"nolvar"_s, u"computer"_s}));
    // A host without phrases of its own gets just the shared ones.
    QCOMPARE(detector.sessionStripCandidates(u"other"_s), (QStringList{u"nolvar"_s, u"hey nolvar"_s, u"nolvar ai"_s}));
}

void WakeWordDetectorTest::publishedValuesSignalOnlyWhenTheyChange()
{
    ScriptedWakeWordDetector detector;
    QSignalSpy state(&detector, &WakeWordDetectorService::stateChanged);
    QSignalSpy partials(&detector, &WakeWordDetectorService::partialCountChanged);
    QSignalSpy locale(&detector, &WakeWordDetectorService::localeIdentifierChanged);

    detector.publishState({WakeWordDetectorService::State::Kind::blocked, u"microphone busy"_s});
    detector.publishState({WakeWordDetectorService::State::Kind::blocked, u"microphone busy"_s});
    detector.publishState({WakeWordDetectorService::State::Kind::blocked, u"no permission"_s});
    // Three publications give two signals: the second repeats kind and detail, while the third
    // keeps the kind and changes only the detail.
    QCOMPARE(state.count(), 2);
    QCOMPARE(detector.state().detail, u"no permission"_s);

    detector.publishLocale(u"en-US"_s);
    detector.publishLocale(u"en-US"_s);
    QCOMPARE(locale.count(), 1);

    detector.recogniseResult();
    detector.recogniseResult();
    detector.restart();
    detector.restart();
    // The count goes 1, 2, 0, and the second restart sets it to 0 again without a signal.
    QCOMPARE(partials.count(), 3);
    QCOMPARE(detector.partialCount(), 0);
}

QTEST_GUILESS_MAIN(WakeWordDetectorTest)
#include "tst_wake_word_detector.moc"
