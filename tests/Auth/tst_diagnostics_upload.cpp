// The diagnostics upload against the loopback backend: the gzip body and headers of one
// attempt, what it logs for each outcome, when it stays silent, and the loop's timing.
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/DiagnosticsUploadSettings.h"
#include "Auth/GzipFile.h"
#include "Core/BuildConfig.h"
#include "Diagnostics/EventJournal.h"
#include "SessionFixture.h"
#include "support/TaskProbe.h"

#include <QFile>
#include <QSysInfo>
#include <QTest>

#include <zlib.h>

using namespace Qt::StringLiterals;

// Data table cells travel as QVariant, so Reply must be a known metatype before
// outcomeIsLogged_data() can use it as a column. The macro has to stand at global scope.
Q_DECLARE_METATYPE(LoopbackBackend::Reply)

namespace
{
using Reply = LoopbackBackend::Reply;
const QString kLogsPath = u"/v1/diagnostics/logs"_s;

// Any gzip reader: zlib in gzip mode checks the header, the CRC-32 and the length.
std::optional<QByteArray> gunzip(const QByteArray &gz)
{
    // Zeroed so that zlib finds null allocator pointers and uses its own defaults.
    z_stream stream{};
    // MAX_WBITS allows the largest window, and the added 16 makes zlib accept a gzip wrapper only:
    // raw deflate or zlib data fails in inflate().
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.constData()));
    stream.avail_in = static_cast<uInt>(gz.size());
    int status = Z_OK;
    // Ends at the end of the stream or at the first error. Cut-off input ends it too: with nothing
    // left to read inflate() makes no progress and returns an error.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what inflate() left unused: with 65000 of 65536 bytes left, 536 are
        // appended.
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    }
    // Bytes left over after the end of the stream also count as a failure, so the body must be
    // exactly one gzip member.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional<QByteArray>(out) : std::nullopt;
}

// Whole lines until the size is reached, so the result can exceed it by part of a line: the first
// line is 44 bytes long, and journalOfSize(45) returns two lines, 88 bytes. The running number
// makes each line different, so a tail cut at the wrong place cannot pass for the right one.
QByteArray journalOfSize(qint64 bytes)
{
    QByteArray journal;
    journal.reserve(bytes + 100);
    for (int i = 0; journal.size() < bytes; ++i)
        journal += R"({"kind":"perfStep","step":"line_)" + QByteArray::number(i) + R"(","ms":12})" + '\n';
    return journal;
}
}

