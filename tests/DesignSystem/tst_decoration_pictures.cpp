// Each animated decoration grabbed to a PNG of its own after a few frames: under the offscreen
// platform with the software scene graph, and under X11 with Mesa's OpenGL, where glows draw.
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/BuildTree.h"
#include "support/ScriptedUiEnvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include "support/qml/DesignSystem.h"

using namespace Qt::StringLiterals;

class TestDecorationPictures : public QObject
{
    Q_OBJECT

    ScriptedUiEnvironment m_environment;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        ServiceSlot<UiEnvironment>::set(&m_environment);
    }
    void cleanupTestCase() { ServiceSlot<UiEnvironment>::set(nullptr); }

    void grabsEachDecoration()
    {
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_DECORATIONS_QML)));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().constFirst().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A few frames of every decoration, the polish card well into its loop, and each
        // illustration faded fully in (under a slow software OpenGL the animations step by
        // rendered frame, not by wall time).
        QTest::qWait(1200);
        for (int line = 0; line < 5; ++line) {
            const auto *dispatcher = view.rootObject()->findChild<QQuickItem *>(u"enrollment%1"_s.arg(line));
            QVERIFY(dispatcher);
            const auto *illustration = dispatcher->property("current").value<QQuickItem *>();
            QVERIFY(illustration);
            QTRY_COMPARE_WITH_TIMEOUT(illustration->opacity(), 1.0, 30000);
        }

        const QImage page = view.grabWindow();
        QVERIFY(!page.isNull());
        const qreal ratio = page.devicePixelRatio();
        const QStringList names{u"background"_s, u"particles"_s, u"particleRing"_s, u"sphere"_s,
                                u"enrollment0"_s, u"enrollment1"_s, u"enrollment2"_s, u"enrollment3"_s,
                                u"enrollment4"_s};
        for (const QString &name : names) {
            const auto *item = view.rootObject()->findChild<QQuickItem *>(name);
            QVERIFY2(item, qPrintable(name));
            const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QImage picture = page.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
            const QString file = u"decoration-%1-%2.png"_s.arg(name, QGuiApplication::platformName());
            QVERIFY(picture.save(file));
            // Something drawn, not an empty patch of the page.
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); y += 2) {
                for (int x = 0; x < picture.width(); x += 2)
                    colours.insert(picture.pixel(x, y));
            }
            QVERIFY2(colours.size() > 20, qPrintable(u"%1: %2 colours"_s.arg(name).arg(colours.size())));
        }
    }
};

QTEST_MAIN(TestDecorationPictures)
#include "tst_decoration_pictures.moc"
