// The Smart Typing pane from the real modules in a window: the master switch brings the per-app
// and advanced groups with the locked rows, a row's menu changes an application, and the reset
// asks before it clears everything. (The picker sheet is the Apps pane's, shown in its own test.)
#include "../SettingsWindow.h"
#include "../SettingsWorld.h"

#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "DesignSystem/NolvarFonts.h"

#include <QScopeGuard>
#include <QScopeGuard>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;

namespace
{
// The first shown item of that name: closed menus and sheets keep items of the same names.
QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *inside(QQuickItem *row, const QString &name)
{
    return row ? row->findChild<QQuickItem *>(name) : nullptr;
}
}

class TestSmartTypingViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void thePaneSwitchesChangesAndResets()
    {
        SettingsWorld world;
        RecordingEventLog log;
        AutocompleteSettingsService service(world.settings, log);
        service.setOverride(u"slack"_s, u"Slack"_s, AutocompletePerAppOverride::alwaysOn);
        ServiceSlot<AutocompleteSettingsService>::set(&service);
        const auto unset = qScopeGuard([] { ServiceSlot<AutocompleteSettingsService>::set(nullptr); });
        SettingsWindow window;
        QVERIFY(window.load());

        QVERIFY(window.shows(u"masterGroup"_s) && window.shows(u"privacyGroup"_s));
        QVERIFY(!window.shows(u"perAppGroup"_s) && !window.shows(u"advancedGroup"_s));
        QVERIFY(window.text(u"masterSubtitle"_s).startsWith(u"Nolvar works as a regular dictation app."_s));

        window.click(u"masterSwitch"_s);
        QTRY_VERIFY(window.shows(u"perAppGroup"_s) && window.shows(u"advancedGroup"_s));
        QCOMPARE(service.settings().globalEnabled, true);
        QCOMPARE(window.text(u"masterSubtitle"_s), u"Suggestions appear as you type."_s);
        QQuickItem *terminalRow = window.find(u"autocompleteApp:org.gnome.Terminal"_s);
        QVERIFY(terminalRow);
        QVERIFY(inside(terminalRow, u"lockedBadge"_s)->isVisible());
        QVERIFY(!inside(terminalRow, u"overrideMenu"_s)->isVisible());
        QVERIFY(!inside(terminalRow, u"removeFromList"_s)->isVisible());
        QCOMPARE(inside(terminalRow, u"appSubtitle"_s)->property("text").toString(), u"Terminal · permanently locked"_s);

        // A configured row keeps its menu and trash button; its menu turns Slack off.
        QQuickItem *slackRow = window.find(u"autocompleteApp:slack"_s);
        window.clickAt(inside(slackRow, u"overrideMenu"_s));
        QTRY_VERIFY(shownItem(window.view.contentItem(), u"option:always_off"_s));
        window.clickAt(shownItem(window.view.contentItem(), u"option:always_off"_s));
        QTRY_COMPARE(service.effectiveOverride(u"slack"_s), AutocompletePerAppOverride::alwaysOff);
        QTRY_COMPARE(inside(window.find(u"autocompleteApp:slack"_s), u"overrideMenu"_s)->property("text").toString(),
                     u"Off"_s);
        window.grab(u"smart-typing"_s);

        // The reset asks first; "Cancel" keeps everything, "Reset" clears it.
        window.click(u"resetAutocomplete"_s);
        QTRY_VERIFY(window.shows(u"resetCancel"_s));
        window.click(u"resetCancel"_s);
        QTRY_VERIFY(!window.shows(u"resetCancel"_s));
        QCOMPARE(service.settings().globalEnabled, true);
        window.click(u"resetAutocomplete"_s);
        QTRY_VERIFY(window.shows(u"resetConfirmButton"_s));
        window.click(u"resetConfirmButton"_s);
        QTRY_VERIFY(!window.shows(u"perAppGroup"_s));
        QCOMPARE(service.settings(), AutocompleteSettings());
    }
};

QTEST_MAIN(TestSmartTypingViews)
#include "tst_smart_typing_views.moc"
