// The words below the island's side buttons, in every interface language: each caption any state
// can show fits the room its button gives it, the drawn island shows them uncut, and a live
// switch of the language renames the buttons on screen.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandAppNames.h"
#include "DynamicIsland/IslandCatalogues.h"
#include "DynamicIsland/IslandPillWorld.h"
#include "DynamicIsland/IslandSatellites.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTest>

#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
// Every button of every state, with every health offer and each kind of readiness fix beside it.
QList<Satellite> everySatellite()
{
    IslandAppNames names(u"org.example.Chat"_s, u"Chat"_s);
    IslandSatellites satellites({}, names);
    PolishEditDraft toneStep;
    toneStep.step = PolishEditStep::tone;
    const QList<IslandState> states{
        IslandState::alwaysOnArmed(0),
        IslandState::paused(u"PAUSED"_s),
        IslandState::listening(1, 0.2f, std::nullopt),
        IslandState::thinking(u"Polishing"_s, std::nullopt),
        IslandState::answer(u"Polished."_s, QString()),
        IslandState::pasteFailed(u"Polished."_s),
        IslandState::editingPolish(PolishEditDraft()),
        IslandState::editingPolish(toneStep),
        IslandState::error(u"Down"_s),
        IslandState::notRecognized(u"Not recognized"_s),
        IslandState::hovered(),
        IslandState::warming(),
    };
    const QList<FixAction> fixes{FixAction::openMicrophoneSettings(),        FixAction::restartService(u"svc"_s),
                                 FixAction::toggleListenMode(u"keyboard"_s), FixAction::openVoiceEnrollment(),
                                 FixAction::openCalibrationWizard(),         FixAction::restartListening()};
    QList<Satellite> all;
    for (const FixAction &fix : fixes) {
        for (const bool restarting : {false, true}) {
            IslandSatellites::Facts facts;
            facts.classifierDegraded = true;
            facts.classifierRestartInFlight = restarting;
            facts.recoverableDropURL = u"/tmp/take.wav"_s;
            facts.readinessFix = fix;
            for (const IslandState &state : states) {
                const IslandSatellites::Sides sides = satellites.build(state, facts);
                all += sides.left + sides.right;
            }
        }
    }
    return all;
}

// A plain round button with that caption, as the view model describes one.
QVariantMap button(const QString &id, const QString &caption)
{
    return {{u"id"_s, id},        {u"type"_s, u"icon"_s}, {u"text"_s, u"✓"_s},     {u"tint"_s, QColor(Qt::white)},
            {u"active"_s, false}, {u"glow"_s, false},     {u"caption"_s, caption}, {u"tooltip"_s, QString()},
            {u"tappable"_s, true}};
}

