// The companion window read as a screen reader reads it: on every page and in every sheet of the
// table, each shown control has a name and reports the enabled state it is drawn in, and every
// sheet closes with Escape. The sidebar and the right rail are walked with every row.
#include "SettingsWorld.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/AccessibilityWalk.h"
#include "support/BuildTree.h"
#include "support/SceneAtRest.h"

#include <QQuickView>
#include <QScopeGuard>
#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

namespace
{
// An object by its name anywhere under `root`: sheets and popups are QObject children of the pane
// that declares them, and panes sit in loaders, so the visual tree is walked and each item's own
// children are looked at.
QObject *findObject(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (QObject *own = root->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return own;
    for (QQuickItem *child : root->childItems()) {
        if (QObject *found = findObject(child, name))
            return found;
    }
    return nullptr;
}
}

// One window for the whole table: each row goes to its page and pane and opens its sheet, as a
// user would, and closes the sheet again.
class TestCompanionAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsWorld> world;
    std::unique_ptr<QQuickView> view;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        // A screen reader listens from the start.
        QAccessible::setActive(true);
        world = std::make_unique<SettingsWorld>();
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1180, 720);
        QVERIFY(CompanionWorld::load(*view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
    }
    void cleanupTestCase()
    {
        view.reset();
        world.reset();
    }

    void everyControlIsNamedAndTellsItsState_data()
    {
        QTest::addColumn<QString>("route");
        // The settings pane shown, for the settings route.
        QTest::addColumn<QString>("pane");
        // What is opened over the page: the object name of a sheet, a popup or an alert made
        // visible, or "object:property=value" for one a model opens; empty for the page itself.
        QTest::addColumn<QString>("open");
        // One row per page or sheet.
        QTest::newRow("settings activation") << u"settings"_s << u"activation"_s << QString();
        QTest::newRow("settings activation hotkey") << u"settings"_s << u"activation"_s << u"hotkeySheet"_s;
        QTest::newRow("settings voice") << u"settings"_s << u"voice"_s << QString();
        QTest::newRow("settings voice microphone") << u"settings"_s << u"voice"_s << u"microphoneSheet"_s;
        QTest::newRow("settings voice languages") << u"settings"_s << u"voice"_s << u"languagesSheet"_s;
        QTest::newRow("settings voice reset") << u"settings"_s << u"voice"_s << u"resetConfirm"_s;
        QTest::newRow("settings polish") << u"settings"_s << u"polish"_s << QString();
        QTest::newRow("settings after paste") << u"settings"_s << u"afterPaste"_s << QString();
        QTest::newRow("settings after paste clear") << u"settings"_s << u"afterPaste"_s << u"clearClipboardConfirm"_s;
        QTest::newRow("settings system") << u"settings"_s << u"system"_s << QString();
        QTest::newRow("settings system language") << u"settings"_s << u"system"_s << u"interfaceLanguageSheet"_s;
        QTest::newRow("settings account") << u"settings"_s << u"account"_s << QString();
        QTest::newRow("settings account sign out") << u"settings"_s << u"account"_s << u"signOutConfirm"_s;
        QTest::newRow("settings account delete") << u"settings"_s << u"account"_s << u"deleteConfirm"_s;
        QTest::newRow("apps") << u"apps"_s << QString() << QString();
        QTest::newRow("apps picker") << u"apps"_s << QString() << u"appPickerSheet"_s;
        // Voice Lab
        // Each mode is chosen through the tabs as a user does; the later rows keep the pane.
        QTest::newRow("voice lab keyboard") << u"settings"_s << u"voiceLab"_s << QString();
        QTest::newRow("voice lab advanced") << u"settings"_s << u"voiceLab"_s << u"advancedDisclosure:expanded=true"_s;
        QTest::newRow("voice lab wake word") << u"settings"_s << u"voiceLab"_s << u"modePicker:selection=wake_word"_s;
        QTest::newRow("voice lab always on") << u"settings"_s << u"voiceLab"_s << u"modePicker:selection=always_on"_s;
    }
    void everyControlIsNamedAndTellsItsState()
    {
        QFETCH(QString, route);
        QFETCH(QString, pane);
        QFETCH(QString, open);
        QQuickItem *root = view->rootObject();
        world->appState.setRoute(*AppRoutes::fromRaw(route));
        QTRY_VERIFY(CompanionWorld::findItem(root, u"page:"_s + route));
        if (!pane.isEmpty()) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = CompanionWorld::findItem(root, u"settingsRow:"_s + pane)));
            QMetaObject::invokeMethod(row, "clicked");
            QTRY_VERIFY(CompanionWorld::findItem(root, pane + u"Pane"_s));
        }
        QObject *sheet = nullptr;
        if (!open.isEmpty()) {
            const QString name = open.section(u':', 0, 0);
            QTRY_VERIFY2((sheet = findObject(root, name)), qPrintable(name));
            const QString assignment = open.section(u':', 1);
            const QString property = assignment.isEmpty() ? u"visible"_s : assignment.section(u'=', 0, 0);
            const QVariant value = assignment.isEmpty() ? QVariant(true) : QVariant(assignment.section(u'=', 1));
            QVERIFY(sheet->setProperty(qPrintable(property), value));
        }
        const auto closeSheet = qScopeGuard([sheet] {
            if (sheet && sheet->property("visible").isValid())
                sheet->setProperty("visible", false);
        });
        (void)SceneAtRest::wait(*view);
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(*view);
        QVERIFY2(report.controls > 3, qPrintable(QString::number(report.controls)));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
        // What was opened is drawn, and closes with Escape.
        if (sheet && open.section(u':', 1).isEmpty()) {
            QTRY_VERIFY(sheet->property("opened").toBool());
            QVERIFY2(sheet->property("height").toReal() > 40, "opened with no height");
            QTest::keyClick(view.get(), Qt::Key_Escape);
            QTRY_VERIFY2(!sheet->property("visible").toBool(), "Escape left it open");
        }
    }
};

QTEST_MAIN(TestCompanionAccessibility)
#include "tst_companion_accessibility.moc"
