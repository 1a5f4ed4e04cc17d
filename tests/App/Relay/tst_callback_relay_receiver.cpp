#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/DuplicateCallbackAckServer.h"
#include "App/Relay/DurableDuplicateCallbackOwnership.h"
#include "App/Relay/RelaySettings.h"
#include "App/Relay/RelayedCallbackMessage.h"
#include "Auth/WebAuthMessages.h"
#include "RelayRig.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using RKind = DuplicateCallbackReceiverPolicy::State::Kind;

namespace
{
// The copy that relays to this one, as the bus lists it.
constexpr qint32 kSenderPID = 2000;
// This copy, as the scripted bus numbers it.
constexpr qint32 kOwnPID = 1000;
const QString kDurableItem = QString::fromLatin1(KeychainItem::webAuthDuplicateCallbackCompleted);
}

// The copy that owns a browser sign-in receives its callback from another copy, exchanges it and
// acknowledges over the sender's socket. The acknowledgement comes from this test process, so
// the sender's socket here waits for a peer with this test's process identifier.
class CallbackRelayReceiverTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RelayRig> rig;
    std::unique_ptr<ScriptedAppInstanceBus> bus;
    std::unique_ptr<CallbackRelayReceiver> receiver;
    std::unique_ptr<DuplicateCallbackAckServer> ackServer;
    std::unique_ptr<QSignalSpy> acks;
    PendingDuplicateCallbackDelivery delivery;

    void makeReceiver()
    {
        receiver = std::make_unique<CallbackRelayReceiver>(*rig->f.coordinator, *bus, *rig->f.keychain, *rig->f.settings,
                                                           rig->relayEvents, rig->f.harness.clock);
    }
    // A fresh acknowledgement socket waiting for this delivery; `acks` counts what arrives.
    void listenForAcknowledgement()
    {
        ackServer = DuplicateCallbackAckServer::open(rig->f.harness.clock);
        QVERIFY(ackServer);
        acks = std::make_unique<QSignalSpy>(ackServer.get(), &DuplicateCallbackAckServer::ackWaitFinished);
        ackServer->waitForAck(delivery.deliveryID, delivery.codeFingerprint, ::getpid());
    }
    [[nodiscard]] QVariantMap message() const
    {
        return RelayedCallbackMessage::userInfo(delivery, kSenderPID, kOwnPID, ackServer->endpoint());
    }
    // Runs the receiver's watch until the exchange is over and the acknowledgement had its chance.
    void letTheExchangeFinish()
    {
        QTRY_COMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::Success);
        rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs);
    }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<RelayRig>();
        QVERIFY(rig->start());
        bus = std::make_unique<ScriptedAppInstanceBus>(kOwnPID);
        bus->copies = {RelayRig::copy(kSenderPID)};
        makeReceiver();
        const QUrl url = RelayRig::callback();
        delivery = {QUuid::createUuid(), url, WebAuthCoordinator::callbackIdentity(url)->codeFingerprint, kOwnPID, RelayRig::kLocation};
        listenForAcknowledgement();
    }
    void cleanup()
    {
        acks.reset();
        ackServer.reset();
        receiver.reset();
        bus.reset();
        rig.reset();
    }

    void aRelayedCallbackIsExchangedRememberedAndAcknowledged()
    {
        rig->startSignIn();
        rig->answerExchange();
        bus->receiveCallback(message(), kSenderPID);
        QCOMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::Exchanging);
        QCOMPARE(receiver->policy().state().kind, RKind::Exchanging);
        // The same delivery again while the exchange runs changes nothing.
        bus->receiveCallback(message(), kSenderPID);
        QTest::qWait(20);
        QCOMPARE(acks->count(), 0);

        letTheExchangeFinish();
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(acks->at(0).at(0).toBool(), true);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);
        const auto record = DurableDuplicateCallbackOwnership::fromJson(rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted).value_or(QString()));
        QVERIFY(record);
        QCOMPARE(record->key, (DuplicateCallbackDeliveryKey{delivery.deliveryID, delivery.codeFingerprint}));
        const qint64 secondsLeft = rig->f.harness.clock.now().secsTo(record->expiresAt);
        QVERIFY(secondsLeft > 290 && secondsLeft <= 300);
        QVERIFY(!rig->f.settings->get(RelaySettings::completedRelayCopy).isEmpty());

        // A repeat is acknowledged again at once, and again after this copy's memory of it is
        // gone, through the durable record.
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        QTRY_COMPARE(acks->count(), 1);
        makeReceiver();
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);

        // Another relayed callback while no new sign-in runs is refused.
        delivery.deliveryID = QUuid::createUuid();
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        QTest::qWait(50);
        QCOMPARE(acks->count(), 0);

        // The end of the session takes the record away.
        receiver->clearDurableCompletedCallbackKey();
        QVERIFY(!rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));
        QVERIFY(!rig->f.settings->isSet(RelaySettings::completedRelayCopy));
    }

    // A completed relay occupies the receiver only until this copy starts a new sign-in: the
    // new sign-in's callback is then admitted and the old record goes.
    void aNewSignInFreesTheReceiverForItsCallback()
    {
        rig->startSignIn();
        rig->answerExchange();
        bus->receiveCallback(message(), kSenderPID);
        letTheExchangeFinish();
        QTRY_COMPARE(acks->count(), 1);
        QVERIFY(rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));

        const QString nextHandoff = u"0d9e8f7a-6b5c-4d3e-9f1a-2b3c4d5e6f70"_s;
        rig->f.harness.backend.enqueue("POST", RelayRig::kStart,
                                       LoopbackBackend::Reply::json(200, QJsonObject{{u"handoffId"_s, nextHandoff}, {u"expiresIn"_s, 600}}));
        rig->f.coordinator->start(std::nullopt);
        QTRY_COMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
        const QUrl url(u"nolvar://auth?code=next-code&h="_s + nextHandoff);
        delivery = {QUuid::createUuid(), url, WebAuthCoordinator::callbackIdentity(url)->codeFingerprint, kOwnPID, RelayRig::kLocation};
        listenForAcknowledgement();
        rig->answerExchange();
        bus->receiveCallback(message(), kSenderPID);
        QCOMPARE(receiver->policy().state(),
                 DuplicateCallbackReceiverPolicy::State::exchanging({delivery.deliveryID, delivery.codeFingerprint}));
        QVERIFY(!rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));
        letTheExchangeFinish();
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 2);
    }

    // Everything the receiver does not accept is dropped before the coordinator hears of it.
    void messagesThatDoNotCheckOutAreDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<qint32>("busSender");
        QTest::newRow("meant for another copy") << u"targetPID"_s << QVariant(qint32(4000)) << kSenderPID;
        QTest::newRow("from this copy") << u"sourcePID"_s << QVariant(kOwnPID) << kOwnPID;
        QTest::newRow("a sender naming another copy as its source") << QString() << QVariant() << qint32(3000);
        QTest::newRow("a source that is not a running copy") << u"sourcePID"_s << QVariant(qint32(3000)) << qint32(3000);
        QTest::newRow("a process identifier as text") << u"sourcePID"_s << QVariant(u"2000"_s) << kSenderPID;
        QTest::newRow("no endpoint") << u"ackEndpoint"_s << QVariant() << kSenderPID;
        QTest::newRow("an endpoint outside the runtime folder") << u"ackEndpoint"_s << QVariant(u"/tmp/cb-0123456789abcdef"_s) << kSenderPID;
        QTest::newRow("a fingerprint of another code") << u"codeFingerprint"_s << QVariant(u"not-this-code"_s) << kSenderPID;
        QTest::newRow("not a sign-in callback") << u"url"_s << QVariant(u"nolvar://open?code=x"_s) << kSenderPID;
        QTest::newRow("a delivery identifier that is no UUID") << u"deliveryID"_s << QVariant(u"delivery-1"_s) << kSenderPID;
    }
    void messagesThatDoNotCheckOutAreDropped()
    {
        QFETCH(QString, change);
        QFETCH(QVariant, value);
        QFETCH(qint32, busSender);
        rig->startSignIn();
        QVariantMap info = message();
        if (!change.isEmpty()) {
            if (value.isValid())
                info.insert(change, value);
            else
                info.remove(change);
        }
        bus->receiveCallback(info, busSender);
        QTest::qWait(20);
        QCOMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
        QCOMPARE(receiver->policy().state().kind, RKind::Idle);
        QVERIFY(!rig->f.stored(KeychainItem::webAuthCallbackDelivery));
        QCOMPARE(acks->count(), 0);
        // Only the forged sender leaves a trace.
        const bool forged = busSender == 3000 && change.isEmpty();
        QCOMPARE(rig->relayEvents.steps().contains(u"web_auth_callback_relay_forged_sender"_s), forged);
    }

    // An exchange that failed for a passing reason still settles its code: the sender is told to
    // stop, and its later posts of the delivery, or of the code in a new one, start no new round.
    // The sign-in itself goes on, and a new code is exchanged.
    void aFailedExchangeSettlesItsCodeAndTheSenderToldToStop()
    {
        rig->startSignIn();
        rig->f.harness.backend.setReply("POST", RelayRig::kExchange,
                                        LoopbackBackend::Reply::error(503, u"unavailable"_s, u"busy"_s));
        bus->receiveCallback(message(), kSenderPID);
        QCOMPARE(receiver->policy().state().kind, RKind::Exchanging);
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs), acks->count() == 1));
        QCOMPARE(acks->at(0), (QVariantList{true, true}));
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 3);
        QCOMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);

        for (const bool newDelivery : {false, true}) {
            if (newDelivery)
                delivery.deliveryID = QUuid::createUuid();
            listenForAcknowledgement();
            bus->receiveCallback(message(), kSenderPID);
            QTRY_COMPARE(acks->count(), 1);
            QCOMPARE(acks->at(0).at(1).toBool(), true);
        }
        rig->f.harness.clock.advance(10'000);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 3);

        rig->f.harness.backend.setReply("POST", RelayRig::kExchange,
                                        LoopbackBackend::Reply::json(200, rig->f.harness.signInAnswer(u"user-1"_s)));
        const QUrl fresh = RelayRig::callback(u"fresh-code"_s);
        delivery = {QUuid::createUuid(), fresh, WebAuthCoordinator::callbackIdentity(fresh)->codeFingerprint, kOwnPID,
                    RelayRig::kLocation};
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        letTheExchangeFinish();
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(acks->at(0), (QVariantList{true, false}));
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 4);
    }

    // A crafted link's code that the backend refuses is tried once: the sender is answered with
    // a refusal so that it stops, every later delivery of that code is refused without a try,
    // the user is told the link was not valid, and the sign-in itself goes on.
    void aRefusedCodeIsTriedOnceAndTheSenderToldToStop()
    {
        rig->startSignIn();
        rig->f.harness.backend.enqueue("POST", RelayRig::kExchange, LoopbackBackend::Reply::error(400, u"invalid_code"_s, u"bad"_s));
        bus->receiveCallback(message(), kSenderPID);
        QTRY_VERIFY((rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs), acks->count() == 1));
        QCOMPARE(acks->at(0), (QVariantList{true, true}));
        QCOMPARE(rig->f.coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::linkNotValidForThisSignIn()));
        const auto pending = WebAuthPendingState::fromJson(rig->f.stored(KeychainItem::webAuthPending).value_or(QString()));
        QVERIFY(pending);
        QCOMPARE(pending->spentCodeFingerprints, QStringList{delivery.codeFingerprint});

        // The same delivery again, and the same code in a new delivery: refused without a try.
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(acks->at(0).at(1).toBool(), true);
        delivery.deliveryID = QUuid::createUuid();
        listenForAcknowledgement();
        bus->receiveCallback(message(), kSenderPID);
        QTRY_COMPARE(acks->count(), 1);
        QCOMPARE(acks->at(0).at(1).toBool(), true);
        QCOMPARE(rig->f.harness.backend.count("POST", RelayRig::kExchange), 1);

        // The user's own approval still finishes the sign-in.
        const int polls = rig->f.harness.backend.count("POST", RelayRig::kPoll);
        rig->f.harness.clock.advance(1000);
        QTRY_VERIFY(rig->f.harness.backend.count("POST", RelayRig::kPoll) > polls);
    }

    // When the secret store refuses the record, the settings copy carries it and the
    // acknowledgement still goes out.
    void theSettingsCopyStandsInForARefusingSecretStore()
    {
        rig->startSignIn();
        rig->answerExchange();
        bus->receiveCallback(message(), kSenderPID);
        QTRY_COMPARE(rig->f.coordinator->phase().kind, WebAuthPhase::Kind::Success);
        rig->f.store.setForcedStatus(SecretStore::Status::Failed);
        rig->f.harness.clock.advance(CallbackRelayReceiver::kExchangePollMs);
        QTRY_COMPARE(acks->count(), 1);
        QVERIFY(!rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));
        rig->f.store.setForcedStatus(std::nullopt);
        QCOMPARE(receiver->loadDurableCompletedCallbackKey(), (DuplicateCallbackDeliveryKey{delivery.deliveryID, delivery.codeFingerprint}));
    }

    void durableRecordsThatCannotAnswerAreCleared_data()
    {
        QTest::addColumn<QString>("stored");
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // The manual clock starts in 2026: 700000000 s after 2001 fall in 2023.
        QTest::newRow("expired") << u"{\"deliveryID\":\"%1\",\"codeFingerprint\":\"fp\",\"expiresAt\":700000000}"_s.arg(id);
        QTest::newRow("not JSON") << u"garbage"_s;
        QTest::newRow("a date as text") << u"{\"deliveryID\":\"%1\",\"codeFingerprint\":\"fp\",\"expiresAt\":\"soon\"}"_s.arg(id);
        QTest::newRow("a far-off date") << u"{\"deliveryID\":\"%1\",\"codeFingerprint\":\"fp\",\"expiresAt\":1e300}"_s.arg(id);
    }
    void durableRecordsThatCannotAnswerAreCleared()
    {
        QFETCH(QString, stored);
        rig->f.store.putDirectly(KeychainStorage::service(), kDurableItem, stored);
        rig->f.settings->set(RelaySettings::completedRelayCopy, stored);
        makeReceiver();
        QVERIFY(!receiver->loadDurableCompletedCallbackKey());
        QVERIFY(!rig->f.stored(KeychainItem::webAuthDuplicateCallbackCompleted));
        QVERIFY(!rig->f.settings->isSet(RelaySettings::completedRelayCopy));
    }

    void durableRecordForm()
    {
        const DuplicateCallbackDeliveryKey key{QUuid::fromString(u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s), u"fp"_s};
        const DurableDuplicateCallbackOwnership record{key, QDateTime(QDate(2001, 1, 1), QTime(0, 5), Qt::UTC)};
        QCOMPARE(record.toJson(), u"{\"codeFingerprint\":\"fp\",\"deliveryID\":\"6F1C2D3E-4B5A-4C6D-8E7F-0123456789AB\",\"expiresAt\":300}"_s);
        const auto back = DurableDuplicateCallbackOwnership::fromJson(record.toJson());
        QVERIFY(back);
        QCOMPARE(back->key, key);
        QCOMPARE(back->expiresAt, record.expiresAt);
    }
};

QTEST_GUILESS_MAIN(CallbackRelayReceiverTest)
#include "tst_callback_relay_receiver.moc"
