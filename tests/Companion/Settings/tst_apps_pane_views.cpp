// The Apps destination from the real modules in a window: an application installed in the
// world's data folders is found in the picker with its name and icon, picked, edited and removed.
// Offscreen with the software scene graph, and under X11.
#include "AppsWorld.h"
#include "SettingsWindow.h"

#include "DesignSystem/NolvarFonts.h"
#include "TextDelivery/DeliverySettings.h"

#include <QtQml/qqmlextensionplugin.h>

// Drives the Apps page through clicks and key presses in a window, then checks both the items on
// screen and the stores behind them. Each test fills an AppsWorld before it loads a
// SettingsWindow, so the page opens on prepared data, and the window, declared later, is destroyed
// first. Results that may take a few turns of the event loop are awaited with the QTRY macros; the
// plain checks after them rely on that wait.
Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SettingsPlugin)

using namespace Qt::StringLiterals;

class TestAppsPaneViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void anInstalledAppIsPickedEditedAndRemoved()
    {
        AppsWorld world;
        // Only this application gets an icon of one flat colour, so a single pixel is enough to
        // prove that the icon was drawn.
        world.install(u"org.example.Red"_s, u"Red Notes"_s, world.iconFile(u"red"_s, Qt::red));
        world.install(u"org.gnome.Calculator"_s, u"Calculator"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"appsPane"_s));
        QVERIFY(window.shows(u"appsEmptyState"_s));
        QVERIFY(!window.shows(u"appListDivider"_s));
        QVERIFY(world.traceMessages().filter(u"AppsPane"_s).size() >= 1);

        window.click(u"addApp"_s);
        QTRY_VERIFY(window.shows(u"pickerApp:org.example.Red"_s));
        QQuickItem *row = window.find(u"pickerApp:org.example.Red"_s);
        auto *icon = row->findChild<QQuickItem *>(u"pickerIcon"_s);
        QTRY_COMPARE(icon->property("status").toInt(), 1);
        // The icon's centre is mapped to the scene because the picture grabbed is of the whole
        // window, not of the icon.
        const QPointF centre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
        QTRY_COMPARE(window.view.grabWindow().pixelColor(centre.toPoint()), QColor(Qt::red));
        window.grab(u"apps-picker"_s);

        // The search field has the focus when the sheet opens.
        for (const char key : {'C', 'A', 'L', 'C'})
            QTest::keyClick(&window.view, key);
        // The search has taken effect once the row that does not match is gone; only then is the
        // remaining row clicked.
        QTRY_VERIFY(!window.find(u"pickerApp:org.example.Red"_s));
        window.click(u"pickerApp:org.gnome.Calculator"_s);
        QTRY_VERIFY(!window.shows(u"appPickerSheet"_s));
        QVERIFY(world.perApp.isConfigured(u"org.gnome.Calculator"_s));
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Calculator"_s);
        QCOMPARE(window.find(u"appRow:org.gnome.Calculator"_s)->property("displayName").toString(), u"Calculator"_s);
        QVERIFY(window.find(u"appRow:org.gnome.Calculator"_s)->property("active").toBool());
        QVERIFY(window.shows(u"appListDivider"_s));

        window.click(u"postAction:none"_s);
        QTRY_VERIFY(window.find(u"postAction:none"_s)->property("isOn").toBool());
        // Choosing no action is a choice too: it is recorded as configured for this application,
        // and the row for the inherited action loses its trailing mark.
        QVERIFY(world.settings.boolean(
            DeliverySettings::perApplicationKey(DeliverySettings::postActionConfiguredPrefix, u"org.gnome.Calculator"_s)));
        QCOMPARE(window.find(u"postActionInherited"_s)->property("trailing").toString(), QString());
        window.click(u"pause:0:5000"_s);
        // The chip's name ends in the 5000 milliseconds that must arrive as this application's own
        // override.
        QTRY_COMPARE(world.perApp.settings(u"org.gnome.Calculator"_s).silenceHysteresisMsOverride, 5000);
        window.click(u"styleCustomPrompt"_s);
        QTRY_VERIFY(window.shows(u"customPromptEditor"_s));
        window.grab(u"apps-editor"_s);

        window.click(u"editorRemoveApp"_s);
        QTRY_VERIFY(window.shows(u"appsEmptyState"_s));
        QVERIFY(!world.perApp.isConfigured(u"org.gnome.Calculator"_s));
        QVERIFY(!window.find(u"appEditor"_s));
    }

    void theListShowsNamesAndSelectsTheSmallestID()
    {
        AppsWorld world;
        // Names and IDs sort in opposite directions here: com.a is Zulu and com.b is Alpha. An
        // editor that opens on Zulu proves that the ID decides, since ordering by name would open
        // Alpha.
        world.perApp.save(PerAppSettings::defaults(u"com.b"_s, u"Alpha"_s));
        world.perApp.save(PerAppSettings::defaults(u"com.a"_s, u"Zulu"_s));
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Zulu"_s);
        QVERIFY(window.find(u"appRow:com.a"_s)->property("active").toBool());
        window.grab(u"apps-list"_s);
        window.click(u"appRow:com.b"_s);
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Alpha"_s);
        QVERIFY(!window.find(u"appRow:com.a"_s)->property("active").toBool());
    }
};

QTEST_MAIN(TestAppsPaneViews)
#include "tst_apps_pane_views.moc"
