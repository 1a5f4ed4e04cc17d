// The answer's language menu on screen (offscreen here): the design system's dark menu in a window
// of its own, the forced language checked and the heading not pickable; the keys walk past the
// heading, Up with nothing chosen starts from the last entry, Return picks, and Escape or a press
// outside the menu closes it without a pick.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/Actions/IslandLanguageMenu.h"
#include "DynamicIsland/Panel/IslandLanguagePopup.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "support/QuickItemSearch.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
using Pick = IslandLanguageMenu::Pick;

QQuickWindow *shownMenu()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Popup)
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// Runs the menu over `entries` and hands its window to `drive` once it shows.
std::optional<Pick> present(const QList<IslandLanguageMenu::Entry> &entries,
                            const std::function<void(QQuickWindow &)> &drive)
{
    QTimer::singleShot(0, qApp, [drive] {
        QQuickWindow *menu = nullptr;
        if (!QTest::qWaitFor([&menu] { return (menu = shownMenu()); }, 5000) || !QTest::qWaitForWindowExposed(menu)) {
            qWarning("the language menu did not show");
            return;
        }
        drive(*menu);
        // A menu the drive left open would hold the test for good.
        QTimer::singleShot(3000, qApp, [] {
            if (QQuickWindow *left = shownMenu()) {
                qWarning("the language menu stayed open");
                left->close();
            }
        });
    });
    return IslandLanguagePopup::present(entries);
}

QStringList rows(QQuickWindow &window)
{
    QStringList found;
    for (int i = 0; i < 16; ++i) {
        QQuickItem *row = findQuickItem(window.contentItem(), u"languageEntry:%1"_s.arg(i));
        if (!row)
            continue;
        found << row->property("text").toString() + (row->isEnabled() ? QString() : u" (off)"_s)
                + (row->property("checked").toBool() ? u" ✓"_s : QString());
    }
    return found;
}
}

class TestIslandLanguagePopup : public QObject
{
    Q_OBJECT

    QList<IslandLanguageMenu::Entry> m_entries;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        m_entries = IslandLanguageMenu::entries({u"en"_s, u"de"_s}, u"de"_s);
    }

    void showsTheDarkMenuWithTheForcedLanguageChecked()
    {
        QStringList shown;
        QColor background;
        QSize size;
        const auto pick = present(m_entries, [&](QQuickWindow &window) {
            shown = rows(window);
            // The window is the menu's: as large as the menu, not a speck.
            Q_UNUSED(QTest::qWaitFor([&window] { return window.height() > 100; }, 2000));
            size = window.size();
            if (QQuickItem *menuBackground = findQuickItem(window.contentItem(), u"menuBackground"_s))
                background = menuBackground->property("color").value<QColor>();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QCOMPARE(pick, std::nullopt);
        QVERIFY2(size.width() > 100 && size.height() > 100,
                 qPrintable(u"%1x%2"_s.arg(size.width()).arg(size.height())));
        QCOMPARE(shown,
                 (QStringList{u"Polish in language (off)"_s, u"English"_s, u"German ✓"_s, u"Auto-detect (reset)"_s}));
        QVERIFY2(background.isValid() && background.lightness() < 40, qPrintable(background.name()));
    }

    void keysPickAnEntry_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<std::optional<Pick>>("pick");
        QTest::newRow("past the heading to the first language")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << std::optional<Pick>(Pick(u"en"_s));
        QTest::newRow("the second language")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << std::optional<Pick>(Pick(u"de"_s));
        QTest::newRow("up from nothing: automatic")
            << QList<int>{Qt::Key_Up, Qt::Key_Return} << std::optional<Pick>(Pick());
        QTest::newRow("return with nothing chosen")
            << QList<int>{Qt::Key_Return, Qt::Key_Escape} << std::optional<Pick>();
    }
    void keysPickAnEntry()
    {
        QFETCH(QList<int>, keys);
        QFETCH(std::optional<Pick>, pick);
        const auto picked = present(m_entries, [&keys](QQuickWindow &window) {
            for (int key : keys)
                QTest::keyClick(&window, Qt::Key(key));
        });
        QCOMPARE(picked, pick);
    }

    void aPressOutsideClosesWithoutAPick()
    {
        const auto pick = present(m_entries, [](QQuickWindow &window) {
            QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(window.width() + 40, window.height() + 40));
        });
        QCOMPARE(pick, std::nullopt);
        QTRY_VERIFY(!shownMenu());
    }

    void aClickOnALanguagePicksIt()
    {
        const auto pick = present(m_entries, [](QQuickWindow &window) {
            QQuickItem *english = findQuickItem(window.contentItem(), u"languageEntry:2"_s);
            QVERIFY(english);
            // Laid out below the heading once the menu has been polished.
            QVERIFY(QTest::qWaitFor([english] { return english->mapToScene(QPointF()).y() > 20; }, 3000));
            const QPoint centre = english->mapToScene(QPointF(english->width() / 2, english->height() / 2)).toPoint();
            QTest::mouseMove(&window, centre);
            QTest::mousePress(&window, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, centre, 30);
        });
        QCOMPARE(pick, std::optional<Pick>(Pick(u"en"_s)));
    }
};

QTEST_MAIN(TestIslandLanguagePopup)
#include "tst_island_language_popup.moc"
