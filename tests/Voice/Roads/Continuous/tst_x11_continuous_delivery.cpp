// Joined always-on text delivered into real windows on the run's display: pasted with the
// post-paste key, or without it when another window took the front during the post-paste delay.
// The polish runs at the loopback backend.
#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Models/AppContextService.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteboardLease.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Continuous/LiveFlushDelivery.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "support/AIServiceHarness.h"
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"
#include "support/ScriptedPolishResolution.h"
#include "support/TaskProbe.h"
#include "support/TemporaryStore.h"
#include "support/X11DeliveryStack.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Delivers joined utterances into real windows and checks what those windows received.
// X11DeliveryStack supplies the display, settings, workspace, paste and logs; initTestCase builds
// the remaining services once on top of them and wires them into one LiveFlushDelivery. Each test
// opens a target window, makes a batch and runs it through deliver, which spins the event loop
// until the delivery ends. Settings and services are shared between the tests, so a test that
// changes a setting puts it back. QObject has to stay the first base, as moc requires.
class TestX11ContinuousDelivery : public QObject, X11DeliveryStack
{
    Q_OBJECT

    TemporaryStore m_store;
    AIServiceHarness m_ai;
    ScriptedPolishResolution m_polish;
    AppState m_appState;
    // These are pointers because they take references to the display stack and the store, which
    // are ready only once initTestCase runs. They are declared in the order they are built;
    // members are destroyed in reverse, so m_flush goes before the services it refers to.
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<PostActionResolver> m_postActions;
    std::unique_ptr<TextDeliveryRoad> m_road;
    std::unique_ptr<PerAppSettingsService> m_perApp;
    std::unique_ptr<FocusedAppService> m_focused;
    std::unique_ptr<SpokenLanguagesService> m_spoken;
    std::unique_ptr<SnippetMatcher> m_snippets;
    std::unique_ptr<DictionaryPolishBuilder> m_dictionary;
    std::unique_ptr<RegexReplacementApplier> m_regex;
    std::unique_ptr<DictationTextPreprocessor> m_preprocessor;
    std::unique_ptr<VoiceProfileLoader> m_profile;
    std::unique_ptr<DictationRecordWriter> m_records;
    std::unique_ptr<AppContextService> m_contexts;
    std::unique_ptr<DictionaryAutoLearnService> m_autoLearn;
    std::unique_ptr<LiveFlushDelivery> m_flush;

    static QString targetProgram() { return BuildTree::path(NOLVAR_DELIVERY_TARGET_APP); }

    // Turns plain texts into a batch for one host. Every utterance gets the same length and a
    // verification with a cosine of 0.9, so the tests differ in their texts and windows alone.
    static FlushBatch batch(const QStringList &spoken, const QString &host)
    {
        QList<PendingUtterance> utterances;
        for (const QString &text : spoken) {
            PendingUtterance utterance;
            utterance.text = text;
            utterance.host = host;
            utterance.durationSeconds = 1.0;
            VerifyResult verification;
            verification.cosine = 0.9;
            utterance.verification = verification;
            utterances.append(utterance);
        }
        FlushBatch made = FlushBatch::of(utterances);
        // Marks the batch for pasting into another program's window, which is the route these
        // tests exercise.
        made.externalPaste = true;
        return made;
    }

