// The home page's try-dictation card over a real pipeline and its doubles: its own session and one
// started by the hotkey both show LISTENING with a level, its button stops either, leaving the page
// cancels only its own capture (and nothing is pasted afterwards); then the words, colours and
// glyphs of every phase.
#include "Companion/Home/TryDictationModel.h"
#include "Core/AppIdentity.h"
#include "DesignSystem/Nolvar.h"
#include "support/PipelineFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

class TestTryDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PipelineFixture>();
        QVERIFY(f->start());
        card = std::make_unique<TryDictationModel>(&f->appState, f->pipeline.get());
    }
    void cleanup()
    {
        card.reset();
        f.reset();
    }

    void ownSessionListensAndIsCancelledWhenThePageLeaves()
    {
        QCOMPARE(card->stateLabel(), u"READY"_s);
        QVERIFY(!card->listening());
        card->handleTap();
        QVERIFY(card->ownsSession());
        QCOMPARE(f->pipeline->sessionActivationSource(), u"home_try_card"_s);
        f->settle();
        QVERIFY(f->recorder.isRecording());
        QCOMPARE(card->stateLabel(), u"LISTENING"_s);
        QCOMPARE(card->stateTint(), Nolvar::pink());
        QVERIFY(card->listening());
        QCOMPARE(card->level(), 0.4f);

        card->disappeared();
        QVERIFY(!card->ownsSession());
        QCOMPARE(f->phase(), DictationPhase::idle());
        QCOMPARE(f->recorder.cancels, 1);
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs);
        f->settle();
        QVERIFY(f->delivery.delivered.isEmpty());
    }

    // The hotkey's session shows on the card and its button stops it, but leaving the page does
    // not cancel a session the card did not start.
    void hotkeySessionShowsAndStopsButIsNotCancelled()
    {
        VoicePipeline::StartRequest hotkey;
        hotkey.activationSource = u"hotkey"_s;
        QVERIFY(f->startSession(hotkey));
        f->settle();
        QVERIFY(card->listening());
        QVERIFY(!card->ownsSession());
        QCOMPARE(card->buttonLabel(), u"Stop & polish"_s);

        card->disappeared();
        QVERIFY(card->listening());
        QCOMPARE(f->recorder.cancels, 0);

        f->ai.clock.advance(1000);
        card->handleTap();
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        f->settle();
        QVERIFY(!f->recorder.isRecording());
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->pipeline->sessionActivationSource(), u"hotkey"_s);
    }

    // A session of the card's own ends its ownership once it reaches a result; leaving then
    // cancels nothing.
    void ownershipEndsWithTheSession()
    {
        card->handleTap();
        f->settle();
        QVERIFY(card->ownsSession());
        QSignalSpy owns(card.get(), &TryDictationModel::ownsSessionChanged);
        f->ai.clock.advance(1000);
        card->handleTap();
        QVERIFY(card->ownsSession());
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        f->settle();
        QVERIFY(f->waitForDeliveries(1));
        // The editor the user was in before still reads as in front: the click on the card can
        // reach us before the window manager says so. The card's text stays here all the same.
        QCOMPARE(f->delivery.delivered.first().dictation.host, QString::fromLatin1(AppIdentity::bundleIdentifier));
        QTRY_VERIFY(f->phase().is(Kind::result));
        QVERIFY(!card->ownsSession());
        QCOMPARE(card->stateLabel(), u"DONE"_s);
        QVERIFY(card->headlineCopy().startsWith(u"Polished: “"_s));
        card->disappeared();
        QCOMPARE(f->recorder.cancels, 0);
        QVERIFY(!owns.isEmpty());
    }

    // A start the pipeline refuses leaves the card without a session of its own.
    void refusedStartOwnsNothing()
    {
        VoicePipeline::StartRequest hotkey;
        hotkey.activationSource = u"hotkey"_s;
        QVERIFY(f->startSession(hotkey));
        f->settle();
        f->ai.clock.advance(1000);
        f->pipeline->stop(VoicePipeline::StopTrigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QVERIFY(f->phase().is(Kind::processing));
        QVERIFY(!card->interactable());
        card->handleTap();
        QVERIFY(!card->ownsSession());
        QVERIFY(f->waitForDeliveries(1));
    }

    void looksPerPhase_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<bool>("interactable");
        QTest::newRow("idle") << DictationPhase::idle() << u"READY"_s << Nolvar::textMute()
                              << u"Start a dictation right from this window. The result lands in your clipboard so you "
                                 "can paste anywhere."_s
                              << u"Start dictating"_s << u"mic.fill"_s << true;
        QTest::newRow("processing") << DictationPhase::processing() << u"POLISHING"_s << Nolvar::blue()
                                    << u"Polishing\u2026 cleaning up filler and applying your tone."_s
                                    << u"Working\u2026"_s << u"ellipsis"_s << false;
        QTest::newRow("result") << DictationPhase::result(u"raw"_s, u"Hello there."_s) << u"DONE"_s << Nolvar::violet()
                                << u"Polished: “Hello there.”"_s << u"Try again"_s << u"checkmark"_s << true;
        QTest::newRow("result longer than 180")
            << DictationPhase::result(u"raw"_s, QString(170, u'a') + QString(20, u'b')) << u"DONE"_s << Nolvar::violet()
            << u"Polished: “"_s + QString(170, u'a') + QString(10, u'b') + u'”' << u"Try again"_s << u"checkmark"_s
            << true;
        QTest::newRow("error, verbatim") << DictationPhase::error(u"No speech <detected>."_s) << u"FAILED"_s
                                         << Nolvar::pink() << u"No speech <detected>."_s << u"Try again"_s
                                         << u"arrow.clockwise"_s << true;
    }
    void looksPerPhase()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(QString, label);
        QFETCH(QColor, tint);
        QFETCH(QString, headline);
        QFETCH(QString, button);
        QFETCH(QString, glyph);
        QFETCH(bool, interactable);
        // The card starts from listening so that every row is a change it hears of.
        f->appState.setDictationPhase(DictationPhase::listening(1.0, 0.2f));
        QSignalSpy changed(card.get(), &TryDictationModel::phaseChanged);
        f->appState.setDictationPhase(phase);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(card->stateLabel(), label);
        QCOMPARE(card->stateTint(), tint);
        QCOMPARE(card->headlineCopy(), headline);
        QCOMPARE(card->buttonLabel(), button);
        QCOMPARE(card->glyphName(), glyph);
        QCOMPARE(card->interactable(), interactable);
        QVERIFY(!card->listening());
    }

    // The quote counts what a reader sees as one character: a flag or an accent made of two code
    // points is never split.
    void quoteCountsUserPerceivedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString flag = u"\U0001F1E9\U0001F1EA"_s;
        const QString accented = u"e\u0301"_s;
        QTest::newRow("shorter") << u"abc"_s << 5 << u"abc"_s;
        QTest::newRow("exactly") << u"abcde"_s << 5 << u"abcde"_s;
        QTest::newRow("flags") << flag + flag + flag << 2 << flag + flag;
        QTest::newRow("combining accent") << accented + accented + u"x"_s << 2 << accented + accented;
        QTest::newRow("empty") << QString() << 3 << QString();
    }
    void quoteCountsUserPerceivedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(TryDictationModel::leadingCharacters(text, count), expected);
    }

private:
    std::unique_ptr<PipelineFixture> f;
    std::unique_ptr<TryDictationModel> card;
};

QTEST_MAIN(TestTryDictation)
#include "tst_try_dictation.moc"
