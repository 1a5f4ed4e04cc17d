// The Smart Typing pane and its application picker without a window: every value comes from the
// autocomplete settings as stored in the world's real settings file, every change goes through the
// settings service, and the picker lists desktop entries written to the world's data folders.
#include "../AppsWorld.h"

#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Companion/Settings/Panes/AutocompleteAppPickerModel.h"
#include "Companion/Settings/Panes/AutocompletePaneModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{
// Gives the first row whose id matches, as a copied map. An unknown id gives an empty map, from
// which every value reads as false or an empty string, so a check for "not locked" alone would
// also pass for a row that is absent.
QVariantMap rowOf(const AutocompletePaneModel &pane, const QString &applicationID)
{
    for (const QVariant &row : pane.rows()) {
        if (row.toMap().value(u"applicationID"_s) == applicationID)
            return row.toMap();
    }
    return {};
}

// Keeps the order and any duplicates of the rows, so comparing the result with a list checks
// sorting and row count in one step.
QStringList idsOf(const AutocompletePaneModel &pane)
{
    QStringList ids;
    for (const QVariant &row : pane.rows())
        ids << row.toMap().value(u"applicationID"_s).toString();
    return ids;
}

// Strips the menu entries down to what a choice stores. The values stay QVariants, so delays and
// counts compare as numbers and overrides as strings.
QVariantList values(const QVariantList &options)
{
    QVariantList list;
    for (const QVariant &option : options)
        list << option.toMap().value(u"value"_s);
    return list;
}
}

// Each test drives the pane's setters, or the service behind them, and then looks from up to three
// sides: the pane's own getters, the service's settings in memory, and reloaded(), which shows
// whether the change was also stored.
class TestSmartTypingPane : public QObject
{
    Q_OBJECT

    // The settings as a later launch reads them back from the file.
    [[nodiscard]] AutocompleteSettings reloaded() const
    {
        // A second service over the same settings reads the stored values afresh instead of asking
        // m_service. It has its own log, so reading back adds nothing to m_log.
        RecordingEventLog log;
        return AutocompleteSettingsService(m_world->settings, log).settings();
    }

    // Each member is built from the ones above it. Members are destroyed from the last to the
    // first, so this order also keeps the world alive until the service and the pane are gone.
    std::unique_ptr<AppsWorld> m_world;
    RecordingEventLog m_log;
    std::unique_ptr<AutocompleteSettingsService> m_service;
    std::unique_ptr<AutocompletePaneModel> m_pane;

private Q_SLOTS:
    void init()
    {
        // Qt Test calls this before every test function and again before every data row, so a
        // choice stored by one row can't be seen by the next.
        m_world = std::make_unique<AppsWorld>();
        m_service = std::make_unique<AutocompleteSettingsService>(m_world->settings, m_log);
        m_pane = std::make_unique<AutocompletePaneModel>(m_service.get());
    }
    void cleanup()
    {
        // Reverse of init(): the pane was given a raw pointer to the service, and the service
        // works on the world's settings, so the world has to go last. m_log is not rebuilt, so a
        // test that counts its entries has to allow for earlier ones.
        m_pane.reset();
        m_service.reset();
        m_world.reset();
    }

    void theMasterSwitchIsStoredAndFollowedFromAnyWriter()
    {
        QCOMPARE(m_pane->globalEnabled(), false);
        QCOMPARE(m_pane->masterSubtitle(),
                 u"Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI."_s);
        // The spy starts after the defaults are read, so its counts cover only the two writes
        // below.
        QSignalSpy changed(m_pane.get(), &AutocompletePaneModel::changed);

        m_pane->setGlobalEnabled(true);
        // Exactly one signal: a pane that announced its own write and then again the service's
        // change would count two here.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_pane->globalEnabled(), true);
        QCOMPARE(m_pane->masterSubtitle(), u"Suggestions appear as you type."_s);
        QCOMPARE(reloaded().globalEnabled, true);

        // Another writer (the menu, a reset elsewhere) turns it off: the pane follows.
        m_service->setGlobalEnabled(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_pane->globalEnabled(), false);
    }

