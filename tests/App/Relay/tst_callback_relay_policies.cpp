/*
 * Runs Qt Test tables and short sequences against four policy classes, calling them directly with
 * no bus, server or second process. The delivery and receiver tests build a policy in a chosen
 * state, feed it one input, then compare the returned action and the state left behind; two longer
 * tests walk a policy through a whole series instead. The endpoint tests do touch the disk, since
 * a valid path depends on a folder that exists, and they share the temporary folders set up in
 * initTestCase(). Slots ending in _data only supply rows for the slot of the same name.
 */
#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"
#include "App/Relay/DuplicateCallbackDeliveryPolicy.h"
#include "App/Relay/DuplicateCallbackProcessLifecyclePolicy.h"
#include "App/Relay/DuplicateCallbackReceiverPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Delivery = DuplicateCallbackDeliveryPolicy;
using DState = Delivery::State;
using DEvent = Delivery::Event;
using DAction = Delivery::Action;
using Receiver = DuplicateCallbackReceiverPolicy;
using RState = Receiver::State;
using Disposition = Receiver::CoordinatorDisposition;
using Admission = Receiver::Admission;
using RAction = Receiver::Action;

namespace
{
// The keys below are built from these constants, so the order matters: objects at namespace scope
// in one source file are initialised from top to bottom, and kKey would copy empty values if it
// stood above kId and kFp.
const QUuid kId = QUuid::fromString(u"6F1C2D3E-4B5A-4C6D-8E7F-0123456789AB"_s);
const QUuid kOtherId = QUuid::fromString(u"11111111-2222-4333-8444-555555555555"_s);
const QString kFp = u"fingerprint-a"_s;
const DuplicateCallbackDeliveryKey kKey{kId, kFp};
// Differs from kKey in both the identifier and the fingerprint.
const DuplicateCallbackDeliveryKey kOtherKey{kOtherId, u"fingerprint-b"_s};

// What the table feeds a delivery policy: begin() or one event.
struct Request {
    // When true, the test calls begin(kId, kFp) and does not read the event.
    bool begin = false;
    DEvent event;
};
Request beginRequest() { return {true, {}}; }
Request feed(const DEvent &e) { return {false, e}; }
}

namespace QTest
{
// QCOMPARE uses these specialisations to print values when a comparison fails. The text is the
// numeric kind and the attempt, such as "2 #5". Identifier and fingerprint are left out, so two
// states that differ only there print alike. Qt Test releases the result with delete[], hence
// qstrdup.
template <>
char *toString(const DState &state)
{
    return qstrdup(QByteArray::number(int(state.kind)) + " #" + QByteArray::number(state.attempt));
}
template <>
char *toString(const DAction &action)
{
    return qstrdup(QByteArray::number(int(action.kind)) + " #" + QByteArray::number(action.attempt));
}
}

class CallbackRelayPoliciesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliveryTransitions_data()
    {
        QTest::addColumn<DState>("start");
        QTest::addColumn<Request>("request");
        QTest::addColumn<DAction>("action");
        QTest::addColumn<DState>("after");

        // Both helpers build states for the delivery kId and kFp, the same pair that the test
        // passes to begin(). The number is the attempt or run now under way, not the count already
        // finished.
        const auto fwd = [](int n) { return DState::forwarding(kId, kFp, n); };
        const auto local = [](int n) { return DState::waitingForLocalExchange(kId, kFp, n); };
        const DState idle = DState::idle();
        const DState done = DState::finished();
        QTest::newRow("begin from idle posts attempt 1") << idle << beginRequest() << DAction::post(1) << fwd(1);
        // Inputs that do not apply have two different answers in this table. A begin, an
        // acknowledgement or a local success gives ignore(); a retry, a missing target or a local
        // retry gives none(). In both cases the state stays as it was.
        QTest::newRow("begin twice is ignored") << fwd(1) << beginRequest() << DAction::ignore() << fwd(1);
        QTest::newRow("begin after the finish is ignored") << done << beginRequest() << DAction::ignore() << done;
        QTest::newRow("retry in attempt 1 posts 2") << fwd(1) << feed(DEvent::retry()) << DAction::post(2) << fwd(2);
        QTest::newRow("retry in attempt 7 still posts 8") << fwd(7) << feed(DEvent::retry()) << DAction::post(8) << fwd(8);
        // Attempt 8 is the last post. A retry in attempt 7 still gives 8, but a retry in attempt 8
        // switches to the local exchange, whose own count starts again at 1.
        QTest::newRow("retry in attempt 8 falls back") << fwd(8) << feed(DEvent::retry()) << DAction::exchangeLocally() << local(1);
        QTest::newRow("retry while local does not apply") << local(3) << feed(DEvent::retry()) << DAction::none() << local(3);
        QTest::newRow("retry once finished does not apply") << done << feed(DEvent::retry()) << DAction::none() << done;
        // A missing target skips the posts that are left: attempt 1 goes straight to local run 1
        // instead of attempt 2.
        QTest::newRow("target gone in attempt 1 goes local at once")
            << fwd(1) << feed(DEvent::targetUnavailable()) << DAction::exchangeLocally() << local(1);
        QTest::newRow("target gone while local does not apply")
            << local(1) << feed(DEvent::targetUnavailable()) << DAction::none() << local(1);
        QTest::newRow("local success finishes") << local(5) << feed(DEvent::localExchangeSucceeded()) << DAction::finish() << done;
        QTest::newRow("local success while forwarding is ignored")
            << fwd(2) << feed(DEvent::localExchangeSucceeded()) << DAction::ignore() << fwd(2);
        QTest::newRow("local retry in run 39 allows run 40")
            << local(39) << feed(DEvent::localExchangeRetry()) << DAction::exchangeLocally() << local(40);
        // Giving up ends in the same finished state as success, so only the action, abandon() or
        // finish(), tells the caller which one happened.
        QTest::newRow("local retry in run 40 abandons") << local(40) << feed(DEvent::localExchangeRetry()) << DAction::abandon() << done;
        QTest::newRow("local retry while forwarding does not apply")
            << fwd(3) << feed(DEvent::localExchangeRetry()) << DAction::none() << fwd(3);
        QTest::newRow("matching acknowledgement while forwarding")
            << fwd(3) << feed(DEvent::acknowledgement(kId, kFp)) << DAction::finish() << done;
        // Falling back to the local exchange keeps the identifier and fingerprint, so an
        // acknowledgement that arrives late can still end the delivery.
        QTest::newRow("matching acknowledgement after the fall-back still counts")
            << local(2) << feed(DEvent::acknowledgement(kId, kFp)) << DAction::finish() << done;
        // This row and the next each change one half of the pair. Both the fingerprint and the
        // identifier must match before an acknowledgement counts.
        QTest::newRow("acknowledgement with another fingerprint")
            << fwd(3) << feed(DEvent::acknowledgement(kId, u"other"_s)) << DAction::ignore() << fwd(3);
        QTest::newRow("acknowledgement for another delivery")
            << local(3) << feed(DEvent::acknowledgement(kOtherId, kFp)) << DAction::ignore() << local(3);
        QTest::newRow("acknowledgement before begin") << idle << feed(DEvent::acknowledgement(kId, kFp)) << DAction::ignore() << idle;
        QTest::newRow("acknowledgement once finished") << done << feed(DEvent::acknowledgement(kId, kFp)) << DAction::ignore() << done;
    }
    void deliveryTransitions()
    {
        QFETCH(DState, start);
        QFETCH(Request, request);
        QFETCH(DAction, action);
        QFETCH(DState, after);
        // Starting in the row's state saves replaying the events that lead there, for example 38
        // local retries to reach run 39.
        Delivery policy(start);
        // Only one of the two calls runs, and it changes the policy, so the state has to be read
        // after it.
        QCOMPARE(request.begin ? policy.begin(kId, kFp) : policy.handle(request.event), action);
        QCOMPARE(policy.state(), after);
    }

    // The limits as a sender meets them: eight posts, forty local runs, then it gives up.
    void aDeliveryThatNeverSucceedsPostsEightTimesAndRunsFortyTimes()
    {
        Delivery policy;
        DAction action = policy.begin(kId, kFp);
        int posts = 0;
        int runs = 0;
        while (action.kind == DAction::Kind::Post) {
            // QCOMPARE evaluates its arguments once, so the increment here is reliable. The first
            // pass expects attempt 1 and the last expects attempt 8.
            QCOMPARE(action.attempt, ++posts);
            action = policy.handle(DEvent::retry());
        }
        // The retry after post 8 has already returned ExchangeLocally, which is counted here as
        // run 1. The retry after run 40 returns abandon() and ends the loop.
        while (action.kind == DAction::Kind::ExchangeLocally) {
            ++runs;
            action = policy.handle(DEvent::localExchangeRetry());
        }
        QCOMPARE(posts, 8);
        QCOMPARE(runs, 40);
        QCOMPARE(action, DAction::abandon());
        QVERIFY(policy.isFinished());
        // Finished is final.
        for (const DEvent &e : {DEvent::retry(), DEvent::targetUnavailable(), DEvent::localExchangeRetry()})
            QCOMPARE(policy.handle(e), DAction::none());
    }

    // The test always asks about kKey; the rows vary what the receiver already holds.
    void receiverAdmission_data()
    {
        QTest::addColumn<RState>("state");
        QTest::addColumn<Admission>("admission");
        QTest::newRow("idle admits") << RState::idle() << Admission::Admit;
        QTest::newRow("same key while exchanging") << RState::exchanging(kKey) << Admission::DuplicateOfActive;
        QTest::newRow("other key while exchanging") << RState::exchanging(kOtherKey) << Admission::Busy;
        QTest::newRow("same key once completed") << RState::completed(kKey) << Admission::DuplicateOfCompleted;
        // A completed delivery still occupies the receiver. Others stay Busy until restart(), as
        // receiverRestartFreesItForAnotherCallback() shows.
        QTest::newRow("other key once completed") << RState::completed(kOtherKey) << Admission::Busy;
    }
    void receiverAdmission()
    {
        QFETCH(RState, state);
        QFETCH(Admission, admission);
        // The policy is const because admission() only answers a question; receive() is what
        // changes the state.
        const Receiver policy(state);
        QCOMPARE(policy.admission(kKey), admission);
    }

    void receiverAfterTheCoordinatorAnswered_data()
    {
        QTest::addColumn<RState>("state");
        QTest::addColumn<Disposition>("disposition");
        QTest::addColumn<RAction>("action");
        QTest::addColumn<RState>("after");
        const RState idle = RState::idle();
        // From idle, Started is the only disposition that makes the receiver take the key and
        // watch an exchange. The four in the loop below leave it idle.
        QTest::newRow("idle, started") << idle << Disposition::Started << RAction::MonitorExchange << RState::exchanging(kKey);
        // The first entry names std::pair so that the element type of the list can be deduced; the
        // braced entries after it convert to that type.
        for (const auto &[name, disposition] : {std::pair{"in flight", Disposition::InFlight}, {"completed", Disposition::Completed},
                                                {"busy", Disposition::Busy}, {"rejected", Disposition::Rejected}})
            QTest::addRow("idle, %s", name) << idle << disposition << RAction::Ignore << idle;
        QTest::newRow("exchanging, completed")
            << RState::exchanging(kKey) << Disposition::Completed << RAction::Acknowledge << RState::completed(kKey);
        QTest::newRow("exchanging, in flight")
            << RState::exchanging(kKey) << Disposition::InFlight << RAction::WithholdAcknowledgement << RState::exchanging(kKey);
        // A key that does not match the held one is rejected even though the disposition is
        // Completed, and the held key is kept.
        QTest::newRow("exchanging another")
            << RState::exchanging(kOtherKey) << Disposition::Completed << RAction::RejectOtherDelivery << RState::exchanging(kOtherKey);
        // Repeating a completed delivery earns another Acknowledge, so a sender that posts again
        // still gets its answer.
        QTest::newRow("completed, completed again")
            << RState::completed(kKey) << Disposition::Completed << RAction::Acknowledge << RState::completed(kKey);
        // Remembering the completion is not enough: the acknowledgement also depends on what the
        // coordinator answers now. Busy withholds it, yet the completed key is not forgotten.
        QTest::newRow("completed, now busy")
            << RState::completed(kKey) << Disposition::Busy << RAction::WithholdAcknowledgement << RState::completed(kKey);
        QTest::newRow("completed another")
            << RState::completed(kOtherKey) << Disposition::Completed << RAction::RejectOtherDelivery << RState::completed(kOtherKey);
    }
    void receiverAfterTheCoordinatorAnswered()
    {
        QFETCH(RState, state);
        QFETCH(Disposition, disposition);
        QFETCH(RAction, action);
        QFETCH(RState, after);
        Receiver policy(state);
        QCOMPARE(policy.receive(kKey, disposition), action);
        QCOMPARE(policy.state(), after);
    }

    void receiverOutcomeOfTheWatchedExchange_data()
    {
        QTest::addColumn<RState>("state");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<RAction>("action");
        QTest::addColumn<RState>("after");
        QTest::newRow("success") << RState::exchanging(kKey) << true << RAction::Acknowledge << RState::completed(kKey);
        // Failure forgets the key rather than marking it completed, so the same delivery would be
        // admitted again from idle.
        QTest::newRow("failure goes back to idle") << RState::exchanging(kKey) << false << RAction::WithholdAcknowledgement << RState::idle();
        // Outcomes count only while exchanging the same key. This row and those below cover
        // another key, no exchange and an exchange already completed, where a late failure must
        // not undo the success.
        QTest::newRow("success of another") << RState::exchanging(kOtherKey) << true << RAction::Ignore << RState::exchanging(kOtherKey);
        QTest::newRow("failure of another") << RState::exchanging(kOtherKey) << false << RAction::Ignore << RState::exchanging(kOtherKey);
        QTest::newRow("success while idle") << RState::idle() << true << RAction::Ignore << RState::idle();
        QTest::newRow("failure once completed") << RState::completed(kKey) << false << RAction::Ignore << RState::completed(kKey);
    }
    void receiverOutcomeOfTheWatchedExchange()
    {
        QFETCH(RState, state);
        QFETCH(bool, succeeded);
        QFETCH(RAction, action);
        QFETCH(RState, after);
        Receiver policy(state);
        QCOMPARE(succeeded ? policy.exchangeSucceeded(kKey) : policy.exchangeFailed(kKey), action);
        QCOMPARE(policy.state(), after);
    }

    void receiverRestartFreesItForAnotherCallback()
    {
        Receiver policy;
        // The order of calls matters: exchangeSucceeded() acknowledges only because receive() with
        // Started put this key under watch first.
        QCOMPARE(policy.receive(kKey, Disposition::Started), RAction::MonitorExchange);
        QCOMPARE(policy.exchangeSucceeded(kKey), RAction::Acknowledge);
        QCOMPARE(policy.admission(kOtherKey), Admission::Busy);
        QCOMPARE(policy.admission(kKey), Admission::DuplicateOfCompleted);
        policy.restart();
        QCOMPARE(policy.admission(kOtherKey), Admission::Admit);
    }

    // A token is exactly 16 characters from 0-9 and a-f. Most bad rows break one rule only; the
    // one with a separator, for instance, has the right length.
    void endpointTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("valid");
        QTest::newRow("16 lower-case hex") << u"0123456789abcdef"_s << true;
        QTest::newRow("upper case") << u"0123456789ABCDEF"_s << false;
        QTest::newRow("15 characters") << u"0123456789abcde"_s << false;
        QTest::newRow("17 characters") << u"0123456789abcdef0"_s << false;
        QTest::newRow("a letter past f") << u"0123456789abcdeg"_s << false;
        QTest::newRow("a separator") << u"01234567/9abcdef"_s << false;
        // Fourteen ASCII characters and an é make 15 characters but 16 bytes in UTF-8, so a length
        // check on bytes alone would let this through.
        QTest::newRow("16 bytes but not 16 characters") << u"0123456789abcdé"_s << false;
    }
    void endpointTokens()
    {
        QFETCH(QString, token);
        QFETCH(bool, valid);
        // The folder exists in every row, so the token alone decides whether makeEndpoint()
        // returns a value.
        const QTemporaryDir dir;
        QCOMPARE(DuplicateCallbackAckEndpointPolicy::isValidToken(token), valid);
        const auto endpoint = DuplicateCallbackAckEndpointPolicy::makeEndpoint(dir.path(), token);
        QCOMPARE(endpoint.has_value(), valid);
        // An optional without a value must not be dereferenced, so the path is compared for valid
        // tokens only. The expected path uses the canonical folder because the temporary folder
        // may itself be reached through a symbolic link, as on macOS.
        if (valid)
            QCOMPARE(*endpoint, QDir(dir.path()).canonicalPath() + u"/cb-"_s + token);
    }

    void endpointValidation_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("valid");
        // Rows start from the canonical path, so each bad row fails for its own change and not for
        // a link somewhere in the temporary path.
        const QString base = QDir(m_dir.path()).canonicalPath();
        const QString name = u"cb-0123456789abcdef"_s;
        QTest::newRow("the canonical form") << base + u'/' + name << true;
        // The link leads to the very same folder, yet the endpoint is refused: isValid() wants the
        // canonical spelling, not just a path that resolves to the right place.
        QTest::newRow("through a symbolic link to the folder") << m_link + u'/' + name << false;
        QTest::newRow("a trailing separator") << base + u'/' + name + u'/' << false;
        QTest::newRow("a current-folder component") << base + u"/./"_s + name << false;
        QTest::newRow("a doubled separator") << base + u"//"_s + name << false;
        QTest::newRow("one folder deeper") << base + u"/sub/"_s + name << false;
        // Cleaning this path would give exactly the valid endpoint, so it must be judged as
        // written and not after normalising.
        QTest::newRow("a parent component") << base + u"/sub/../"_s + name << false;
        QTest::newRow("relative") << name << false;
        QTest::newRow("without the prefix") << base + u"/0123456789abcdef"_s << false;
        QTest::newRow("an upper-case token") << base + u"/cb-0123456789ABCDEF"_s << false;
        // A QString can hold a zero character, while a C string ends there. The visible part is a
        // valid endpoint, so the check has to cover the whole string.
        QTest::newRow("a zero character") << base + u'/' + name + QChar(0) << false;
        QTest::newRow("empty") << QString() << false;
    }
    void endpointValidation()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, valid);
        QCOMPARE(DuplicateCallbackAckEndpointPolicy::isValid(endpoint, m_dir.path()), valid);
    }

    // 99 bytes fit a local socket address with its zero byte; 100 do not.
    void endpointLengthLimit()
    {
        const QString base = QDir(m_dir.path()).canonicalPath();
        // Counts bytes, since the limit is in bytes. The 2 stands for the slash and a folder name
        // of one character; the 20 is 4 for "/cb-" and 16 for the token.
        const qsizetype fixed = base.toUtf8().size() + 2 + 20; // "/" + folder + "/cb-" + token
        // Keeps the computed folder name from running out of room: with fixed at 97, length 99
        // still leaves three characters.
        QVERIFY2(fixed < 98, "temporary folder too long for this test");
        for (const int length : {99, 100}) {
            // Adds one because fixed already includes one folder character. With a base of 30
            // bytes fixed is 52, so length 99 needs 48 characters: 30 + 1 + 48 + 20 = 99. Each x
            // is one byte in UTF-8.
            const QString folder = base + u'/' + QString(length - fixed + 1, u'x');
            // The folder must exist, because makeEndpoint() also returns nothing for a missing
            // one, and the case of 100 would then pass without testing the length.
            QVERIFY(QDir().mkpath(folder));
            const auto endpoint = DuplicateCallbackAckEndpointPolicy::makeEndpoint(folder, u"0123456789abcdef"_s);
            QCOMPARE(endpoint.has_value(), length == 99);
            // Creating and checking an endpoint must agree on the limit, so the same path is also
            // given to isValid().
            QCOMPARE(DuplicateCallbackAckEndpointPolicy::isValid(folder + u"/cb-0123456789abcdef"_s, folder), length == 99);
            if (endpoint)
                QCOMPARE(endpoint->toUtf8().size(), 99);
        }
    }

    void freshEndpointsDiffer()
    {
        // Without a token argument makeEndpoint() picks one itself. Both calls use the same
        // folder, so the endpoints can differ only in the token.
        const auto first = DuplicateCallbackAckEndpointPolicy::makeEndpoint(m_dir.path());
        const auto second = DuplicateCallbackAckEndpointPolicy::makeEndpoint(m_dir.path());
        // Guards the dereferences below: QVERIFY leaves the test when either value is absent.
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        QVERIFY(DuplicateCallbackAckEndpointPolicy::isValid(*first, m_dir.path()));
        // A folder that is not there, or not absolute, gives no endpoint.
        QVERIFY(!DuplicateCallbackAckEndpointPolicy::makeEndpoint(m_dir.path() + u"/missing"_s));
        QVERIFY(!DuplicateCallbackAckEndpointPolicy::makeEndpoint(u"relative/folder"_s));
    }

    // Termination needs the duplicate flag set and the other three clear. Each of the middle rows
    // sets a single one of those three, which is enough to keep the process running.
    void processLifecycle_data()
    {
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<bool>("policies");
        QTest::addColumn<bool>("terminate");
        QTest::newRow("giving way, no work") << true << false << false << false << true;
        QTest::newRow("giving way, active delivery") << true << true << false << false << false;
        QTest::newRow("giving way, queued delivery") << true << false << true << false << false;
        QTest::newRow("giving way, a policy left") << true << false << false << true << false;
        // Having no work is not a reason to quit for the copy that is not a duplicate.
        QTest::newRow("the serving copy, no work") << false << false << false << false << false;
    }
    void processLifecycle()
    {
        QFETCH(bool, duplicate);
        QFETCH(bool, active);
        QFETCH(bool, queued);
        QFETCH(bool, policies);
        QFETCH(bool, terminate);
        // All four arguments are bool, so the compiler would not notice two of them swapped; keep
        // the order duplicate, active, queued, policies.
        QCOMPARE(DuplicateCallbackProcessLifecyclePolicy::shouldTerminate(duplicate, active, queued, policies), terminate);
    }

    // Qt Test runs this before the other slots, including the _data ones, so m_link is ready when
    // endpointValidation_data() builds its rows. If a check fails here, the remaining tests do not
    // run.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_link = m_linkHolder.path() + u"/alias"_s;
        QVERIFY(QFile::link(m_dir.path(), m_link));
    }

private:
    // The folder is removed when the test object is destroyed, so it lasts through all the tests
    // that share it.
    QTemporaryDir m_dir;
    // Holds the link outside the folder it points to. A fresh folder also ensures that the name
    // "alias" is free, since QFile::link() does not overwrite an existing file.
    QTemporaryDir m_linkHolder;
    QString m_link;
};

// Provides a main() with a QCoreApplication and no GUI. The .moc include below is needed because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CallbackRelayPoliciesTest)
#include "tst_callback_relay_policies.moc"
