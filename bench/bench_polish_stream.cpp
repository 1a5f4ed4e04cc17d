// How fast a streamed polish reaches the screen: from the moment the backend's event-stream bytes
// go into the loopback connection to the moment the stream hands the delta to its consumer (what a
// view showing the polish as it grows subscribes to), through the application's own AI service,
// network stack and event-stream parser.
#include "Networking/PolishStream.h"
#include "support/AIServiceHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kRuns = 7;
constexpr int kDeltasPerRun = 30;
// Far enough apart that each delta travels on its own, as a model's tokens do.
constexpr int kEventIntervalMs = 8;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QList<QByteArray> streamEvents()
{
    QList<QByteArray> events;
    QString whole;
    for (int i = 0; i < kDeltasPerRun; ++i) {
        const QString piece = u"word%1 "_s.arg(i);
        whole += piece;
        const QJsonObject delta{{u"type"_s, u"delta"_s}, {u"text"_s, piece}};
        events << "data: " + QJsonDocument(delta).toJson(QJsonDocument::Compact) + "\n\n";
    }
    const QJsonObject done{{u"type"_s, u"done"_s}, {u"fullText"_s, whole}};
    events << "data: " + QJsonDocument(done).toJson(QJsonDocument::Compact) + "\n\n";
    return events;
}

PolishRequest polishRequest()
{
    PolishRequest request;
    request.inputText = u"so um the meeting is moved to thursday at three i think"_s;
    request.tone = u"casual"_s;
    request.userVoiceProfile = u"{}"_s;
    request.hostApplicationID = u"org.gnome.TextEditor"_s;
    return request;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AIServiceHarness h;
    if (!h.startService()) {
        std::fprintf(stderr, "the loopback backend did not start\n");
        return 1;
    }
    h.session.signIn(u"bench-user"_s);
    h.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
    h.backend.setReply("POST", u"/v2/ai/stream"_s, LoopbackBackend::Reply::eventStream(streamEvents(), kEventIntervalMs));

    QElapsedTimer timer;
    timer.start();
    std::vector<qint64> writtenNs;
    QObject::connect(&h.backend, &LoopbackBackend::eventWritten, &app, [&](int index) {
        if (index < kDeltasPerRun)
            writtenNs.push_back(timer.nsecsElapsed());
    });

    std::vector<double> runMedians;
    for (int run = 0; run < kRuns; ++run) {
        writtenNs.clear();
        std::vector<qint64> shownNs;
        std::shared_ptr<PolishStream> stream = h.service->polishStreamed(polishRequest());
        QObject::connect(stream.get(), &PolishStream::chunkReceived, &app, [&](const PolishStreamChunk &chunk) {
            if (chunk.kind == PolishStreamChunk::Kind::Delta)
                shownNs.push_back(timer.nsecsElapsed());
        });
        // An event loop rather than a polling wait, whose naps would count as latency.
        if (stream->state() == PolishStream::State::Running) {
            QEventLoop loop;
            QObject::connect(stream.get(), &PolishStream::ended, &loop, &QEventLoop::quit);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (stream->state() != PolishStream::State::Completed || shownNs.size() != size_t(kDeltasPerRun)
            || writtenNs.size() != shownNs.size()) {
            std::fprintf(stderr, "run %d: stream ended in state %d with %zu of %d deltas shown\n", run,
                         int(stream->state()), shownNs.size(), kDeltasPerRun);
            return 1;
        }
        std::vector<double> latenciesMs;
        for (size_t i = 0; i < shownNs.size(); ++i)
            latenciesMs.push_back(double(shownNs[i] - writtenNs[i]) / 1e6);
        // The first run opens the connection and warms the caches.
        if (run > 0)
            runMedians.push_back(median(latenciesMs));
        if (qEnvironmentVariableIsSet("NOLVAR_BENCH_DETAIL"))
            std::fprintf(stderr, "run %d: median %.3f ms, worst %.3f ms\n", run, median(latenciesMs),
                         *std::max_element(latenciesMs.begin(), latenciesMs.end()));
    }
    // A delta should be on screen within the frame it arrived in (16 ms at 60 Hz): the road to
    // the view may take an eighth of that, the rest is the view's layout and painting.
    const QJsonObject line{{u"name"_s, u"polish_stream_bytes_to_delta_shown"_s},
                           {u"value"_s, std::round(median(runMedians) * 1000) / 1000},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 2"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
