// The heads-up display's recent-events feed: capture closers followed by their openers, the
// 24 + 8 trim, the live merge and which rows offer a retry.
#include "Dictation/Overlays/GeekHUDEventFeed.h"
#include "Models/DebugEvent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace Feed = GeekHUDEventFeed;

namespace
{
using Events = QList<std::shared_ptr<const DebugEvent>>;

// Each call gets a fresh random id and the next number in its message, so events with the same
// kind and payload still differ and rows can be matched by id.
std::shared_ptr<const DebugEvent> logged(EventKind kind, const QString &payload = u"{}"_s,
                                        const QString &host = u"org.gnome.TextEditor"_s,
                                        const QString &retryPayload = {})
{
    static int count = 0;
    ++count;
    return std::make_shared<DebugEvent>(QUuid::createUuid(), QDateTime::currentDateTimeUtc(),
                                        EventKinds::rawValue(kind), u"event %1"_s.arg(count), payload, host,
                                        retryPayload);
}

// Reduces rows to their ids in order, so one QCOMPARE checks which rows are there and where they
// stand.
QList<QUuid> ids(const QList<Feed::Row> &rows)
{
    QList<QUuid> list;
    for (const auto &row : rows)
        list.append(row.id);
    return list;
}
// The fillers carry the payload {} with neither a session nor a capture id, so they cannot pair
// with a closer.
Events fillers(int count)
{
    Events list;
    for (int i = 0; i < count; ++i)
        list.append(logged(EventKind::transcribe));
    return list;
}
}

class TestGeekHUDEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Newest first: end, two transcribes, begin of the same session → end, begin, transcribes.
    void closerBringsItsOpener()
    {
        // The events are created in list order, so the closer at the front has no later time than
        // the opener at the end. The expected order therefore rests on the place in the list, not
        // on the timestamps.
        const auto end = logged(EventKind::captureEnd, uR"({"session_id":"s1"})"_s);
        const Events between = fillers(2);
        const auto begin = logged(EventKind::captureBegin, uR"({"session_id":"s1"})"_s);
        const QList<Feed::Row> rows = Feed::display(Events{end} + between + Events{begin});
        QCOMPARE(ids(rows), (QList<QUuid>{end->id(), begin->id(), between[0]->id(), between[1]->id()}));
    }

    // Each row gives the payload of a closer, the payload and host of an opener, and whether the
    // two belong together. The closer has the default host in every row.
    void pairing_data()
    {
        QTest::addColumn<QString>("endPayload");
        QTest::addColumn<QString>("beginPayload");
        QTest::addColumn<QString>("beginHost");
        QTest::addColumn<bool>("paired");
        const QString host = u"org.gnome.TextEditor"_s;
        QTest::newRow("same session") << uR"({"session_id":"s1"})"_s << uR"({"session_id":"s1"})"_s << host << true;
        QTest::newRow("other host") << uR"({"session_id":"s1"})"_s << uR"({"session_id":"s1"})"_s << u"slack"_s
                                    << false;
        // The number 42 and the text "42" count as the same id.
        QTest::newRow("number and text") << uR"({"capture_id":42})"_s << uR"({"capture_id":"42"})"_s << host << true;
        // An empty session id counts as absent, so the pairing falls back to the capture id 7 on
        // both sides.
        QTest::newRow("empty session") << uR"({"session_id":"","capture_id":7})"_s << uR"({"capture_id":7})"_s
                                       << host << true;
        // Equal values under different keys do not match: the session id 7 is not the capture id
        // 7.
        QTest::newRow("session against capture") << uR"({"session_id":"7"})"_s << uR"({"capture_id":7})"_s << host
                                                 << false;
        // The two payloads are equal as text, but no id can be read from either, so equality alone
        // must not pair them.
        QTest::newRow("not json") << u"nonsense"_s << u"nonsense"_s << host << false;
    }
    void pairing()
    {
        QFETCH(QString, endPayload);
        QFETCH(QString, beginPayload);
        QFETCH(QString, beginHost);
        QFETCH(bool, paired);
        const auto end = logged(EventKind::captureEnd, endPayload);
        // This event keeps the two apart. An unpaired opener stays at index 2 and the filler is at
        // index 1; without it the opener would be at index 1 in both cases and the check below
        // would prove nothing.
        const auto filler = logged(EventKind::polish);
        const auto begin = logged(EventKind::captureBegin, beginPayload, beginHost);
        const QList<Feed::Row> rows = Feed::display({end, filler, begin});
        QCOMPARE(rows.at(1).id == begin->id(), paired);
    }

    // The opener is found among the newest 120 events, not beyond.
    void openerLookupDepth()
    {
        // The depth is the opener's place in the log counted from one: the closer, depth - 2
        // fillers, then the opener. For 100 that is 98 fillers and a place inside the limit; for
        // 121 it is 119 fillers and one place too far.
        for (int depth : {100, 121}) {
            const auto end = logged(EventKind::captureEnd, uR"({"session_id":"deep"})"_s);
            Events log = Events{end} + fillers(depth - 2);
            const auto begin = logged(EventKind::captureBegin, uR"({"session_id":"deep"})"_s);
            log.append(begin);
            const QList<Feed::Row> rows = Feed::display(log);
            QCOMPARE(rows.at(1).id == begin->id(), depth <= Feed::pairLookupLimit);
            // Both logs are longer than the feed, and an opener pulled up from below takes one of
            // the rows instead of adding one.
            QCOMPARE(rows.size(), Feed::maxRows);
        }
    }

    // 24 rows, then the openers of closers among them, at most 8 of those.
    void trimKeepsPairedOpeners()
    {
        // The list holds 44 rows: ten closers and fourteen fillers make the first 24, then ten
        // transcribes alternate with the ten openers.
        QList<Feed::Row> rows;
        QList<QUuid> openers;
        for (int i = 0; i < 10; ++i)
            rows.append(Feed::row(logged(EventKind::captureEnd, uR"({"capture_id":%1})"_s.arg(i))));
        for (const auto &filler : fillers(14))
            rows.append(Feed::row(filler));
        for (int i = 0; i < 10; ++i) {
            // A transcribe before each opener shows that the trim picks openers out of the rest
            // rather than taking the next rows as they come.
            rows.append(Feed::row(logged(EventKind::transcribe)));
            rows.append(Feed::row(logged(EventKind::captureBegin, uR"({"capture_id":%1})"_s.arg(i))));
            openers.append(rows.last().id);
        }
        const QList<Feed::Row> trimmed = Feed::trim(rows);
        // All ten closers are within the first 24, but 24 + 8 leaves room for the openers of
        // captures 0 to 7; those of 8 and 9 are dropped.
        QCOMPARE(trimmed.size(), 32);
        QCOMPARE(ids(trimmed).mid(0, 24), ids(rows).mid(0, 24));
        QCOMPARE(ids(trimmed).mid(24), openers.mid(0, 8));
        // Exactly 24 rows come back as they are.
        QCOMPARE(ids(Feed::trim(rows.mid(0, 24))), ids(rows.mid(0, 24)));
    }

    // A live closer moves its shown opener right below it.
    void liveCloserMovesItsOpener()
    {
        const auto begin = logged(EventKind::captureBegin, uR"({"session_id":"live"})"_s);
        const Events older = fillers(3);
        // The opener has no closer yet, so it is shown at its own place, index 2, between the
        // second and third older event.
        const QList<Feed::Row> shown = Feed::display(older.mid(0, 2) + Events{begin} + older.mid(2));
        const auto end = logged(EventKind::captureEnd, uR"({"session_id":"live"})"_s);
        const QList<Feed::Row> merged = Feed::merge(shown, end);
        // The opener moves from index 2 to index 1 and is not repeated: four shown rows and the
        // new one make five.
        QCOMPARE(ids(merged), (QList<QUuid>{end->id(), begin->id(), older[0]->id(), older[1]->id(), older[2]->id()}));
    }

    // Only a retry payload that decodes offers the button, and only such a row keeps its event.
    void retryRows()
    {
        const auto retryable = logged(EventKind::polish, u"{}"_s, u"x"_s,
                                     uR"({"retry_action":"polish","transcript":"hello there"})"_s);
        // A polish retry needs its transcript, so this payload is valid JSON that still does not
        // decode to an action.
        const auto broken = logged(EventKind::polish, u"{}"_s, u"x"_s, uR"({"retry_action":"polish"})"_s);
        const auto plain = logged(EventKind::polish);
        QVERIFY(Feed::row(retryable).canRetry);
        // Comparing the shared pointers shows that the row holds the very event it was made from,
        // not a copy.
        QCOMPARE(Feed::row(retryable).source, retryable);
        QVERIFY(!Feed::row(broken).canRetry);
        QVERIFY(!Feed::row(broken).source);
        QVERIFY(!Feed::row(plain).canRetry);
        // The wake marker is matched with its case, so the same words in small letters do not
        // count.
        QVERIFY(Feed::isWakeRow(u"WAKE FIRED hey nolvar"_s));
        QVERIFY(!Feed::isWakeRow(u"wake fired"_s));
    }

    // A row read while its recording was kept stops offering its retry once the retry cache has
    // let the recording go, and offers it for as long as it is there.
    void aRowWhoseRecordingWentIsNoLongerOffered()
    {
        const QTemporaryDir cache;
        const QString path = cache.filePath(u"take.wav"_s);
        QFile recording(path);
        QVERIFY(recording.open(QIODevice::WriteOnly) && recording.write("RIFF") == 4);
        // Closing writes out the buffered bytes, so the recording is on disk before the row is
        // read.
        recording.close();
        const QString retry = uR"({"retry_action":"transcribe","audio_path":"%1","duration_ms":1200})"_s.arg(path);
        const Feed::Row row = Feed::row(logged(EventKind::error, u"{}"_s, u"x"_s, retry));
        QVERIFY(Feed::offersRetry(row));
        QVERIFY(QFile::remove(path));
        // The flag on the row is what was true when the row was made and does not change;
        // offersRetry looks at the file again on each call.
        QVERIFY(row.canRetry);
        QVERIFY(!Feed::offersRetry(row));
        QVERIFY(!Feed::offersRetry(Feed::row(logged(EventKind::polish))));
    }
};

QTEST_GUILESS_MAIN(TestGeekHUDEvents)
#include "tst_geek_hud_events.moc"
