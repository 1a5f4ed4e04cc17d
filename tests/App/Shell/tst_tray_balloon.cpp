// The notice balloon an embedding (XEmbed) tray shows when no notification server runs: drawn in
// the window's dark look, not the toolkit's light yellow default. Under the run's X server, with
// trayer as the tray; apart from the other tray tests, since the toolkit decides once per process
// whether the tray is on the session bus or embedded.
#include "App/Shell/TrayIcon.h"
#include "support/ManualClock.h"
#include "support/XEmbedTray.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

class TestTrayBalloon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBalloonIsDark()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the run's X server");
        if (QStandardPaths::findExecutable(u"trayer"_s).isEmpty())
            QSKIP("needs trayer");
        XEmbedTray tray;
        QVERIFY(tray.start());
        QTRY_VERIFY(TrayIcon::isTrayAvailable());
        ManualClock clock;
        TrayIcon icon(clock);
        icon.show();
        QVERIFY(icon.showNotice(u"Voice detection restarted"_s, u"Nolvar is listening for speech again."_s,
                                QSystemTrayIcon::Information));
        QWidget *balloon = nullptr;
        QTRY_VERIFY([&balloon] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && QString::fromLatin1(widget->metaObject()->className()) == u"QBalloonTip"_s)
                    balloon = widget;
            }
            return balloon != nullptr;
        }());
        const QImage picture = balloon->grab().toImage();
        int dark = 0;
        int light = 0;
        int samples = 0;
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; y += 2) {
            for (int x = picture.width() / 8; x < picture.width() * 7 / 8; x += 2) {
                const int lightness = picture.pixelColor(x, y).lightness();
                dark += lightness < 60;
                light += lightness > 170;
                ++samples;
            }
        }
        QVERIFY2(dark > samples / 2, qPrintable(u"%1 of %2 dark"_s.arg(dark).arg(samples)));
        QVERIFY2(light > 0, "no light text on it");

        // Good news comes with the information sign, not the warning one.
        const auto signOf = [balloon](QStyle::StandardPixmap which) {
            const QImage wanted = balloon->style()->standardIcon(which).pixmap(18, 18).toImage();
            for (const QLabel *label : balloon->findChildren<QLabel *>()) {
                if (!label->pixmap().isNull() && label->pixmap().toImage() == wanted)
                    return true;
            }
            return false;
        };
        QVERIFY(signOf(QStyle::SP_MessageBoxInformation));
        QVERIFY(!signOf(QStyle::SP_MessageBoxWarning));
    }
};

QTEST_MAIN(TestTrayBalloon)
#include "tst_tray_balloon.moc"