// Each case gets a new fixture, service and one-line journal from init(), which together satisfy
// everything an upload needs. A case then changes one part, runs uploadOnce() or the loop, and
// looks at the requests the backend received and the entries in the log.
class DiagnosticsUploadTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f;
    std::unique_ptr<DiagnosticsUploadService> service;
    QString journalPath;

    // Replaces the whole journal. The file is closed on return, so the content is on disk before
    // the service reads it.
    void writeJournal(const QByteArray &content)
    {
        QFile file(journalPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SessionFixture>();
        QVERIFY(f->start());
        // Has to come before buildSession(), which restores the user from these items.
        f->storeSignedIn(u"user-1"_s);
        f->buildSession();
        journalPath = f->runtime.filePath(u"nolvar-debug.jsonl"_s);
        writeJournal("{\"step\":\"a\"}\n");
        DiagnosticsUploadService::Endpoint endpoint{f->harness.backend.baseUrl(), [this] { return f->harness.appSecret; },
                                                    BackendHarness::loopbackNetwork(), journalPath};
        service = std::make_unique<DiagnosticsUploadService>(f->keychain, *f->session, f->settings, f->harness.clock,
                                                             f->log, endpoint);
        // The default answer; a case that needs another one sets it again for the same path.
        f->harness.backend.setReply("POST", kLogsPath, Reply::json(200, QJsonObject{}));
    }
    void cleanup()
    {
        // The service was built on the fixture's keychain, session, settings, clock and log, so it
        // goes first.
        service.reset();
        f.reset();
    }

    void bodyIsTheJournalTailGzipped_data()
    {
        QTest::addColumn<qint64>("journalBytes");
        QTest::newRow("small journal, sent whole") << qint64(2'000'000);
        QTest::newRow("large journal, last 3 MB from a line start") << qint64(5'000'000);
    }
    void bodyIsTheJournalTailGzipped()
    {
        QFETCH(qint64, journalBytes);
        const QByteArray journal = journalOfSize(journalBytes);
        writeJournal(journal);
        // The expected body comes from the function that cuts the tail, so the next checks tie
        // that function to the journal itself: the tail must be its end, within the limit, and all
        // of it when the journal is below the limit.
        const auto tail = EventJournal::journalTail(journalPath, DiagnosticsUploadService::kTailLimitBytes);
        QVERIFY(tail);
        QVERIFY(journal.endsWith(*tail));
        QVERIFY(tail->size() <= DiagnosticsUploadService::kTailLimitBytes);
        if (journalBytes < DiagnosticsUploadService::kTailLimitBytes)
            QCOMPARE(*tail, journal);

        auto probe = TaskProbe<void>::start(service->uploadOnce());
        // The request goes through a real loopback socket, so the event loop has to run until the
        // task is done.
        QTRY_VERIFY(probe->finished());
        QCOMPARE(f->harness.backend.count("POST", kLogsPath), 1);
        const auto request = f->harness.backend.requests("POST", kLogsPath).at(0);
        // The complete ten-byte gzip header is fixed, which rules out a file name flag or a time
        // stamp that would change from run to run.
        QCOMPARE(request.body.left(10), QByteArray::fromHex("1f8b08000000000000ff"));
        // Both sides are optionals. tail is known to hold a value, so a body that gunzip() rejects
        // fails here as well.
        QCOMPARE(gunzip(request.body), tail);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/gzip"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(request.header("X-App-Secret"), f->harness.appSecret.toUtf8());
        QCOMPARE(request.header("X-Nolvar-Build"), QByteArray::number(BuildConfig::buildNumber));
        const QByteArray os = request.header("X-Nolvar-OS");
        QVERIFY2(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+$"_s).match(QString::fromLatin1(os)).hasMatch(), os.constData());
        // Only the first two numbers are compared with the running kernel: "6.1.0" is cut to
        // "6.1", which "6.1.0-18-amd64" starts with. The third may be a filled-in 0.
        QVERIFY(QSysInfo::kernelVersion().startsWith(QString::fromLatin1(os).section(u'.', 0, 1)));
        QCOMPARE(f->log.steps(), QStringList{u"diagnostics_upload"_s});
        // The logged size is that of the compressed body, not of the journal tail.
        QCOMPARE(f->log.entries().at(0).payload.value(u"bytes"_s).toLongLong(), request.body.size());
    }

    void outcomeIsLogged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("status");

        QTest::newRow("accepted") << Reply::json(200, QJsonObject{}) << u"diagnostics_upload"_s << 200;
        QTest::newRow("server error is a failure") << Reply::error(500, u"internal"_s, u"down"_s)
                                                   << u"diagnostics_upload_failed"_s << 500;
        // No answer arrives, so there is no HTTP status to log and 0 stands in its place.
        QTest::newRow("dropped connection") << Reply::json(200, QJsonObject{}).dropped(Reply::Drop::BeforeAnswer)
                                            << u"diagnostics_upload_failed"_s << 0;
    }
    void outcomeIsLogged()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, step);
        QFETCH(int, status);
        f->harness.backend.setReply("POST", kLogsPath, reply);
        auto probe = TaskProbe<void>::start(service->uploadOnce());
        QTRY_VERIFY(probe->finished());
        QCOMPARE(f->log.steps(), QStringList{step});
        const QVariantMap payload = f->log.entries().at(0).payload;
        QCOMPARE(payload.value(u"status"_s).toInt(), status);
        // Only the presence of an error text is required, as its wording depends on how the
        // attempt failed.
        if (step == u"diagnostics_upload_failed"_s)
            QVERIFY(!payload.value(u"error"_s).toString().isEmpty());
    }

    void silentWithoutEverythingItNeeds_data()
    {
        // Names the one thing taken away from the complete setup that init() made, so the silence
        // can only come from that.
        QTest::addColumn<QString>("missing");
        QTest::newRow("upload switched off") << u"setting"_s;
        QTest::newRow("nobody signed in") << u"user"_s;
        QTest::newRow("token expires in 20 s") << u"token"_s;
        QTest::newRow("empty journal") << u"journal"_s;
        QTest::newRow("no journal") << u"nojournal"_s;
    }
    void silentWithoutEverythingItNeeds()
    {
        QFETCH(QString, missing);
        if (missing == u"setting"_s)
            f->settings.set(DiagnosticsUploadSettings::uploadEnabled, false);
        if (missing == u"user"_s)
            f->session->signOut(false);
        // The token has not expired yet, so this shows that the upload asks for more remaining
        // time than 20 s.
        if (missing == u"token"_s)
            f->keychain.setBackendAccessToken(u"access-1"_s, f->harness.clock.now().addSecs(20));
        // Leaves a file of zero bytes, while the next case has no file at all.
        if (missing == u"journal"_s)
            writeJournal({});
        if (missing == u"nojournal"_s)
            QFile::remove(journalPath);
        auto probe = TaskProbe<void>::start(service->uploadOnce());
        QTRY_VERIFY(probe->finished());
        // Gives a request that was sent late the time to arrive before the count is taken as
        // final.
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kLogsPath), 0);
        // The session writes to the same log, so the row that signs out is exempt from the check
        // for an empty one.
        QVERIFY(f->log.entries().isEmpty() || missing == u"user"_s);
    }

    void loopRunsAfter90sThenEverySixHours()
    {
        // A token that outlives both attempts.
        f->keychain.setBackendAccessToken(u"access-1"_s, f->harness.clock.now().addDays(1));
        service->start();
        // A second start() must not add a second loop; that would show below as a second request
        // or a second pending timer.
        service->start();
        // One millisecond short of the delay, so the single step further down proves the exact
        // moment: for 90 s that is 89999 and then 1.
        f->harness.clock.advance(DiagnosticsUploadService::kFirstDelayMs - 1);
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kLogsPath), 0);
        f->harness.clock.advance(1);
        QTRY_COMPARE(f->harness.backend.count("POST", kLogsPath), 1);
        // The only timer left must be the loop's six-hour pause, not the upload's own time limit
        // still waiting for an answer that a loaded machine delivers late.
        QTRY_COMPARE(f->harness.clock.pendingCount(), 1);
        // The harness clock stood still during the upload, so the whole period must still lie
        // ahead.
        QTRY_COMPARE(f->harness.clock.nextDueInMs(), DiagnosticsUploadService::kPeriodMs);
        f->harness.clock.advance(DiagnosticsUploadService::kPeriodMs - 1);
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kLogsPath), 1);
        f->harness.clock.advance(1);
        QTRY_COMPARE(f->harness.backend.count("POST", kLogsPath), 2);
        // Time for an unwanted third request to show up.
        QTest::qWait(20);
        QCOMPARE(f->harness.backend.count("POST", kLogsPath), 2);
    }

    // The leading numbers are kept, the rest is cut off from "-" or "+", and missing numbers
    // become 0, so the result always has three parts, as the header check above demands.
    void operatingSystemVersion_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("version");
        QTest::newRow("Debian kernel") << u"6.1.0-18-amd64"_s << u"6.1.0"_s;
        QTest::newRow("patch level in the release") << u"6.8.12+bpo-amd64"_s << u"6.8.12"_s;
        QTest::newRow("two numbers only") << u"5.15"_s << u"5.15.0"_s;
        QTest::newRow("unknown") << QString() << u"0.0.0"_s;
    }
    void operatingSystemVersion()
    {
        QFETCH(QString, kernel);
        QFETCH(QString, version);
        QCOMPARE(DiagnosticsUploadService::operatingSystemVersion(kernel), version);
    }

    // Empty input gives no value rather than a valid gzip stream with nothing in it.
    void gzipOfNothingIsNotBuilt() { QVERIFY(!GzipFile::compress({})); }
};


QTEST_MAIN(DiagnosticsUploadTest)
#include "tst_diagnostics_upload.moc"