// A state that shows side buttons, set up in the drawn island.
void show(PillWorld &world, const QString &state)
{
    IslandWorld &island = world.island;
    const auto result = [&island](AppState::DeliveryStatus status) {
        island.appState.setLastDeliveryStatus(status);
        island.setPhase(DictationPhase::result(u"raw"_s, u"Polished."_s));
    };
    if (state == u"listening"_s) {
        island.setPhase(DictationPhase::listening(1, 0.2f));
    } else if (state == u"thinking"_s) {
        island.setPhase(DictationPhase::processing());
    } else if (state == u"answer"_s) {
        result(AppState::DeliveryStatus::pastedIntoField);
    } else if (state == u"pasteFailed"_s) {
        result(AppState::DeliveryStatus::clipboardOnly);
    } else if (state.startsWith(u"editingPolish"_s)) {
        result(AppState::DeliveryStatus::pastedIntoField);
        island.store->beginPolishEditing(u"Polished."_s, u"raw"_s, u"org.example.Chat"_s, PolishIntensity::Clean,
                                         u"casual"_s);
        island.settle();
        if (state.endsWith(u"tone"_s))
            world.model->tapSatellite(u"editingPolish.forward"_s);
    } else if (state == u"error"_s) {
        island.appState.setDictationReadiness(DictationReadiness::failed(u"svc"_s, u"Down"_s, true));
    } else if (state.startsWith(u"speechOff"_s)) {
        // A voice detector fallen back to loudness for half a minute beside a readiness fix.
        island.setMode(AlwaysListenMode::AlwaysOn);
        island.appState.setDictationReadiness(
            DictationReadiness::degraded(u"Noisy room"_s, FixAction::openCalibrationWizard()));
        island.setGate(SpeechGateSource::rmsFallback);
        island.advance(30'000);
        if (state.endsWith(u"restarting"_s))
            world.model->tapSatellite(u"speechGate.restart"_s);
    } else if (state == u"drop"_s) {
        // A take the speaker gate dropped, in the retry cache, beside a readiness fix.
        island.appState.setDictationReadiness(
            DictationReadiness::degraded(u"No voiceprint"_s, FixAction::openVoiceEnrollment()));
        const QDir cache(island.dir.filePath(QLatin1StringView(DebugAudioRetentionService::retryFolder)));
        QVERIFY(cache.mkpath(u"."_s));
        QFile take(cache.filePath(u"2026-01-15T09-00-30__org.example.Chat__take.wav"_s));
        QVERIFY(take.open(QIODevice::WriteOnly));
        QVERIFY(take.setFileTime(island.clock.now(), QFileDevice::FileModificationTime));
        take.close();
        island.retryEntries = [path = take.fileName()] { return QStringList{path}; };
        island.advance(IslandStore::dropPollMs);
    }
    island.settle();
}

// The captions drawn now, "id: text", those cut marked.
QStringList drawnCaptions(QQuickItem *root, bool cutOnly)
{
    QStringList captions;
    for (QQuickItem *caption : named(root, u"satelliteCaption"_s)) {
        if (cutOnly && !caption->property("truncated").toBool())
            continue;
        QQuickItem *button = caption->parentItem();
        captions << button->objectName().mid(10) + u": "_s + caption->property("text").toString();
    }
    captions.sort();
    return captions;
}

// The labels of the chips in the pill, left to right, but the editor's dash for no tone.
QStringList chipLabels(QQuickItem *root)
{
    QList<QQuickItem *> chips;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *from) {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName().startsWith(u"chip:"_s) && child->isVisible())
                chips << child;
            collect(child);
        }
    };
    collect(root);
    std::sort(chips.begin(), chips.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x(); });
    QStringList labels;
    for (QQuickItem *chip : chips) {
        const QString label = chip->property("chip").toMap().value(u"label"_s).toString();
        if (label != u"—"_s)
            labels << label;
    }
    return labels;
}
}

class TestIslandCaptions : public QObject
{
    Q_OBJECT

