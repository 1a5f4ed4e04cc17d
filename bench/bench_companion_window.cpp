// The companion window's open time, from the open request to the first frame of the signed-in
// layout, the first time (engine, modules and faces built) and again after a close, and how much
// resident memory an open and a close leave behind.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWorld.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/BenchFigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{
        {u"name"_s, name}, {u"value"_s, qRound(value * 10) / 10.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// The resident memory the process owns (its private, anonymous pages), and all of it, shared
// library code and mapped resources included, in MiB.
struct Resident {
    double owned = 0;
    double total = 0;
};

Resident resident()
{
    Resident result;
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const double mib = fields.at(1).toDouble() / 1024.0;
        if (fields.at(0) == "RssAnon:")
            result.owned = mib;
        else if (fields.at(0) == "VmRSS:")
            result.total = mib;
    }
    return result;
}

// Milliseconds from the open request to the first frame drawn with the signed-in layout in it.
double openToFirstFrame(CompanionWindow &companion)
{
    QElapsedTimer timer;
    timer.start();
    companion.open();
    QQuickWindow *window = companion.window();
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        drawn = CompanionWorld::findItem(window->contentItem(), u"signedInLayout"_s) != nullptr;
    });
    const bool done = QTest::qWaitFor([&drawn] { return drawn; }, 20000);
    QObject::disconnect(connection);
    // A window that never drew is reported as slow as can be, not as fast.
    return done ? double(timer.nsecsElapsed()) / 1e6 : 20000.0;
}

void closeAndSettle(CompanionWindow &companion)
{
    QSignalSpy released(&companion, &CompanionWindow::released);
    companion.window()->close();
    QVERIFY(QTest::qWaitFor([&released] { return !released.isEmpty(); }, 5000));
    QTest::qWait(200);
    malloc_trim(0);
}
}

// One warm open is at the mercy of whatever else the machine does in that tenth of a second.
constexpr int kWarmOpens = 5;

class BenchCompanionWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openTimeAndMemory()
    {
        NolvarFonts::registerBundled();
        CompanionWorld world;
        CompanionWindow companion(world.localization);
        QTest::qWait(100);
        malloc_trim(0);
        const Resident idle = resident();

        report(u"companion_window_open_cold"_s, openToFirstFrame(companion), u"ms"_s, u"<= 400"_s);
        closeAndSettle(companion);
        const Resident afterClose = resident();
        QList<double> warm{openToFirstFrame(companion)};
        closeAndSettle(companion);
        const Resident afterSecondClose = resident();
        for (int open = 1; open < BenchFigures::workload(kWarmOpens, 1); ++open) {
            warm.append(openToFirstFrame(companion));
            closeAndSettle(companion);
        }
        std::sort(warm.begin(), warm.end());
        report(u"companion_window_open_warm"_s, warm.at(warm.size() / 2), u"ms"_s, u"<= 150"_s);
        // What an open and a close leave owned; the library code and resources first touched by
        // the window stay mapped but belong to the files and are given up under pressure.
        report(u"companion_window_idle_growth"_s, std::max(afterClose.owned, afterSecondClose.owned) - idle.owned,
               u"MiB"_s, u"<= 20"_s);
        report(u"companion_window_idle_growth_with_code"_s,
               std::max(afterClose.total, afterSecondClose.total) - idle.total, u"MiB"_s, u"info"_s);
        qInfo() << "owned MiB: idle" << idle.owned << "after close" << afterClose.owned << "after the second"
                << afterSecondClose.owned << "; all MiB:" << idle.total << afterClose.total << afterSecondClose.total;
    }
};

QTEST_MAIN(BenchCompanionWindow)
#include "bench_companion_window.moc"
