// What one frame of the island costs in its busiest state: the listening pill with its moving
// wave and level, its satellites and the rest of the panel, drawn into the real panel window as a
// user's screen gets it. A frame counts the GUI thread's work on a new level and time (the store,
// the view model and the bindings that follow them, then the polish that lays out what they
// moved) and the scene graph's frame that shows them, from the start of its synchronisation
// (where the wave is painted and its texture uploaded) through rendering to the swap or flush
// that puts it on the window. Nothing is read back: no
// user's frame does that. Two figures: the software scene graph (what a desktop without usable GL
// gets) and Mesa's OpenGL under the run's X server. Run without arguments, it measures each in a
// process of its own, since a process picks its scene graph once.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/BrandVoiceWave.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "support/BenchFigures.h"
#include "support/QuickItemSearch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_DynamicIslandPlugin)

using namespace Qt::StringLiterals;

namespace
{
constexpr int kPasses = 7;
constexpr int kFramesPerPass = 60;

struct Backend {
    QString name;
    QString figure;
    QStringList environment;
};

const QList<Backend> &backends()
{
    static const QList<Backend> list{
        {u"software"_s, u"island_listening_frame_software"_s,
         {u"QT_QPA_PLATFORM=offscreen"_s, u"QT_QUICK_BACKEND=software"_s}},
        // Mesa's driver leaves a few allocations behind from a module it has already unloaded when
        // leaks are checked, which no suppression can name: the software run checks this program.
        {u"opengl"_s, u"island_listening_frame_mesa_gl"_s,
         {u"QT_QPA_PLATFORM=xcb"_s, u"QT_QUICK_BACKEND="_s, u"QSG_RHI_BACKEND=opengl"_s,
          u"LIBGL_ALWAYS_SOFTWARE=1"_s, u"LSAN_OPTIONS=detect_leaks=0"_s}},
    };
    return list;
}

// The next frame the scene graph draws after a change, in nanoseconds; -1 when none comes. Two
// parts: the GUI thread's polish of the items the change moved (laying out the pill's rows and
// texts), from the window's update request to the end of its animations and polish, and the
// scene graph's frame from the start of its synchronisation to its swap. The render loop's wait
// for its next tick before that frame is idle time, not the frame's cost. Under GL the second
// part comes on the render thread; a frame that was already past its synchronisation when the
// change came is not the one counted.
class FrameSpan : public QObject
{
public:
    explicit FrameSpan(QQuickWindow &window)
        : m_window(window)
    {
        m_clock.start();
        window.installEventFilter(this);
        QObject::connect(&window, &QQuickWindow::afterAnimating, this, [this] {
            if (m_polishBegan >= 0)
                m_polish = m_clock.nsecsElapsed() - m_polishBegan;
            m_polishBegan = -1;
        });
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] {
                if (m_armed.exchange(false))
                    m_began = m_clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const qint64 began = m_began.exchange(-1);
                if (began >= 0)
                    m_span = m_clock.nsecsElapsed() - began;
            },
            Qt::DirectConnection);
    }

    qint64 next()
    {
        m_span = -1;
        m_polish = -1;
        m_polishArmed = true;
        m_armed = true;
        m_window.update();
        if (!QTest::qWaitFor([this] { return m_span >= 0 && m_polish >= 0; }, 5000))
            return -1;
        return m_polish + m_span;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The render loops polish and synchronise a window when its update request comes.
        if (watched == &m_window && event->type() == QEvent::UpdateRequest && m_polishArmed) {
            m_polishArmed = false;
            m_polishBegan = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    QQuickWindow &m_window;
    QElapsedTimer m_clock;
    // GUI thread only.
    bool m_polishArmed = false;
    qint64 m_polishBegan = -1;
    qint64 m_polish = -1;
    // Set on the GUI thread, consumed on the render thread.
    std::atomic<bool> m_armed{false};
    std::atomic<qint64> m_began{-1};
    std::atomic<qint64> m_span{-1};
};

// Each backend in a child process; their figures go out as they come.
int measureEach(const QString &self)
{
    int status = 0;
    for (const Backend &backend : backends()) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : backend.environment)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {backend.name});
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "the %s figure failed\n", qPrintable(backend.name));
            status = 1;
        }
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return status;
}

int measure(const Backend &backend)
{
    NolvarFonts::registerBundled();
    IslandWorld world;
    world.build();
    world.bringToFront(u"org.example.Editor"_s, u"Editor"_s);
    world.setPhase(DictationPhase::listening(1, 0.6f));
    IslandViewModel model(*world.store);
    IslandPanel panel(model, world.clock, true);
    if (!panel.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(panel.errors()));
        return 1;
    }
    QQuickView &view = *panel.window();
    panel.show();
    if (!QTest::qWaitForWindowExposed(&view, 10000)) {
        std::fprintf(stderr, "the panel was never shown\n");
        return 1;
    }
    const bool wantsGl = backend.name == u"opengl"_s;
    const QSGRendererInterface::GraphicsApi api = view.rendererInterface()->graphicsApi();
    if (wantsGl != (api == QSGRendererInterface::OpenGL)) {
        std::fprintf(stderr, "the scene graph runs on API %d, not %s\n", int(api), qPrintable(backend.name));
        return 1;
    }
    auto *wave = qobject_cast<BrandVoiceWave *>(findQuickItem(view.contentItem(), u"listeningWave"_s));
    if (!wave) {
        std::fprintf(stderr, "no listening wave on the pill\n");
        return 1;
    }

    // A check that the benchmark works needs a few frames on each scene graph, not a steady figure.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int framesPerPass = BenchFigures::workload(kFramesPerPass, 5);
    QList<double> passes;
    int frame = 0;
    FrameSpan span(view);
    for (int pass = 0; pass < passCount; ++pass) {
        qint64 spent = 0;
        for (int i = 0; i < framesPerPass; ++i, ++frame) {
            QElapsedTimer change;
            change.start();
            world.setPhase(DictationPhase::listening(1 + frame / 30.0, float(0.3 + 0.5 * ((frame % 20) / 20.0))));
            // A frame of the wave's own clock, so that each frame paints it anew.
            wave->setTime(frame / BrandVoiceWave::waveHz);
            spent += change.nsecsElapsed();
            const qint64 drawn = span.next();
            if (drawn < 0) {
                std::fprintf(stderr, "no frame was drawn for the new level\n");
                return 1;
            }
            spent += drawn;
        }
        passes.append(double(spent) / 1e6 / framesPerPass);
    }
    std::sort(passes.begin(), passes.end());
    const QJsonObject line{{u"name"_s, backend.figure},
                           {u"value"_s, qRound(passes.at(passes.size() / 2) * 1000) / 1000.0},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 8"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        QCoreApplication app(argc, argv);
        return measureEach(QCoreApplication::applicationFilePath());
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const auto backend = std::find_if(backends().begin(), backends().end(),
                                      [&](const Backend &b) { return b.name == name; });
    if (backend == backends().end()) {
        std::fprintf(stderr, "unknown backend %s\n", argv[1]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    return measure(*backend);
}
