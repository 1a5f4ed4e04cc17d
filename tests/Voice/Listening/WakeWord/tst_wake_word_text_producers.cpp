#include "Voice/Listening/WakeWord/WakeWordTextProducers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Phase = WakeWordTextProducerLifecycle::Phase;

// The producers with the peers' traffic recorded.
struct Fixture {
    std::optional<QString> runningSetup = u"setup-1"_s;
    QList<WakeWordTextProducerGeneration> activated;
    QList<WakeWordTextProducerGeneration> cancelled;
    QStringList steps;
    int refreshes = 0;
    WakeWordTextProducers producers{{
        .activeSetupID = [this] { return runningSetup; },
        .refreshPublishedLaneState = [this] { ++refreshes; },
        .activated = [this](const WakeWordTextProducerGeneration &generation) { activated.append(generation); },
        .cancelled = [this](const WakeWordTextProducerGeneration &generation) { cancelled.append(generation); },
        .log = [this](const QString &step, const QString &, EventKind, const QVariantMap &) { steps.append(step); },
    }};
};
}

class WakeWordTextProducersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A generation delivers only while the setup that began it still runs; one of a setup that
    // stopped or was replaced must never reach the commit path, and it is left neither installing
    // nor delivering.
    void activationFollowsTheRunningSetup_data()
    {
        QTest::addColumn<std::optional<QString>>("runningAtActivation");
        QTest::addColumn<bool>("delivers");

        QTest::newRow("same setup") << std::optional(u"setup-1"_s) << true;
        QTest::newRow("setup replaced") << std::optional(u"setup-2"_s) << false;
        QTest::newRow("detector stopped") << std::optional<QString>() << false;
    }

    void activationFollowsTheRunningSetup()
    {
        QFETCH(std::optional<QString>, runningAtActivation);
        QFETCH(bool, delivers);

        Fixture f;
        const WakeWordTextProducerGeneration generation = f.producers.begin(u"setup-1"_s);
        QCOMPARE(f.producers.phase(generation), Phase::installing);
        const quint64 revision = f.producers.revision();

        f.runningSetup = runningAtActivation;
        f.producers.activate(generation);

        QCOMPARE(f.producers.phase(generation), delivers ? Phase::active : Phase::neither);
        QCOMPARE(f.activated.size(), delivers ? 1 : 0);
        QCOMPARE(f.steps.contains(u"wake_text_producer_ready"_s), delivers);
        QCOMPARE(f.producers.activeCount(), delivers ? 1 : 0);
        // The revision counts changes of the delivering set only.
        QCOMPARE(f.producers.revision(), revision + (delivers ? 1 : 0));
    }

    // Activating, cancelling and resetting a delivering generation each change the set; a reset
    // with nothing delivering does not.
    void revisionCountsChangesOfTheDeliveringSet()
    {
        Fixture f;
        const WakeWordTextProducerGeneration first = f.producers.begin(u"setup-1"_s);
        QCOMPARE(f.producers.revision(), 0u);
        f.producers.activate(first);
        QCOMPARE(f.producers.revision(), 1u);
        QCOMPARE(f.activated.size(), 1);

        f.producers.cancel(first);
        QCOMPARE(f.producers.revision(), 2u);
        QCOMPARE(f.cancelled, QList{first});

        const WakeWordTextProducerGeneration second = f.producers.begin(u"setup-1"_s);
        QVERIFY(second.generationID != first.generationID);
        f.producers.activate(second);
        QCOMPARE(f.producers.revision(), 3u);
        f.producers.reset();
        QCOMPARE(f.producers.revision(), 4u);
        QCOMPARE(f.producers.phase(second), Phase::neither);
        f.producers.reset();
        QCOMPARE(f.producers.revision(), 4u);
    }
};

QTEST_GUILESS_MAIN(WakeWordTextProducersTest)
#include "tst_wake_word_text_producers.moc"
