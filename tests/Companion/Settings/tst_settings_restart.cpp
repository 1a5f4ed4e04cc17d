// What each settings pane changes is what the next launch shows: the change is made through the
// pane, the settings file is written out and copied as it lies on disk (a store of this process
// on the same file would share its cache), and a new pane over a new store on the copy shows it.
#include "SettingsWorld.h"
#include "ChoiceRows.h"

#include "Companion/Settings/AfterPastePaneModel.h"
#include "Companion/Settings/InterfaceLanguageModel.h"
#include "Companion/Settings/InterfacePaneModel.h"
#include "Companion/Settings/PrivacyPaneModel.h"
#include "TextDelivery/DeliverySettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The world's settings as the next launch reads them: the file as written out, in a store of its own.
std::unique_ptr<SettingsStore> relaunched(CompanionWorld &world)
{
    world.settings.sync();
    const QString copy = world.dir.filePath(u"relaunch/settings.conf"_s);
    QDir().mkpath(QFileInfo(copy).path());
    if (!QFile::copy(world.dir.filePath(u"settings.conf"_s), copy))
        return nullptr;
    return std::make_unique<SettingsStore>(copy);
}
}

class TestSettingsRestart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void afterPasteChoicesStay()
    {
        SettingsWorld world;
        {
            AfterPastePaneModel pane(&world.settings, nullptr);
            pane.chooseAction(u"shiftEnter"_s);
            pane.setDelay(1250);
            pane.activate(u"preserve"_s);
        }
        const auto settings = relaunched(world);
        QVERIFY(settings);
        AfterPastePaneModel pane(settings.get(), nullptr);
        QCOMPARE(selectedOf(pane.actionRows(), u"raw"_s), u"shiftEnter"_s);
        QCOMPARE(pane.delayLabel(), u"1250 ms"_s);
        QCOMPARE(settings->get(DeliverySettings::preserveSystemClipboard), false);
    }

    void interfaceBackdropStays()
    {
        SettingsWorld world;
        InterfacePaneModel(&world.settings, nullptr).toggleBackdrop();
        const auto settings = relaunched(world);
        QVERIFY(settings);
        QVERIFY(InterfacePaneModel(settings.get(), nullptr).backdropOn());
    }

    void interfaceLanguageStays()
    {
        SettingsWorld world;
        QVERIFY(InterfaceLanguageModel(&world.localization).choose(u"de"_s));
        const auto settings = relaunched(world);
        QVERIFY(settings);
        LocalizationController localization(*settings, {u"en-US"_s}, u":/i18n"_s);
        QCOMPARE(InterfaceLanguageModel(&localization).trailing(), u"Deutsch"_s);
    }

    void privacyUploadSwitchStays()
    {
        SettingsWorld world;
        PrivacyPaneModel pane(&world.settings, nullptr);
        const bool before = pane.uploadEnabled();
        pane.toggleUpload();
        const auto settings = relaunched(world);
        QVERIFY(settings);
        QCOMPARE(PrivacyPaneModel(settings.get(), nullptr).uploadEnabled(), !before);
    }
};

QTEST_MAIN(TestSettingsRestart)
#include "tst_settings_restart.moc"