    // Runs one delivery; `whenPasted` runs once `target` reports `pastedLine`.
    std::optional<FlushDelivery::Delivered> deliver(FlushBatch b, Target *target = nullptr,
                                                    const QString &pastedLine = {},
                                                    std::function<void()> whenPasted = {})
    {
        // The delivery starts here but proceeds while the event loop runs in the waits below. The
        // callback that always answers false stays the same for the whole delivery.
        auto probe = TaskProbe<std::optional<FlushDelivery::Delivered>>::start(
            m_flush->deliver(std::move(b), [] { return false; }, {}));
        // A caller that passes whenPasted must pass a target too, as it is dereferenced here
        // without a check.
        if (whenPasted) {
            // Waiting for the window's own report places the callback after the paste and before
            // the end of the post-paste delay. qFatal is used because QVERIFY returns without a
            // value and cannot stand in a function that returns one.
            if (!target->waitForLine(pastedLine, 10000))
                qFatal("the paste never arrived");
            whenPasted();
        }
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 20000))
            qFatal("delivery did not finish");
        // The value is read after the probe has finished; before that there would be nothing to
        // dereference.
        return *probe->value();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping in initTestCase skips all tests of the class, so a run without a display is not
        // counted as a failure.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(m_store.isOpen());
        // The display comes first: the settings, workspace and paste objects of the base class are
        // dereferenced in the rest of this method.
        QVERIFY(openDisplay(History::kept));
        QVERIFY(m_ai.startService());
        m_ai.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        // The backend returns the text it was sent with a suffix. A window that shows "hello big
        // world — polished" therefore proves both how the texts were joined and that the polished
        // answer was the one pasted.
        m_ai.backend.setHandler("POST", u"/v2/ai"_s, [](const LoopbackBackend::Request &request) {
            const QString input = request.json().value(u"input"_s).toObject().value(u"inputText"_s).toString();
            return LoopbackBackend::Reply::json(
                200, QJsonObject{{u"result"_s, QJsonObject{{u"polishedText"_s, input + u" — polished"_s}}}});
        });
        m_settings->set(DeliverySettings::keyDwellMs, qint64(120));
        // Enter is the general post-paste key. The resolver below gets an unconfigured per-app
        // source, so no app-specific choice replaces it.
        m_settings->set(DeliverySettings::postPasteAction, u"enter"_s);
        ModelContainer &container = m_store.container();
        Clock &clock = Clock::system();
        m_activation = std::make_unique<HostActivation>(*m_workspace, clock);
        m_postActions = std::make_unique<PostActionResolver>(*m_settings, PerAppPostActionSource::unconfigured());
        m_road = std::make_unique<TextDeliveryRoad>(*m_activation, *m_paste, *m_postActions, clock);
        m_perApp = std::make_unique<PerAppSettingsService>(*m_settings, m_eventLog);
        m_focused = std::make_unique<FocusedAppService>(*m_workspace, QString::fromLatin1(AppIdentity::bundleIdentifier),
                                                        m_eventLog, m_faults);
        m_spoken = std::make_unique<SpokenLanguagesService>(*m_settings, [] { return QStringList(); });
        m_snippets = std::make_unique<SnippetMatcher>(container, SnippetVariableSources{}, clock);
        m_dictionary = std::make_unique<DictionaryPolishBuilder>(container);
        m_regex = std::make_unique<RegexReplacementApplier>(container, clock);
        // Snippets, dictionary and replacements read from the empty test store, so preprocessing
        // leaves the spoken texts as they are.
        m_preprocessor = std::make_unique<DictationTextPreprocessor>(*m_snippets, *m_dictionary, *m_regex, m_eventLog);
        m_profile = std::make_unique<VoiceProfileLoader>(container, *m_settings, clock);
        m_records = std::make_unique<DictationRecordWriter>(container, clock, m_eventLog, m_faults);
        m_contexts = std::make_unique<AppContextService>(container, clock);
        m_autoLearn = std::make_unique<DictionaryAutoLearnService>(container, clock);
        // The peers are given by position, so their order must match the struct. They are mostly
        // references to the members above, and the polish lambda captures this, so the fixture has
        // to outlive m_flush.
        m_flush = std::make_unique<LiveFlushDelivery>(
            LiveFlushDelivery::Peers{*m_ai.service,
                                     [this](QString host, std::optional<QString> name) {
                                         return m_polish.resolve(std::move(host), std::move(name));
                                     },
                                     *m_perApp, *m_focused, *m_spoken, *m_preprocessor, *m_profile, *m_road, *m_paste,
                                     *m_postActions, *m_workspace, *m_records, *m_contexts, *m_autoLearn, m_appState,
                                     *m_history, [] { return true; }, [](const QList<SnippetHit> &) {}},
            m_eventLog, m_faults);
    }
    // The event log is shared by the whole run; clearing it keeps the events of one test out of
    // the next.
    void init() { m_eventLog.clear(); }

    // The undisturbed case: the target stays in front, so three utterances arrive as one paste
    // followed by one key.
    void threeUtterancesArriveAsOneTextWithEnter()
    {
        Target target(u"nolvar-flush-one"_s, targetProgram());
        const QString host = openTarget(target);
        // The host is the name the window was opened under. Confirming it first separates a window
        // that was not recognised from a delivery that failed.
        QCOMPARE(host, u"nolvar-flush-one"_s);

        const auto delivered = deliver(batch({u"hello"_s, u"big"_s, u"world"_s}, host));

        QVERIFY(delivered && delivered->pasted && delivered->postActionSent);
        // The window reports what it received, so this checks the real paste and not just the
        // returned flags. On failure all reported lines are printed.
        QVERIFY2(target.waitForLine(u"plain:hello big world — polished"_s), qPrintable(target.lines.join(u" | "_s)));
        QVERIFY(target.waitForLine(u"enter"_s));
        QVERIFY2(delivered->status.startsWith(u"Pasted into nolvar-flush-one and sent: "_s),
                 qPrintable(delivered->status));
        // Lets the record writer finish before the test ends, so no write is still running when
        // the next one starts.
        m_records->waitUntilIdle();
        // The clipboard lease is released some time after the paste. The next test should start
        // without one still held.
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
    }

    // The key must go to the window that got the paste or to none. A second window is brought to
    // the front between paste and key, and neither may then receive Enter.
    void anotherWindowInFrontDuringTheDelayGetsNoKey()
    {
        // 2.5 s leave time to see the paste arrive and open the second window before the key is
        // due.
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(2500));
        Target target(u"nolvar-flush-two"_s, targetProgram());
        const QString host = openTarget(target);
        QCOMPARE(host, u"nolvar-flush-two"_s);
        // Declared outside the callback so that the second window is still open when its lines are
        // checked after the delivery.
        std::unique_ptr<Target> other;

        const auto delivered = deliver(batch({u"quick note"_s}, host), &target, u"plain:quick note — polished"_s, [&] {
            other = std::make_unique<Target>(u"nolvar-flush-other"_s, targetProgram());
            // QVERIFY returns from the lambda alone: a failure here is recorded, while the
            // delivery runs on to its end.
            QVERIFY(!openTarget(*other).isEmpty());
        });

        QVERIFY(delivered && delivered->pasted);
        // The paste still counts as delivered; just the key is withheld.
        QVERIFY(!delivered->postActionSent);
        // The delivery has already finished, so 300 ms are enough for a key that was sent to show
        // up as a line.
        QVERIFY(!target.waitForLine(u"enter"_s, 300));
        QVERIFY(!other->waitForLine(u"enter"_s, 300));
        // The status text must not claim a key either, so the key symbol may not appear in it.
        QVERIFY(!delivered->status.contains(u"↵"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        // The settings are set up once for the class, so the long delay is taken back here.
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(0));
    }
};

QTEST_MAIN(TestX11ContinuousDelivery)
#include "tst_x11_continuous_delivery.moc"