    void theLockedDesktopApplicationsCloseTheList()
    {
        // With nothing configured the list is not empty: the five locked applications are there
        // without any stored choice.
        QCOMPARE(idsOf(*m_pane), (QStringList{u"1password"_s, u"com.bitwarden.desktop"_s, u"org.gnome.Terminal"_s,
                                               u"org.kde.konsole"_s, u"code"_s}));
        const QVariantMap terminal = rowOf(*m_pane, u"org.gnome.Terminal"_s);
        QCOMPARE(terminal.value(u"locked"_s).toBool(), true);
        QCOMPARE(terminal.value(u"glyph"_s).toString(), u"lock.fill"_s);
        QCOMPARE(terminal.value(u"override"_s).toString(), u"system_locked"_s);
        QCOMPARE(terminal.value(u"subtitle"_s).toString(), u"Terminal · permanently locked"_s);
        QCOMPARE(rowOf(*m_pane, u"1password"_s).value(u"subtitle"_s).toString(),
                 u"Password manager · permanently locked"_s);
        QCOMPARE(rowOf(*m_pane, u"code"_s).value(u"subtitle"_s).toString(), u"Code editor · permanently locked"_s);

        // Added in the opposite of the expected order. By id "org…" comes before "slack", while by
        // display name Slack would come before Text Editor, so the list below tells sorting by id
        // from both other orders.
        m_pane->setOverride(u"slack"_s, u"Slack"_s, u"always_off"_s);
        m_pane->setOverride(u"org.gnome.TextEditor"_s, u"Text Editor"_s, u"always_on"_s);
        // Configured ones first, capitals before small letters; the locked ones stay last.
        QCOMPARE(idsOf(*m_pane), (QStringList{u"org.gnome.TextEditor"_s, u"slack"_s, u"1password"_s,
                                               u"com.bitwarden.desktop"_s, u"org.gnome.Terminal"_s,
                                               u"org.kde.konsole"_s, u"code"_s}));
        const QVariantMap slack = rowOf(*m_pane, u"slack"_s);
        // An absent row would read as unlocked too; the subtitle and name checked next prove that
        // the row exists. A configured row shows its id as subtitle, where a locked one shows its
        // category.
        QCOMPARE(slack.value(u"locked"_s).toBool(), false);
        QCOMPARE(slack.value(u"subtitle"_s).toString(), u"slack"_s);
        QCOMPARE(slack.value(u"displayName"_s).toString(), u"Slack"_s);
    }

    // The first three rows give a locked application a choice that is valid elsewhere. The last
    // two give a free application a value that can't be chosen: system_locked is what locked rows
    // report, and "sometimes" is no choice at all.
    void aLockedApplicationRefusesEveryChoice_data()
    {
        QTest::addColumn<QString>("applicationID");
        QTest::addColumn<QString>("raw");
        QTest::newRow("terminal on") << u"org.gnome.Terminal"_s << u"always_on"_s;
        QTest::newRow("password manager off") << u"1password"_s << u"always_off"_s;
        QTest::newRow("code editor use global") << u"code"_s << u"use_global"_s;
        QTest::newRow("a locked choice for a free app") << u"slack"_s << u"system_locked"_s;
        QTest::newRow("an unknown choice") << u"slack"_s << u"sometimes"_s;
    }
    void aLockedApplicationRefusesEveryChoice()
    {
        QFETCH(QString, applicationID);
        QFETCH(QString, raw);
        // The whole list is kept, so a changed glyph, label or order fails as well as an added
        // row.
        const QVariantList before = m_pane->rows();

        m_pane->setOverride(applicationID, u"Some app"_s, raw);

        QCOMPARE(m_pane->rows(), before);
        // The display name comes in with the same call as the choice, so a refusal has to happen
        // before either is stored.
        QVERIFY(m_service->settings().perAppDisplayNames.isEmpty());
        QVERIFY(reloaded().perAppOverrides.isEmpty());
    }