    IslandCatalogues m_catalogues;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        QVERIFY(m_catalogues.compile());
    }

    // Each caption set in one side button as the island draws it: none is cut.
    void everyCaptionFitsItsButton_data() { IslandCatalogues::addLanguageRows(); }
    void everyCaptionFitsItsButton()
    {
        QFETCH(QString, language);
        const std::unique_ptr<QTranslator> translator = m_catalogues.use(language);
        // One button in a window of its own, as a caption is set to fit only once it is shown.
        QQuickView window;
        window.engine()->addImportPath(u"qrc:/"_s);
        window.setInitialProperties({{u"satellite"_s, button(u"none"_s, QString())}});
        window.setSource(QUrl(u"qrc:/Nolvar/DynamicIsland/SatelliteView.qml"_s));
        QVERIFY2(window.status() == QQuickView::Ready, qPrintable(window.errors().value(0).toString()));
        window.resize(120, 90);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *text = findQuickItem(window.rootObject(), u"satelliteCaption"_s);
        QVERIFY(text);
        QStringList cut;
        QSet<QString> seen;
        for (const Satellite &satellite : everySatellite()) {
            const QString caption = satellite.caption.value_or(QString());
            if (caption.isEmpty() || satellite.kind.type == Satellite::Kind::Type::app
                || seen.contains(satellite.id + caption))
                continue;
            seen.insert(satellite.id + caption);
            window.rootObject()->setProperty("satellite", button(satellite.id, caption));
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCoreApplication::processEvents();
            if (text->property("truncated").toBool())
                cut << satellite.id + u": "_s + caption;
        }
        // Listening, thinking, the answer, the editor, the paste failure, the error and the
        // resting offers all have their words.
        QCOMPARE(seen.size(), 28);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
    }

    // The island as drawn, state by state: every caption shows uncut. NOLVAR_ISLAND_SHOTS names a
    // folder for a picture of each state and language, to look at.
    void drawnCaptionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        // The answer, the paste failure, the error and a recording in every language; the other
        // states in a few whose words run long or wide.
        const QStringList everywhere{u"listening"_s, u"answer"_s, u"pasteFailed"_s, u"error"_s};
        const QStringList more{u"thinking"_s,  u"editingPolish.intensity"_s, u"editingPolish.tone"_s,
                               u"speechOff"_s, u"speechOff.restarting"_s,    u"drop"_s};
        for (const InterfaceLanguage &interface : InterfaceLanguage::allCases()) {
            const QString language = interface.localizationCode().replace(u'-', u'_');
            const bool shown = QStringList{u"en"_s, u"de"_s, u"ru"_s, u"ja"_s}.contains(language);
            for (const QString &state : everywhere + (shown ? more : QStringList()))
                QTest::addRow("%s %s", qPrintable(language), qPrintable(state)) << language << state;
        }
    }
    void drawnCaptionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, state);
        const std::unique_ptr<QTranslator> translator = m_catalogues.use(language);
        PillWorld world;
        show(world, state);
        QVERIFY(world.pillSettled());
        if (const QString shots = qEnvironmentVariable("NOLVAR_ISLAND_SHOTS"); !shots.isEmpty())
            world.panel->window()->grabWindow().save(QDir(shots).filePath(language + u"-"_s + state + u".png"_s));
        QVERIFY(!drawnCaptions(world.root(), false).isEmpty());
        const QStringList cut = drawnCaptions(world.root(), true);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
    }

    // Switching the interface language while buttons show renames them, and the editor's chips,
    // at once.
    void captionsFollowALiveLanguageSwitch_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("thinking") << u"thinking"_s;
        QTest::newRow("editor intensities") << u"editingPolish.intensity"_s;
        QTest::newRow("editor tones") << u"editingPolish.tone"_s;
        QTest::newRow("voice detection off") << u"speechOff"_s;
        QTest::newRow("dropped take") << u"drop"_s;
    }
    void captionsFollowALiveLanguageSwitch()
    {
        QFETCH(QString, state);
        PillWorld world;
        show(world, state);
        QTRY_VERIFY(!drawnCaptions(world.root(), false).isEmpty());
        const QStringList english = drawnCaptions(world.root(), false) + chipLabels(world.root());

        // Russian, where no caption is spelt as in English.
        const std::unique_ptr<QTranslator> russian = m_catalogues.use(u"ru"_s);
        QVERIFY(!russian->isEmpty());
        const auto stillEnglish = [&] {
            const QStringList now = drawnCaptions(world.root(), false) + chipLabels(world.root());
            QStringList same;
            for (qsizetype i = 0; i < english.size(); ++i) {
                if (i >= now.size() || now.at(i) == english.at(i))
                    same << english.at(i);
            }
            return same;
        };
        QTRY_VERIFY2(stillEnglish().isEmpty(), qPrintable(stillEnglish().join(u", "_s)));
    }
};

QTEST_MAIN(TestIslandCaptions)
#include "tst_island_captions.moc"
