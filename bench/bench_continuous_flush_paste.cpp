// Client time of one always-on flush from its start to the paste keystroke: the polish
// resolution, the text steps, the polish request answered at once by the loopback backend, the
// host activation and the paste service's checks. The paste service's prescribed waits run on a
// manual clock and so are not counted.
#include "Voice/Roads/Continuous/FlushDeliveryWorld.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kRuns = 9;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FlushDeliveryWorld w;
    if (!w.startFlush())
        return 1;
    QElapsedTimer timer;
    qint64 keystrokeNs = -1;
    w.keys.setOnPost([&](const ScriptedKeyPoster::Posted &key) {
        if (key.virtualKey == VirtualKey::v && keystrokeNs < 0)
            keystrokeNs = timer.nsecsElapsed();
        if (key.virtualKey == VirtualKey::v)
            w.setEditorValue(w.editorValue() + w.pasteboard.text().value_or(QString()));
    });

    std::vector<double> runsMs;
    for (int run = 0; run < kRuns; ++run) {
        keystrokeNs = -1;
        const FlushBatch batch = FlushDeliveryWorld::batch({{u"let's meet"_s, 0.9}, {u"on thursday at ten"_s, 0.9}});
        timer.start();
        auto probe = TaskProbe<std::optional<FlushDelivery::Delivered>>::start(
            w.flush->deliver(batch, [] { return false; }, {}));
        // Not a polling wait with naps: the loop runs events and moves the manual clock only.
        for (qint64 step = 0; keystrokeNs < 0 && step < 2'000'000; ++step) {
            QCoreApplication::processEvents();
            w.clock.advance(1);
        }
        for (qint64 step = 0; !probe->finished() && step < 60'000; ++step) {
            QCoreApplication::processEvents();
            w.clock.advance(1);
        }
        if (keystrokeNs < 0 || !probe->finished() || !probe->value()->has_value()) {
            std::fprintf(stderr, "run %d: no keystroke or no delivery\n", run);
            return 1;
        }
        w.settle();
        // The first run warms caches and the connection.
        if (run > 0)
            runsMs.push_back(double(keystrokeNs) / 1e6);
    }
    std::sort(runsMs.begin(), runsMs.end());
    const double median = runsMs[runsMs.size() / 2];
    const QJsonObject line{{u"name"_s, u"continuous_flush_to_paste_keystroke"_s},
                           {u"value"_s, std::round(median * 100) / 100},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 50"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