    // The "use global" row matters most: the choice adds nothing to the master switch, yet it is
    // stored and the row stays until removeApp() is called.
    void aRowsChoiceIsStoredAndOnlyTheTrashDropsTheRow_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("label");
        QTest::newRow("on") << u"always_on"_s << u"checkmark.circle.fill"_s << u"On"_s;
        QTest::newRow("off") << u"always_off"_s << u"xmark.circle"_s << u"Off"_s;
        QTest::newRow("use global") << u"use_global"_s << u"circle.dashed"_s << u"Use global"_s;
    }
    void aRowsChoiceIsStoredAndOnlyTheTrashDropsTheRow()
    {
        QFETCH(QString, raw);
        QFETCH(QString, glyph);
        QFETCH(QString, label);
        // Starts from a different choice, so the next call is a real change: always_off begins as
        // always_on, the other two begin as always_off.
        m_pane->setOverride(u"slack"_s, u"Slack"_s, raw == u"always_off"_s ? u"always_on"_s : u"always_off"_s);

        m_pane->setOverride(u"slack"_s, u"Slack"_s, raw);

        const QVariantMap slack = rowOf(*m_pane, u"slack"_s);
        QCOMPARE(slack.value(u"override"_s).toString(), raw);
        QCOMPARE(slack.value(u"glyph"_s).toString(), glyph);
        QCOMPARE(slack.value(u"label"_s).toString(), label);
        // For use_global the effective override is that same choice, not the on or off that the
        // master switch would give.
        QCOMPARE(m_service->effectiveOverride(u"slack"_s), AutocompletePerAppOverrides::fromRaw(raw).value());
        QCOMPARE(reloaded().perAppDisplayNames.value(u"slack"_s), u"Slack"_s);

        m_pane->removeApp(u"slack"_s);
        QVERIFY(!idsOf(*m_pane).contains(u"slack"_s));
        // The name and the choice sit in separate maps under the same id, so each is checked for a
        // leftover.
        QVERIFY(!reloaded().perAppDisplayNames.contains(u"slack"_s));
        QVERIFY(!reloaded().perAppOverrides.contains(u"slack"_s));
    }

    void theMenusOfferTheirEntriesInOrder()
    {
        QCOMPARE(values(AutocompletePaneModel::overrideOptions()),
                 (QVariantList{u"use_global"_s, u"always_on"_s, u"always_off"_s}));
        QCOMPARE(values(AutocompletePaneModel::alternativesOptions()), (QVariantList{1, 2, 3, 4}));
        QCOMPARE(values(AutocompletePaneModel::delayOptions()), (QVariantList{100, 200, 300, 500}));
        // The second entry is also the default delay, 200 ms, that the next test reads from a new
        // pane.
        QCOMPARE(AutocompletePaneModel::delayOptions().at(1).toMap().value(u"label"_s).toString(),
                 u"Balanced (200ms)"_s);
    }

    void theTunablesAreStoredAndAnOddDelayIsLeftAlone()
    {
        // The defaults come first, to show that the 4 and 500 written below differ from them and
        // can't be read back by chance.
        QCOMPARE(m_pane->alternativesCount(), 3);
        QCOMPARE(m_pane->debounceMs(), 200);
        m_pane->setAlternativesCount(4);
        m_pane->setDebounceMs(500);
        m_pane->setVerboseLogging(true);
        QCOMPARE(m_pane->alternativesCount(), 4);
        QCOMPARE(m_pane->debounceMs(), 500);
        QCOMPARE(m_pane->verboseLogging(), true);
        const AutocompleteSettings stored = reloaded();
        QCOMPARE(stored.alternativesCount, 4);
        QCOMPARE(stored.debounceMs, 500);
        QCOMPARE(stored.verboseLogging, true);

        // A delay the service accepts but no menu entry names shows as stored.
        m_service->setDebounceMs(250);
        QCOMPARE(m_pane->debounceMs(), 250);
        // The menu has no entry to mark for 250, and the pane must not round it to 200 or 300.
        QVERIFY(!values(AutocompletePaneModel::delayOptions()).contains(QVariant(m_pane->debounceMs())));
    }

    void resetClearsEveryChoiceAndTunable()
    {
        // Every value set here differs from its default, so anything the reset missed would show
        // in the comparison below.
        m_pane->setGlobalEnabled(true);
        m_pane->setOverride(u"slack"_s, u"Slack"_s, u"always_off"_s);
        m_pane->setAlternativesCount(1);
        m_pane->setDebounceMs(100);
        m_pane->setVerboseLogging(true);

        m_pane->resetAll();

        QCOMPARE(reloaded(), AutocompleteSettings());
        QCOMPARE(m_pane->globalEnabled(), false);
        // The five locked applications remain, as they are not stored choices.
        QCOMPARE(idsOf(*m_pane).size(), 5);
        QCOMPARE(m_pane->alternativesCount(), 3);
        QCOMPARE(m_pane->debounceMs(), 200);
        QCOMPARE(m_pane->verboseLogging(), false);
    }

    void thePickerTurnsAnApplicationOnAndLeavesLockedOnesAlone()
    {
        m_world->install(u"slack"_s, u"Slack"_s);
        m_world->install(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
        m_world->install(u"org.gnome.Terminal"_s, u"Terminal"_s);
        // The picker is a local, so it is gone before cleanup() releases the scanner and the
        // service it points to.
        AutocompleteAppPickerModel picker(&m_world->scanner, m_service.get());
        // Checks the model's rows and signals on every change, through the refresh and both
        // queries, and reports a violation as a test failure.
        QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy picked(&picker, &AppPickerModel::picked);
        picker.refresh();
        // Waits while events are processed, since the list need not be complete when refresh()
        // returns.
        QTRY_COMPARE(picker.count(), 3);
        QStringList locked;
        for (int row = 0; row < picker.count(); ++row) {
            const QString applicationID = picker.index(row, 0).data(AppPickerModel::ApplicationIDRole).toString();
            if (picker.isLocked(applicationID))
                locked << applicationID;
        }
        QCOMPARE(locked, QStringList{u"org.gnome.Terminal"_s});

        // An application already listed with "Off" is turned on.
        m_pane->setOverride(u"slack"_s, u"Old name"_s, u"always_off"_s);
        // The query ignores case, and pick() counts rows in the filtered list, so Slack is row 0.
        picker.setQuery(u"SLA"_s);
        QCOMPARE(picker.pick(0), u"slack"_s);
        QCOMPARE(m_service->effectiveOverride(u"slack"_s), AutocompletePerAppOverride::alwaysOn);
        // Picking also replaces the stored "Old name" with the name from the desktop entry.
        QCOMPARE(reloaded().perAppDisplayNames.value(u"slack"_s), u"Slack"_s);

        // A locked application is reported picked, so the sheet closes, and nothing is stored.
        const AutocompleteSettings before = m_service->settings();
        picker.setQuery(u"terminal"_s);
        QCOMPARE(picker.pick(0), u"org.gnome.Terminal"_s);
        QCOMPARE(m_service->settings(), before);
        QCOMPARE(picked.count(), 2);
        // The query leaves one row, so row 1 is out of range: the result is empty and no signal is
        // sent.
        QCOMPARE(picker.pick(1), QString());
        QCOMPARE(picked.count(), 2);
    }
};

// Supplies main() with an application object. The moc include has to follow the class, because
// Q_OBJECT is used in a source file.
QTEST_MAIN(TestSmartTypingPane)
#include "tst_smart_typing_pane.moc"
