#include "DictationRun.h"
#include "EndToEndMain.h"

using namespace Qt::StringLiterals;

namespace
{
// The loudest sample of a 16-bit WAV's data chunk, as a share of full scale; 0 when it has none.
double peakOf(const QByteArray &wav)
{
    const qsizetype data = wav.indexOf("data");
    if (!wav.startsWith("RIFF") || data < 0)
        return 0;
    int peak = 0;
    const auto *samples = reinterpret_cast<const qint16 *>(wav.constData() + data + 8);
    for (qsizetype i = 0; i < (wav.size() - data - 8) / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak / 32768.0;
}

// Whether the process has mapped a file whose name starts with `library`.
bool hasMapped(qint64 pid, QByteArrayView library)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" + library.toByteArray());
}
}

// The whole road a user takes, with the real executable: hold the hotkey over a window, speak,
// let go, and the polished text is typed into that window's field.
class TestDictationEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hotkeyDictationPastesThePolishedTextIntoTheWindowInFront()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        const DictationRun::Secrets secrets{u"e2e-access-7Hq2"_s, u"e2e-refresh-Lw9c"_s,
                                            u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
        const DictationRun::Dictation dictation{u"Please send the quarterly report to the finance team."_s,
                                                u"please send the quarterly report to the finance team"_s,
                                                u"Please send the quarterly report to the finance team."_s};
        DictationRun run(secrets, dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        // Keyboard mode needs no model of the runtime's, idle or dictating (its voice detection is
        // the app's own), so the runtime stays on disk.
        constexpr QByteArrayView modelRuntime = "libonnxruntime.so";
        QVERIFY(!hasMapped(run.processId(), modelRuntime));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY(!hasMapped(run.processId(), modelRuntime));
        // Nor does a backend reached over plain http need TLS: its libraries and Qt's TLS plugins
        // would stay in memory for the rest of the day.
        for (const QByteArrayView tls : {"libssl.so", "libcrypto.so", "tls/libq"})
            QVERIFY2(!hasMapped(run.processId(), tls), tls.data());

        // The recording went up once, in the signed-in session's name and with the app's secret.
        const QList<LoopbackBackend::Request> uploads = run.uploads();
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().header("Authorization"), "Bearer " + secrets.accessToken.toUtf8());
        QCOMPARE(uploads.first().header("X-App-Secret"), secrets.appSecret.toUtf8());
        const QByteArray audio = QByteArray::fromBase64(
            uploads.first().json().value(u"input"_s).toObject().value(u"audioBase64"_s).toString().toLatin1());
        // The sentence itself went up, not a header's worth of silence: about three loud seconds.
        QVERIFY2(audio.size() > 32000, qPrintable(QString::number(audio.size())));
        QVERIFY2(peakOf(audio) > 0.2, qPrintable(QString::number(peakOf(audio))));

        // Typed once into the field that had the focus, not into the application itself.
        QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));
        QVERIFY2(run.waitForHistory(dictation.polished), qPrintable(run.failure()));
        const QJsonObject started = run.journal().firstWithMessage(u"Dictation recorder started"_s);
        QCOMPARE(started.value(u"payload"_s).toObject().value(u"history_only"_s).toBool(), false);

        QVERIFY2(run.quit(), qPrintable(run.failure()));
        QCOMPARE(run.field().text(), dictation.polished);
    }
};

NOLVAR_END_TO_END_MAIN(TestDictationEndToEnd)
#include "tst_dictation_end_to_end.moc"
