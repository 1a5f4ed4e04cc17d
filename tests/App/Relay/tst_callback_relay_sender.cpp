#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/CallbackRelaySender.h"
#include "App/Relay/DuplicateCallbackAckServer.h"
#include "Auth/WebAuthMessages.h"
#include "RelayRig.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// This copy, as the scripted bus numbers it.
constexpr qint32 kThisCopyPID = 1000;
}

// A copy that received a sign-in callback it does not own relays it. The target copy's
// acknowledgement is written by this test process, so the target "runs" under this test's
// process identifier.
class CallbackRelaySenderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RelayRig> rig;
    // This copy: launched before the other copy started its sign-in, so it runs no sign-in of
    // its own and may exchange a relayed callback itself.
    RelayRig::OtherCopy thisCopy;
    std::unique_ptr<ScriptedAppInstanceBus> bus;
    std::unique_ptr<CallbackRelayReceiver> receiver;
    std::unique_ptr<CallbackRelaySender> sender;
    std::unique_ptr<QSignalSpy> terminations;
    std::unique_ptr<ScriptedAppInstanceBus> ownerBus;
    std::optional<CallbackRelayReceiver> owner;
    qsizetype delivered = 0;

    void makeSender(bool givingWay = true)
    {
        sender.reset();
        receiver = std::make_unique<CallbackRelayReceiver>(*thisCopy.coordinator, *bus, *thisCopy.keychain, *rig->f.settings,
                                                           rig->relayEvents, rig->f.harness.clock);
        sender = std::make_unique<CallbackRelaySender>(*thisCopy.coordinator, *bus, *receiver, rig->relayEvents, rig->f.harness.clock);
        sender->setDuplicateLaunch(givingWay);
        terminations = std::make_unique<QSignalSpy>(sender.get(), &CallbackRelaySender::terminationRequested);
    }
    // The copy that started the sign-in, reached over a bus of its own. It runs as this test
    // process, so its answers pass the peer check; the copy it is, as this copy's bus lists it.
    RunningCopy startOwner()
    {
        ownerBus = std::make_unique<ScriptedAppInstanceBus>(::getpid());
        ownerBus->copies = {RelayRig::copy(kThisCopyPID)};
        owner.emplace(*rig->f.coordinator, *ownerBus, *rig->f.keychain, *rig->f.settings, rig->relayEvents, rig->f.harness.clock);
        delivered = 0;
        const RunningCopy target = RelayRig::copy(::getpid());
        bus->copies = {target};
        return target;
    }
    // Hands the owner what this copy posted since the last call, while the owner runs.
    void deliverPosts()
    {
        for (; owner && delivered < bus->postedCallbacks.size(); ++delivered)
            ownerBus->receiveCallback(bus->postedCallbacks.at(delivered).userInfo, kThisCopyPID);
    }
    [[nodiscard]] QStringList abandonedSteps() const
    {
        return rig->relayEvents.steps().filter(u"web_auth_callback_abandoned"_s);
    }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<RelayRig>();
        QVERIFY(rig->start());
        bus = std::make_unique<ScriptedAppInstanceBus>(kThisCopyPID);
        thisCopy = rig->otherCopy();
        makeSender();
    }
    void cleanup()
    {
        owner.reset();
        ownerBus.reset();
        terminations.reset();
        sender.reset();
        receiver.reset();
        bus.reset();
        thisCopy.coordinator.reset();
        thisCopy.keychain.reset();
        rig.reset();
    }

    void anAcknowledgementWithinTheFirstPauseEndsTheDelivery()
    {
        const RunningCopy target = RelayRig::copy(::getpid());
        bus->copies = {target};
        sender->beginDuplicateCallbackDelivery({RelayRig::callback(), QUrl(u"nolvar://open"_s)}, target);
        QVERIFY(sender->hasRelayWork());
        QCOMPARE(bus->postedCallbacks.size(), 1);
        QCOMPARE(bus->activations, QList<qint32>{::getpid()});
        const auto &posted = bus->postedCallbacks.first();
        QCOMPARE(posted.targetProcessID, ::getpid());
        const QVariantMap &info = posted.userInfo;
        QCOMPARE(info.size(), 6);
        QCOMPARE(info.value(u"url"_s).toString(), RelayRig::callback().toString());
        QCOMPARE(info.value(u"sourcePID"_s).metaType().id(), QMetaType::Int);
        QCOMPARE(info.value(u"sourcePID"_s).toInt(), kThisCopyPID);
        QCOMPARE(info.value(u"targetPID"_s).toInt(), ::getpid());
        const QString deliveryID = info.value(u"deliveryID"_s).toString();
        QCOMPARE(deliveryID, deliveryID.toUpper());
        const QString fingerprint = info.value(u"codeFingerprint"_s).toString();
        QCOMPARE(fingerprint, WebAuthCoordinator::callbackIdentity(RelayRig::callback())->codeFingerprint);
        const QString endpoint = info.value(u"ackEndpoint"_s).toString();
        QVERIFY(QFile::exists(endpoint));

        QVERIFY(DuplicateCallbackAckServer::send(endpoint, QUuid::fromString(deliveryID), fingerprint));
        QTest::qWait(100);
        rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs);
        QVERIFY(!sender->hasRelayWork());
        QCOMPARE(bus->postedCallbacks.size(), 1);
        QVERIFY(!QFile::exists(endpoint));
        QCOMPARE(terminations->count(), 1);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 0);
    }

    // With no socket to offer, the posts carry no endpoint and the failure is logged once.
    void withoutAnAcknowledgementSocketThePostsNameNoEndpoint()
    {
        // A runtime folder this deep leaves no room for a socket path.
        const QTemporaryDir deep;
        const QString runtime = deep.path() + u'/' + QString(100, u'r');
        QVERIFY(QDir().mkpath(runtime));
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const RunningCopy target = RelayRig::copy(4242);
        bus->copies = {target};
        sender->beginDuplicateCallbackDelivery({RelayRig::callback()}, target);
        qputenv("XDG_RUNTIME_DIR", saved);

        QCOMPARE(bus->postedCallbacks.size(), 1);
        const QVariantMap info = bus->postedCallbacks.first().userInfo;
        QCOMPARE(info.size(), 5);
        QVERIFY(!info.contains(u"ackEndpoint"_s));
        const auto errors = rig->relayEvents.entries(EventKind::error);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().message, u"Web-auth callback ACK channel unavailable; using durable fallback"_s);
        QCOMPARE(errors.first().payload, (QVariantMap{{u"step"_s, u"web_auth_callback_ack_unavailable"_s}}));
    }

    // A target that never answers gets eight posts of one delivery, then this copy exchanges
    // the callback itself; also when this copy was launched while the sign-in waited, and so
    // polls for its approval too.
    void aSilentTargetGetsEightPostsThenTheCallbackIsExchangedHere_data()
    {
        QTest::addColumn<bool>("launchedDuringSignIn");
        QTest::newRow("launched before the sign-in") << false;
        QTest::newRow("launched while the sign-in waits") << true;
    }
    void aSilentTargetGetsEightPostsThenTheCallbackIsExchangedHere()
    {
        QFETCH(bool, launchedDuringSignIn);
        // The other copy's sign-in, whose records this copy finds in the shared store.
        rig->startSignIn();
        if (launchedDuringSignIn) {
            sender.reset();
            receiver.reset();
            thisCopy = rig->otherCopy();
            QCOMPARE(thisCopy.coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
            makeSender();
        }
        rig->answerExchange();
        const RunningCopy target = RelayRig::copy(4242);
        bus->copies = {target};
        sender->beginDuplicateCallbackDelivery({RelayRig::callback()}, target);
        for (int post = 1; post <= 8; ++post) {
            QCOMPARE(bus->postedCallbacks.size(), post);
            rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs);
        }
        QCOMPARE(bus->postedCallbacks.size(), 8);
        QCOMPARE(bus->activations, QList<qint32>(8, 4242));
        const QVariantMap first = bus->postedCallbacks.first().userInfo;
        for (const auto &posted : std::as_const(bus->postedCallbacks)) {
            QCOMPARE(posted.userInfo.value(u"deliveryID"_s), first.value(u"deliveryID"_s));
            QCOMPARE(posted.userInfo.value(u"codeFingerprint"_s), first.value(u"codeFingerprint"_s));
        }
        QTRY_COMPARE(thisCopy.coordinator->phase().kind, WebAuthPhase::Kind::Success);
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs), !sender->hasRelayWork()));
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        QVERIFY(!QFile::exists(first.value(u"ackEndpoint"_s).toString()));
        QCOMPARE(terminations->count(), 1);
        QVERIFY(abandonedSteps().isEmpty());
    }

    // Without a target, or when the target is gone before its post, nothing is posted.
    void withoutALiveTargetTheCallbackIsExchangedHereAtOnce_data()
    {
        QTest::addColumn<bool>("namedTarget");
        QTest::newRow("no target") << false;
        QTest::newRow("a target that no longer runs") << true;
    }
    void withoutALiveTargetTheCallbackIsExchangedHereAtOnce()
    {
        QFETCH(bool, namedTarget);
        rig->startSignIn();
        makeSender(false);
        rig->answerExchange();
        sender->beginDuplicateCallbackDelivery({RelayRig::callback()},
                                               namedTarget ? std::optional(RelayRig::copy(4242)) : std::nullopt);
        QTRY_COMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs), !sender->hasRelayWork()));
        QVERIFY(bus->postedCallbacks.isEmpty());
        QVERIFY(bus->activations.isEmpty());
        QCOMPARE(thisCopy.coordinator->phase().kind, WebAuthPhase::Kind::Success);
        // The copy that serves the user keeps running after its relay work.
        QCOMPARE(terminations->count(), 0);
    }

    // Two callbacks queued at once are driven one after the other; each that cannot be
    // exchanged anywhere is given up after forty runs with one event.
    void fortyFailedLocalRunsAbandonTheDelivery()
    {
        // No sign-in is pending anywhere: no run can claim the callback.
        sender->beginDuplicateCallbackDelivery({RelayRig::callback(u"first"_s), RelayRig::callback(u"second"_s)}, std::nullopt);
        for (int run = 1; run < 40; ++run)
            rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs);
        QVERIFY(abandonedSteps().isEmpty());
        rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs);
        QCOMPARE(abandonedSteps().size(), 1);
        QVERIFY(sender->hasRelayWork());
        QCOMPARE(terminations->count(), 0);
        for (int run = 1; run <= 40; ++run)
            rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs);
        QVERIFY(!sender->hasRelayWork());
        QCOMPARE(terminations->count(), 1);

        QList<RecordingEventLog::Entry> abandoned;
        for (const auto &entry : rig->relayEvents.entries(EventKind::error))
            if (entry.payload.value(u"step"_s) == u"web_auth_callback_abandoned"_s)
                abandoned.append(entry);
        QCOMPARE(abandoned.size(), 2);
        QCOMPARE(abandoned.first().message, u"Web-auth callback abandoned after exhausting remote and local delivery retries"_s);
        QVERIFY(abandoned.first().payload.value(u"delivery_id"_s) != abandoned.last().payload.value(u"delivery_id"_s));
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 0);
    }

    // The whole relay between two copies sharing the secret store: the copy that started the
    // sign-in receives the callback from the copy the browser opened, exchanges its code once and
    // acknowledges; the relaying copy then ends without exchanging it too. An owner that ends
    // between its exchange and its acknowledgement leaves the delivery's record marked exchanged,
    // and the relaying copy's own run finds it so instead of trying for ever.
    void twoCopiesHandTheCallbackOverOnce_data()
    {
        QTest::addColumn<bool>("ownerEndsUnacknowledged");
        QTest::newRow("acknowledged") << false;
        QTest::newRow("owner ends before its acknowledgement") << true;
    }
    void twoCopiesHandTheCallbackOverOnce()
    {
        QFETCH(bool, ownerEndsUnacknowledged);
        rig->startSignIn();
        rig->answerExchange();
        const RunningCopy target = startOwner();
        sender->beginDuplicateCallbackDelivery({RelayRig::callback()}, target);
        deliverPosts();
        // The exchange runs over the network; only the relay's pauses and polls need the clock.
        QTRY_COMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::Success);
        if (ownerEndsUnacknowledged) {
            owner.reset();
            QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs), terminations->count() == 1));
            QCOMPARE(bus->postedCallbacks.size(), 8);
        } else {
            QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs), deliverPosts(),
                         terminations->count() == 1));
            QVERIFY(bus->postedCallbacks.size() < 8);
            QVERIFY(rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));
        }
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        QVERIFY(!sender->hasRelayWork());
        QCOMPARE(thisCopy.coordinator->phase().kind, WebAuthPhase::Kind::Idle);
        QVERIFY(abandonedSteps().isEmpty());
    }

    // A crafted link opened while the user's sign-in waits in the browser: the copy that started
    // the sign-in tries its code once, the backend refuses it, and the relaying copy stops: told
    // so over its socket, or, when no answer comes, finding the refusal with the hand-off. Neither
    // copy sends the sign-in's verifier again.
    void aCraftedLinkIsTriedOnceAcrossBothCopies_data()
    {
        QTest::addColumn<bool>("ownerEndsUnanswered");
        QTest::newRow("refusal answered") << false;
        QTest::newRow("owner ends before its answer") << true;
    }
    void aCraftedLinkIsTriedOnceAcrossBothCopies()
    {
        QFETCH(bool, ownerEndsUnanswered);
        rig->startSignIn();
        rig->f.harness.backend.setReply("POST", RelayRig::kExchange, LoopbackBackend::Reply::error(400, u"invalid_code"_s, u"bad"_s));
        const RunningCopy target = startOwner();
        sender->beginDuplicateCallbackDelivery({RelayRig::callback(u"crafted"_s)}, target);
        deliverPosts();
        QTRY_COMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        QTRY_COMPARE(rig->f.coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::linkNotValidForThisSignIn()));
        if (ownerEndsUnanswered)
            owner.reset();
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs), deliverPosts(), terminations->count() == 1));
        QCOMPARE(rig->relayEvents.steps().contains(u"web_auth_callback_relay_refused"_s), !ownerEndsUnanswered);
        if (!ownerEndsUnanswered)
            QVERIFY(bus->postedCallbacks.size() < 8);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        QVERIFY(!sender->hasRelayWork());
        QVERIFY(abandonedSteps().isEmpty());
    }

    // One link opened again and again while the backend answers every exchange with a server
    // error: the copy that started the sign-in gives the code one round of attempts, the relaying
    // copy stops once told so (or, unanswered, finds the code spent with the hand-off) and tries
    // it neither itself nor again, however many deliveries the burst made.
    void aBurstOfOneLinkAgainstAFailingBackendIsOneRound_data()
    {
        QTest::addColumn<bool>("ownerEndsUnanswered");
        QTest::newRow("owner answers") << false;
        QTest::newRow("owner ends before its answer") << true;
    }
    void aBurstOfOneLinkAgainstAFailingBackendIsOneRound()
    {
        QFETCH(bool, ownerEndsUnanswered);
        rig->startSignIn();
        rig->f.harness.backend.setReply("POST", RelayRig::kExchange,
                                        LoopbackBackend::Reply::error(503, u"unavailable"_s, u"busy"_s));
        const RunningCopy target = startOwner();
        const QUrl link = RelayRig::callback(u"crafted"_s);
        for (int opened = 0; opened < 5; ++opened)
            sender->beginDuplicateCallbackDelivery({link}, target);
        deliverPosts();
        // Both copies run in this test process: the owner's claim is made to name another running
        // process, as it would, so that this copy's own runs leave it alone while the owner tries.
        QCOMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::Exchanging);
        auto claim = WebAuthCallbackDeliveryState::fromJson(
            rig->f.stored(KeychainItem::webAuthCallbackDelivery).value_or(QString()));
        QVERIFY(claim);
        claim->claimedByProcessID = qint32(::getppid());
        rig->f.store.putDirectly(KeychainStorage::service(), QString::fromLatin1(KeychainItem::webAuthCallbackDelivery),
                                 claim->toJson());
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs), deliverPosts(),
                     rig->f.harness.backend.count("POST", RelayRig::kExchange) >= 3
                         && rig->f.coordinator->phase().kind == WebAuthPhase::Kind::WaitingInBrowser));
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 3);
        if (ownerEndsUnanswered)
            owner.reset();
        QTRY_VERIFY(
            (rig->f.harness.clock.advance(CallbackRelaySender::kPauseMs), deliverPosts(), !sender->hasRelayWork()));
        rig->f.harness.clock.advance(60'000);
        QTest::qWait(20);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 3);
        QCOMPARE(terminations->count(), 1);
        QVERIFY(abandonedSteps().isEmpty());
    }
};

QTEST_GUILESS_MAIN(CallbackRelaySenderTest)
#include "tst_callback_relay_sender.moc"
