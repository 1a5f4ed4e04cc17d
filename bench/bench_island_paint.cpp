// What one frame of the island costs in its busiest state: the listening pill with its moving
// wave and level, its satellites and the rest of the panel, rendered by the software scene graph
// and read back, as a frame of the 720 × 262 panel is.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickView>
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
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    NolvarFonts::registerBundled();
    IslandWorld world;
    world.build();
    world.bringToFront(u"org.example.Editor"_s, u"Editor"_s);
    world.setPhase(DictationPhase::listening(1, 0.6f));
    IslandViewModel model(*world.store);

    QQuickView view;
    view.setColor(Qt::transparent);
    view.engine()->addImportPath(u"qrc:/"_s);
    view.setInitialProperties({{u"model"_s, QVariant::fromValue(&model)}});
    view.setSource(QUrl(u"qrc:/Nolvar/DynamicIsland/IslandRootView.qml"_s));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    view.resize(720, 262);
    view.show();

    QList<double> passes;
    int frame = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kFramesPerPass; ++i, ++frame) {
            world.setPhase(DictationPhase::listening(1 + frame / 60.0, float(0.3 + 0.5 * ((frame % 20) / 20.0))));
            (void)view.grabWindow();
        }
        passes.append(double(timer.nsecsElapsed()) / 1e6 / kFramesPerPass);
    }
    std::sort(passes.begin(), passes.end());
    const QJsonObject line{{u"name"_s, u"island_listening_frame_software"_s},
                           {u"value"_s, qRound(passes.at(passes.size() / 2) * 1000) / 1000.0},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 8"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
