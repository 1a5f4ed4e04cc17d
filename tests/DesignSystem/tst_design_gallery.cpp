// Every token and control on one page, grabbed to a PNG: under the offscreen platform with the
// software scene graph (no shadows), and under X11 with Mesa's OpenGL, where the shadows draw.
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/BuildTree.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include "support/qml/DesignSystem.h"

using namespace Qt::StringLiterals;

namespace
{
// Whether the shader compiler the blur effects bring with them is loaded into this process.
bool shaderCompilerLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6ShaderTools");
}
}

class TestDesignGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void grabsTheGallery()
    {
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_GALLERY_QML)));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().constFirst().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QImage picture = view.grabWindow();
        QVERIFY(!picture.isNull());
        const QString file = u"design-gallery-"_s + QGuiApplication::platformName() + u".png"_s;
        QVERIFY(picture.save(file));
        qInfo() << "gallery picture:" << file;

        // A page of swatches, faces and controls, not a blank window.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4)
                colours.insert(picture.pixel(x, y));
        }
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));

        // Just below the primary pill its drop shadow darkens the backdrop, and its halo warms
        // it, only where effects draw.
        const auto *probe = view.rootObject()->findChild<QQuickItem *>(u"shadowProbe"_s);
        QVERIFY(probe);
        const qreal ratio = picture.devicePixelRatio();
        const QPointF below = probe->mapToScene(QPointF(probe->width() / 2, probe->height() + 4)) * ratio;
        const QRgb backdrop = Nolvar::ink().rgb();
        const QRgb underPill = picture.pixel(below.toPoint());
        const bool shaded = underPill != backdrop;
        QCOMPARE(shaded, Nolvar::effects());
        QCOMPARE(Nolvar::effects(), QGuiApplication::platformName() == u"xcb"_s);
        // A page full of shadows that draws none leaves the blur and its shader compiler unloaded.
        QCOMPARE(shaderCompilerLoaded(), Nolvar::effects());
    }
};

QTEST_MAIN(TestDesignGallery)
#include "tst_design_gallery.moc"
