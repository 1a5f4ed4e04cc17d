// Which picture the tray shows: the theme's monochrome icon on desktops whose panel draws every
// icon in its own ink, found in an icon theme laid out as an install lays it out, and nothing of
// the kind elsewhere or where the theme lacks it, so the orb in the dictation's colours shows.
#include "App/Shell/TrayIcon.h"
#include "support/BuildTree.h"
#include "support/SymbolicIconTheme.h"

#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTrayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_themes.isValid());
        QVERIFY(writeSymbolicIconTheme(m_themes.path(), BuildTree::path(NOLVAR_SYMBOLIC_ICON)));
    }

    void cleanup()
    {
        QIcon::setThemeSearchPaths(m_savedPaths);
        QIcon::setThemeName(m_savedTheme);
    }

    void theDesktopDecidesThePicture_data()
    {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("GNOME") << u"GNOME"_s << true;
        QTest::newRow("Ubuntu's GNOME") << u"ubuntu:GNOME"_s << true;
        QTest::newRow("GNOME Flashback") << u"GNOME-Flashback:GNOME"_s << true;
        QTest::newRow("Unity") << u"Unity"_s << true;
        QTest::newRow("written in lower case") << u"ubuntu:gnome"_s << true;
        QTest::newRow("Budgie") << u"Budgie:GNOME"_s << true;
        QTest::newRow("elementary") << u"Pantheon"_s << true;
        QTest::newRow("KDE Plasma") << u"KDE"_s << false;
        QTest::newRow("Xfce") << u"XFCE"_s << false;
        QTest::newRow("Cinnamon") << u"X-Cinnamon"_s << false;
        QTest::newRow("none said") << QString() << false;
        QTest::newRow("a name that only contains GNOME") << u"NOTGNOME"_s << false;
    }
    void theDesktopDecidesThePicture()
    {
        QFETCH(QString, currentDesktop);
        QFETCH(bool, symbolic);
        QIcon::setThemeSearchPaths({m_themes.path()});
        QIcon::setThemeName(u"hicolor"_s);
        QCOMPARE(TrayIcon::desktopPrefersSymbolic(currentDesktop), symbolic);
        const QIcon icon = TrayIcon::symbolicVariant(currentDesktop);
        QCOMPARE(icon.isNull(), !symbolic);
        if (!symbolic)
            return;
        // Named, so a StatusNotifier host looks it up in its own theme and draws it in the
        // panel's ink; drawn, for a tray that takes pixels: one ink, nothing of the orb's colours.
        QCOMPARE(icon.name(), QString::fromLatin1(TrayIcon::symbolicIconName));
        const QImage picture = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> inks;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    inks.insert(picture.pixel(x, y));
            }
        }
        QCOMPARE(inks.size(), 1);
    }

    // A build that was never installed has no such icon in any theme: the orb stays.
    void withoutTheInstalledIconTheOrbStays()
    {
        QTemporaryDir empty;
        QIcon::setThemeSearchPaths({empty.path()});
        QIcon::setThemeName(u"hicolor"_s);
        QVERIFY(TrayIcon::symbolicVariant(u"GNOME"_s).isNull());
    }

private:
    QTemporaryDir m_themes;
    const QStringList m_savedPaths = QIcon::themeSearchPaths();
    const QString m_savedTheme = QIcon::themeName();
};

QTEST_MAIN(TestTrayIcon)
#include "tst_tray_icon.moc"
