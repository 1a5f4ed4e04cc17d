// The listening mode of one application: the stored global mode and its older spelling, the
// application's override, and the onboarding context with its owner and its mode picks.
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "support/RecordingEventLog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString editorApp = u"org.gnome.TextEditor"_s;
const QString chatApp = u"slack"_s;
}

// Most slots build a fresh World in their body, and the body runs once per data row, so no stored
// mode, override or onboarding context carries over from one row to the next. Optional modes are
// compared as raw strings, with an empty string standing for no mode.
class TestListenModeResolver : public QObject
{
    Q_OBJECT

    struct World {
        // The order of these members matters: the store takes its path from the directory, the
        // per-application service refers to the store and the log, and the resolver refers to the
        // store and the service. Members are destroyed in reverse, so the directory is removed
        // only after the objects that use it are gone.
        QTemporaryDir dir;
        SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
        RecordingEventLog log;
        PerAppSettingsService perApp{settings, log};
        AlwaysListenModeResolver resolver{settings, perApp};

        // Starts from the default record so that only the override differs. An empty mode still
        // saves a record, which is a different case from having no record at all.
        void setOverride(const QString &applicationID, const QString &mode)
        {
            PerAppSettings record = PerAppSettings::defaults(applicationID, applicationID);
            record.alwaysListenModeOverride = mode;
            perApp.save(record);
        }
    };

private Q_SLOTS:
    void storedModeReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lenient");
        QTest::newRow("a raw value") << u"wake_word"_s << u"wake_word"_s;
        QTest::newRow("the older continuous") << u"continuous"_s << u"always_on"_s;
        // Matching is by exact letter case, so this gives no mode rather than wake_word.
        QTest::newRow("other letter case") << u"Wake_Word"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("unknown word") << u"loud"_s << QString();
    }
    void storedModeReading()
    {
        QFETCH(QString, stored);
        QFETCH(QString, lenient);
        const auto mode = alwaysListenModeFromStored(stored);
        // Folds the optional into a string: "continuous" reads as AlwaysOn, whose raw value is
        // always_on, while "loud" reads as nothing and becomes the empty string.
        QCOMPARE(mode ? rawValue(*mode) : QString(), lenient);
        // The exact reading never accepts the older spelling.
        QCOMPARE(alwaysListenModeFromRaw(u"continuous"_s), std::nullopt);
    }

    void globalModeIsWrittenRawEveryTime()
    {
        World w;
        QCOMPARE(GlobalListenMode::current(w.settings), AlwaysListenMode::Keyboard);
        w.settings.set(GlobalListenMode::setting, u"continuous"_s);
        QCOMPARE(GlobalListenMode::current(w.settings), AlwaysListenMode::AlwaysOn);
        // The spy starts after the older spelling was written, so it counts only the two
        // setCurrent calls. Neither may be skipped because the mode looks the same: current()
        // already returns AlwaysOn for "continuous", so such a shortcut would leave the older
        // spelling in the store.
        QSignalSpy changed(&w.settings, &SettingsStore::changed);
        GlobalListenMode::setCurrent(w.settings, AlwaysListenMode::AlwaysOn);
        GlobalListenMode::setCurrent(w.settings, AlwaysListenMode::AlwaysOn);
        QCOMPARE(w.settings.get(GlobalListenMode::setting), u"always_on"_s);
        QCOMPARE(changed.size(), 2);
    }

    // Global mode wake word throughout; the editor's stored override (none: no record) decides.
    void resolve_data()
    {
        QTest::addColumn<QString>("host");
        // A QVariant keeps three cases apart: invalid means no record is saved, an empty string
        // means a record without an override, and text is the override itself.
        QTest::addColumn<QVariant>("override");
        QTest::addColumn<QString>("mode");
        QTest::newRow("no record") << editorApp << QVariant() << u"wake_word"_s;
        QTest::newRow("a record without override") << editorApp << QVariant(QString()) << u"wake_word"_s;
        QTest::newRow("keyboard override") << editorApp << QVariant(u"keyboard"_s) << u"keyboard"_s;
        QTest::newRow("older continuous override") << editorApp << QVariant(u"continuous"_s) << u"always_on"_s;
        // An override that cannot be read falls back to the global wake word, not to the keyboard
        // default.
        QTest::newRow("unknown override") << editorApp << QVariant(u"sometimes"_s) << u"wake_word"_s;
        QTest::newRow("empty host") << QString() << QVariant(u"keyboard"_s) << u"wake_word"_s;
    }
    void resolve()
    {
        QFETCH(QString, host);
        QFETCH(QVariant, override);
        World w;
        GlobalListenMode::setCurrent(w.settings, AlwaysListenMode::WakeWord);
        // isValid() is false only for the row without a record. A QVariant holding an empty
        // QString is valid, so that row does save one.
        if (override.isValid())
            w.setOverride(editorApp, override.toString());
        QTEST(rawValue(w.resolver.resolve(host)), "mode");
    }

    // The context wins for its own application only, whatever that application's override; an
    // identical context is no change, and only its owner clears it.
    void onboardingContext()
    {
        World w;
        w.setOverride(editorApp, u"keyboard"_s);
        QSignalSpy changed(&w.resolver, &AlwaysListenModeResolver::onboardingContextDidChange);
        const QUuid owner = QUuid::createUuid();
        const AlwaysListenModeResolver::OnboardingContext context{owner, editorApp, AlwaysListenMode::AlwaysOn, false};

        // A context without an application ID is refused. The count of one signal below also shows
        // that this attempt and the repeated context emitted nothing.
        QVERIFY(!w.resolver.setOnboardingContext({owner, QString(), AlwaysListenMode::AlwaysOn, false}));
        QVERIFY(w.resolver.setOnboardingContext(context));
        QVERIFY(!w.resolver.setOnboardingContext(context));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.resolver.resolve(editorApp), AlwaysListenMode::AlwaysOn);
        // The chat application has no record and nothing is stored globally, so it gets the
        // Keyboard default; the editor's context does not reach it.
        QCOMPARE(w.resolver.resolve(chatApp), AlwaysListenMode::Keyboard);
        QCOMPARE(w.resolver.onboardingContext(QString()), std::nullopt);

        // A fresh UUID is not the owner, so the call returns false and the context stays in force.
        QVERIFY(!w.resolver.clearOnboardingContext(QUuid::createUuid()));
        QCOMPARE(w.resolver.resolve(editorApp), AlwaysListenMode::AlwaysOn);
        QVERIFY(w.resolver.clearOnboardingContext(owner));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(w.resolver.resolve(editorApp), AlwaysListenMode::Keyboard);
    }

    void onboardingModePicks_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("option");
        // "owned" is the return value, whether the request belongs to the context's application;
        // "posted" is whether a selection is signalled. An unknown option for the right
        // application is owned but not posted.
        QTest::addColumn<bool>("owned");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<QString>("mode");
        // Picking "global" does post a selection, one that carries no mode. The unknown option has
        // the same empty mode column, but there nothing is posted.
        QTest::newRow("global") << editorApp << u"global"_s << true << true << QString();
        QTest::newRow("a mode") << editorApp << u"wake_word"_s << true << true << u"wake_word"_s;
        QTest::newRow("an unknown option") << editorApp << u"whenever"_s << true << false << QString();
        QTest::newRow("another application") << chatApp << u"wake_word"_s << false << false << QString();
    }
    void onboardingModePicks()
    {
        QFETCH(QString, host);
        QFETCH(QString, option);
        QFETCH(bool, posted);
        QFETCH(QString, mode);
        World w;
        const QUuid owner = QUuid::createUuid();
        // The context starts on Keyboard so that a wake word pick applied too early would show in
        // the final check.
        QVERIFY(w.resolver.setOnboardingContext({owner, editorApp, AlwaysListenMode::Keyboard, true}));
        QSignalSpy picks(&w.resolver, &AlwaysListenModeResolver::onboardingModeSelectionRequested);
        QTEST(w.resolver.requestOnboardingModeSelection(option, host), "owned");
        QCOMPARE(picks.size(), posted ? 1 : 0);
        // Rows without a signal must stop here, because first() needs a non-empty list.
        if (!posted)
            return;
        const auto selection = picks.first().first().value<AlwaysListenModeResolver::OnboardingModeSelection>();
        QCOMPARE(selection.owner, owner);
        QCOMPARE(selection.mode ? rawValue(*selection.mode) : QString(), mode);
        // Picking applies nothing by itself.
        QCOMPARE(w.resolver.resolve(editorApp), AlwaysListenMode::Keyboard);
    }
};

QTEST_GUILESS_MAIN(TestListenModeResolver)
#include "tst_listen_mode_resolver.moc"
