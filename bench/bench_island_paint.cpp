// What one frame of the island costs in its busiest state: the listening pill with its moving
// wave and level, its satellites and the rest of the panel, drawn into the real panel window and
// read back. Two figures: the software scene graph (what a desktop without usable GL gets) and
// Mesa's OpenGL under the run's X server. Run without arguments, it measures each in a process of
// its own, since a process picks its scene graph once.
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
    for (int pass = 0; pass < passCount; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < framesPerPass; ++i, ++frame) {
            world.setPhase(DictationPhase::listening(1 + frame / 30.0, float(0.3 + 0.5 * ((frame % 20) / 20.0))));
            // A frame of the wave's own clock, so that each frame paints it anew.
            wave->setTime(frame / BrandVoiceWave::waveHz);
            (void)view.grabWindow();
        }
        passes.append(double(timer.nsecsElapsed()) / 1e6 / framesPerPass);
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
