// The wire form of a bug report: members left out rather than null, the two date forms, upper-case
// identifiers, and a report with a non-finite number refused instead of sent with a null.
#include "Networking/BackendJson.h"
#include "Networking/DebugBugReportRequest.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// Every test here starts from this report. It is built anew on each call, so a test can change
// members without touching the next one. The optional members of the diagnostics stay unset, which
// the tests of left-out members rely on.
DebugBugReportRequest report()
{
    DebugBugReportRequest request;
    // QUuid keeps the value and not the spelling, so the upper case expected later has to come
    // from the encoding.
    request.reportId = QUuid(u"{5f1c2a3b-1111-2222-3333-444455556666}"_s);
    // The 789 milliseconds must be gone from the encoded date. With zero here, the whole-second
    // check would pass without proving it.
    request.createdAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0, 0, 789), Qt::UTC);
    // 900 seconds back is 15 minutes: 12:00:00 gives a start of 11:45:00, in step with the minutes
    // beside it.
    request.window = {request.createdAt.addSecs(-900), request.createdAt, 15};
    request.app = {u"app.nolvar.Nolvar"_s, u"1.2"_s, u"120"_s, u"Debian GNU/Linux 12"_s, 8, 15'872};
    // The event's date is handed over as finished text, unlike the report's own QDateTime. The two
    // empty optionals at the end leave the event with four keys.
    request.events = {{u"A1B2C3D4-0000-0000-0000-000000000001"_s, u"2025-03-01T11:59:58.123Z"_s, u"bug.report"_s,
                       u"User submitted report with no local events in the last 15 minutes."_s, std::nullopt,
                       std::nullopt}};
    request.diagnostics.mic.state = u"idle"_s;
    request.diagnostics.mic.selectedDeviceUID = u"[redacted]"_s;
    request.diagnostics.mic.selectedDeviceName = u"System default"_s;
    request.diagnostics.mic.availableInputDevices = {u"[2 devices, redacted]"_s};
    request.diagnostics.settings = {false, 0, u"home"_s, u"[redacted]"_s};
    return request;
}

// Goes through the real bytes and back. The request must be encodable, as value() throws when
// there is no result.
QJsonObject encodedObject(const DebugBugReportRequest &request)
{
    return BackendJson::parse(request.encoded().value()).toObject();
}
}

class TestBugReportBody : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPlaceholderReport()
    {
        // The raw bytes are kept beside the parsed object because bare slashes and a stray null
        // show only in the text.
        const QByteArray bytes = report().encoded().value();
        const QJsonObject object = BackendJson::parse(bytes).toObject();
        // QJsonObject lists its keys sorted, so this pins which members exist, not their order on
        // the wire.
        QCOMPARE(object.keys(), (QStringList{u"app"_s, u"createdAt"_s, u"diagnostics"_s, u"events"_s, u"jsonlTail"_s,
                                             u"reportId"_s, u"window"_s}));
        QCOMPARE(object.value(u"reportId"_s).toString(), u"5F1C2A3B-1111-2222-3333-444455556666"_s);
        // The report's own dates have whole seconds; each event keeps its milliseconds.
        QCOMPARE(object.value(u"createdAt"_s).toString(), u"2025-03-01T12:00:00Z"_s);
        QCOMPARE(object.value(u"window"_s).toObject(),
                 (QJsonObject{{u"from"_s, u"2025-03-01T11:45:00Z"_s}, {u"to"_s, u"2025-03-01T12:00:00Z"_s},
                              {u"minutes"_s, 15}}));
        const QJsonObject event = object.value(u"events"_s).toArray().first().toObject();
        QCOMPARE(event.keys(), (QStringList{u"createdAt"_s, u"id"_s, u"kind"_s, u"message"_s}));
        QCOMPARE(event.value(u"createdAt"_s).toString(), u"2025-03-01T11:59:58.123Z"_s);
        // A missing member would read as an empty array too; the key list above is what proves it
        // is there.
        QCOMPARE(object.value(u"jsonlTail"_s).toArray(), QJsonArray());
        // Slashes stay bare in the stable form.
        QVERIFY(bytes.contains("Debian GNU/Linux 12"));
        QVERIFY(!bytes.contains("null"));
    }

    void optionalMembersAppearOnlyWhenKnown()
    {
        DebugBugReportRequest request = report();
        // Encoded before the optional members are set below, so it shows the report without them.
        const QJsonObject bare = encodedObject(request).value(u"diagnostics"_s).toObject();
        for (const QString &key : {u"snapshotAgeSeconds"_s, u"defaultDeviceName"_s, u"topNonSpeechClass"_s})
            QVERIFY2(!bare.value(u"mic"_s).toObject().contains(key), qPrintable(key));
        for (const QString &key : {u"lastErrorTitle"_s, u"lastErrorDetail"_s})
            QVERIFY2(!bare.value(u"pipeline"_s).toObject().contains(key), qPrintable(key));

        request.diagnostics.mic.snapshotAgeSeconds = 1.5;
        request.diagnostics.mic.defaultDeviceName = u"[redacted]"_s;
        request.diagnostics.pipeline.lastErrorTitle = u"Microphone unavailable"_s;
        request.diagnostics.pipeline.lastErrorDetail = u"The device went away."_s;
        request.events.first().hostApplicationID = u"org.gnome.TextEditor"_s;
        // The payload travels as a string holding JSON, not as a nested object: toString() would
        // give an empty string for an object.
        request.events.first().payloadJSON = uR"({"len":3})"_s;
        const QJsonObject full = encodedObject(request);
        const QJsonObject diagnostics = full.value(u"diagnostics"_s).toObject();
        QCOMPARE(diagnostics.value(u"mic"_s).toObject().value(u"snapshotAgeSeconds"_s).toDouble(), 1.5);
        QCOMPARE(diagnostics.value(u"pipeline"_s).toObject().value(u"lastErrorTitle"_s).toString(),
                 u"Microphone unavailable"_s);
        const QJsonObject event = full.value(u"events"_s).toArray().first().toObject();
        // The host application's identifier has another name on the wire than in the request.
        QCOMPARE(event.value(u"hostBundleID"_s).toString(), u"org.gnome.TextEditor"_s);
        QCOMPARE(event.value(u"payloadJSON"_s).toString(), uR"({"len":3})"_s);
    }

    void aNonFiniteNumberCannotBeEncoded_data()
    {
        // JSON has no spelling for these numbers, and Qt's writer would put null in their place.
        QTest::addColumn<double>("value");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << -std::numeric_limits<double>::infinity();
    }

    void aNonFiniteNumberCannotBeEncoded()
    {
        QFETCH(double, value);
        DebugBugReportRequest request = report();
        request.diagnostics.mic.approxDbFS = value;
        QVERIFY(!request.encoded());
        // A finite level again, so the second refusal can come only from the confidence.
        request.diagnostics.mic.approxDbFS = -60;
        request.diagnostics.pipeline.lastVoiceConfidence = value;
        QVERIFY(!request.encoded());
    }
};

QTEST_GUILESS_MAIN(TestBugReportBody)
#include "tst_bug_report_body.moc"
