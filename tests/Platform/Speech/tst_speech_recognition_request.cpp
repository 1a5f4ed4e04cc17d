// The decoder thread's wait for audio: it sleeps until the request has something for it, with no
// look at a silent request in between, and a cancel's wake is never lost, whether it comes while
// the thread waits or just before.
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <QTest>

#include <chrono>
#include <future>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// Far beyond any wait a woken thread needs: a wait that never ends fails here rather than hangs.
constexpr auto hungAfter = std::chrono::seconds(20);

struct Taken {
    bool more = false;
    std::vector<qint16> samples;
};
}

class TestSpeechRecognitionRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What ends a wait without a limit, said before the wait begins or while the thread waits.
    void anUnlimitedWaitEndsAtItsCause_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("beforeTheWait");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("samples");
        for (const bool before : {true, false}) {
            const char *when = before ? "before the wait" : "during the wait";
            QTest::addRow("woken %s", when) << u"wake"_s << before << true << 0;
            QTest::addRow("audio %s", when) << u"audio"_s << before << true << 3;
            QTest::addRow("audio ended %s", when) << u"end"_s << before << false << 0;
        }
    }
    void anUnlimitedWaitEndsAtItsCause()
    {
        QFETCH(QString, cause);
        QFETCH(bool, beforeTheWait);
        QFETCH(bool, more);
        QFETCH(int, samples);
        SpeechRecognitionRequest request;
        const auto act = [&request, &cause] {
            if (cause == u"wake"_s) {
                request.wake();
            } else if (cause == u"audio"_s) {
                const float audio[] = {0.5f, -0.5f, 0.25f};
                request.append(audio);
            } else {
                request.endAudio();
            }
        };
        if (beforeTheWait)
            act();
        std::promise<void> waiting;
        std::future<Taken> taken = std::async(std::launch::async, [&request, &waiting] {
            Taken result;
            waiting.set_value();
            result.more = request.take(result.samples, -1);
            return result;
        });
        waiting.get_future().wait();
        if (!beforeTheWait)
            act();
        if (taken.wait_for(hungAfter) != std::future_status::ready) {
            // Let the thread go, or the test would hang on it.
            request.endAudio();
            taken.wait();
            QFAIL("the decoder thread was never woken");
        }
        const Taken result = taken.get();
        QCOMPARE(result.more, more);
        QCOMPARE(int(result.samples.size()), samples);
    }

    // A wake ends one wait only: the next one sleeps again until its own cause.
    void aWakeEndsOneWait()
    {
        SpeechRecognitionRequest request;
        request.wake();
        std::vector<qint16> samples;
        // Bounded, so that a wake that is lost fails here rather than hangs.
        auto started = std::chrono::steady_clock::now();
        QVERIFY(request.take(samples, int(std::chrono::milliseconds(hungAfter).count())));
        QVERIFY(std::chrono::steady_clock::now() - started < hungAfter);
        started = std::chrono::steady_clock::now();
        QVERIFY(request.take(samples, 50));
        QVERIFY(std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(50));
        QVERIFY(samples.empty());
    }
};

QTEST_GUILESS_MAIN(TestSpeechRecognitionRequest)
#include "tst_speech_recognition_request.moc"
