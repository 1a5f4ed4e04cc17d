// Draws one looping clip of Clips.qml frame by frame to PNG files, for scripts/render-clips to
// encode: render_clip <Clips.qml> <clip name> <frames per loop> <folder>. Frames 0 to the count
// are written, the last the same picture as the first.
#include "DesignSystem/NolvarFonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_clip <Clips.qml> <clip> <frames> <folder>\n");
        return 2;
    }
    const QString clip = QString::fromLocal8Bit(argv[2]);
    const int frames = QString::fromLocal8Bit(argv[3]).toInt();
    const QDir folder(QString::fromLocal8Bit(argv[4]));
    if (frames < 2 || !folder.exists()) {
        std::fprintf(stderr, "render_clip: need at least two frames and an existing folder\n");
        return 2;
    }
    NolvarFonts::registerBundled();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({{QStringLiteral("clip"), clip}});
    view.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (view.status() != QQuickView::Ready) {
        for (const auto &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    view.resize(view.rootObject()->size().toSize());
    view.show();
    for (int frame = 0; frame <= frames; ++frame) {
        view.rootObject()->setProperty("phase", double(frame % frames) / frames);
        const QImage picture = view.grabWindow();
        if (!picture.save(folder.filePath(QStringLiteral("frame-%1.png").arg(frame, 4, 10, QLatin1Char('0'))))) {
            std::fprintf(stderr, "render_clip: could not write frame %d\n", frame);
            return 1;
        }
    }
    return 0;
}
