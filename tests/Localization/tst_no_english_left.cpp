// In each of the thirteen languages, with the catalogues the application compiles in (or those of
// the folder NOLVAR_CATALOGUE_DIR names, compiled here), the tray menu, every companion page and
// the island at rest show no English text the language's catalogue words otherwise.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWorld.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "../App/Menu/MenuRig.h"
#include "Localization/EnglishLeft.h"
#include "support/SceneAtRest.h"
#include "support/ShownTexts.h"
#include "support/TranslationCatalogue.h"

#include <QMenu>
#include <QProcess>

#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
// The catalogues read: the committed ones, or those of the folder NOLVAR_CATALOGUE_DIR names.
QString catalogueFolder()
{
    return qEnvironmentVariable("NOLVAR_CATALOGUE_DIR", BuildTree::path(NOLVAR_CATALOGUE_FOLDER));
}

// "zh-Hans" is compiled as nolvar_zh_Hans.
QString fileId(const InterfaceLanguage &language)
{
    return language.localizationCode().replace(u'-', u'_');
}
}

class TestNoEnglishLeft : public QObject
{
    Q_OBJECT

    QTemporaryDir m_compiled;
    // Where the controller loads the compiled catalogues from.
    QString m_translations = u":/i18n"_s;

private Q_SLOTS:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("NOLVAR_CATALOGUE_DIR"))
            return;
        QVERIFY(m_compiled.isValid());
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
            const QString name = u"nolvar_"_s + fileId(language);
            const QString source = QDir(catalogueFolder()).filePath(name + u".ts"_s);
            if (!QFile::exists(source))
                continue;
            QProcess lrelease;
            lrelease.start(u"/usr/lib/qt6/bin/lrelease"_s,
                           {u"-silent"_s, source, u"-qm"_s, m_compiled.filePath(name + u".qm"_s)});
            QVERIFY(lrelease.waitForFinished(60'000) && lrelease.exitCode() == 0);
        }
        m_translations = m_compiled.path();
    }

    void noEnglishTextIsShown_data()
    {
        QTest::addColumn<QString>("language");
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
            if (language.rawValue() != u"en"_s)
                QTest::newRow(qPrintable(language.rawValue())) << language.rawValue();
        }
    }
    void noEnglishTextIsShown()
    {
        QFETCH(QString, language);
        const InterfaceLanguage chosen = *InterfaceLanguage::fromRawValue(language);
        const TranslationCatalogue::Catalogue catalogue = TranslationCatalogue::read(
            QDir(catalogueFolder()).filePath(u"nolvar_"_s + fileId(chosen) + u".ts"_s));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        const TranslationCatalogue::EnglishTexts english(catalogue);

        CompanionWorld world;
        MenuRig tray(m_translations);
        // One controller for the whole interface, as in the application.
        ServiceSlot<LocalizationController>::set(&tray.localization);
        tray.localization.selectLanguage(language);
        CompanionWindow companion(tray.localization);
        companion.open();
        QQuickWindow *window = companion.window();
        QVERIFY(window);

        IslandWorld island;
        island.build();
        IslandViewModel islandModel(*island.store);
        IslandPanel islandPanel(islandModel, island.clock, false);
        QVERIFY2(islandPanel.isReady(), qPrintable(islandPanel.errors()));
        islandPanel.show();

        QStringList left;
        const auto read = [&](const QString &where, const QStringList &shown) {
            for (const QString &text : englishLeft(english, shown))
                left << where + u": "_s + text;
        };
        read(u"tray menu"_s, ShownTexts::of(*tray.menu.menu()));
        for (const AppRoute route : AppRoutes::all()) {
            const QString raw = AppRoutes::rawValue(route);
            world.appState.setRoute(route);
            QTRY_VERIFY(CompanionWorld::findItem(window->contentItem(), u"page:"_s + raw));
            // Pages ease in and fill their lists after the first frame.
            (void)SceneAtRest::wait(*window, 300);
            read(raw, ShownTexts::of(*window));
        }
        read(u"island"_s, ShownTexts::of(*islandPanel.window()));

        left.removeDuplicates();
        QVERIFY2(left.isEmpty(),
                 qPrintable(u"%1 English texts shown:\n"_s.arg(left.size()) + left.mid(0, 40).join(u'\n')));
    }
};

QTEST_MAIN(TestNoEnglishLeft)
#include "tst_no_english_left.moc"
