// Each animated decoration grabbed to a PNG of its own after a few frames: under the offscreen
// platform with the software scene graph, and under X11 with Mesa's OpenGL, where glows draw.
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/BuildTree.h"
#include "support/ScriptedUiEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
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

    // A blur is built around its radius: a glow whose reach moved with a decoration's beat would
    // build and compile a new one every frame, keeping the window too busy to answer a screen
    // reader. While the decorations move, every drawn blur keeps its reach.
    void noMovingGlowChangesItsBlur()
    {
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_DECORATIONS_QML)));
        QVERIFY(view.status() == QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("the software scene graph draws no blur");
        QList<QQuickItem *> blurs;
        QTRY_VERIFY_WITH_TIMEOUT(!(blurs = dropShadows(view.rootObject())).isEmpty(), 3000);
        QHash<QQuickItem *, qreal> reach;
        for (QQuickItem *blur : blurs)
            reach.insert(blur, blur->property("radius").toReal());
        // Longer than the slowest swell (1.4 s each way), sampled as it goes.
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 1600) {
            QTest::qWait(50);
            for (QQuickItem *blur : dropShadows(view.rootObject())) {
                const qreal radius = blur->property("radius").toReal();
                if (!reach.contains(blur))
                    reach.insert(blur, radius);
                QVERIFY2(qFuzzyCompare(reach.value(blur), radius),
                         qPrintable(u"a blur of %1 went from %2 to %3"_s.arg(blur->parentItem()->objectName())
                                        .arg(reach.value(blur))
                                        .arg(radius)));
            }
        }
    }

private:
    // By the items drawn: a layer's effect is no object's child.
    static QList<QQuickItem *> dropShadows(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *item : children) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"DropShadow"_s))
                found.append(item);
            found.append(dropShadows(item));
        }
        return found;
    }
};

QTEST_MAIN(TestDecorationPictures)
#include "tst_decoration_pictures.moc"
