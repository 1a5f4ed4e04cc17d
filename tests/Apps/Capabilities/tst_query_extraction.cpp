// Query extraction and on-device classification: the word-stripping fallback that runs while the
// device offers no language model, and how answers are handled when a model does answer.
#include "Apps/Capabilities/FoundationModelsSafety.h"
#include "Apps/Capabilities/QueryExtractionService.h"
#include "Core/SettingsStore.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "support/ScriptedLanguageModel.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQueryExtraction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    int m_run = 0;

private Q_SLOTS:
    void init()
    {
        // A fresh file per test: settings files are cached process-wide.
        m_settings.reset();
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"nolvar-%1.conf"_s.arg(++m_run)));
    }

    void fallbackStripsLeadingWords_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("query");
        QTest::newRow("english") << u"about the database migration"_s << u"database migration"_s;
        QTest::newRow("russian") << u"про миграцию"_s << u"миграцию"_s;
        QTest::newRow("longer prefix after shorter ones") << u"обо всём"_s << u"всём"_s;
        QTest::newRow("cut keeps the case") << u"About the DB"_s << u"DB"_s;
        QTest::newRow("repeats from the first entry") << u"a an the report"_s << u"report"_s;
        QTest::newRow("prefix needs a space after it") << u"the"_s << u"the"_s;
        QTest::newRow("nothing left: input as given") << u" \n "_s << u" \n "_s;
        QTest::newRow("inner words stay") << u"marketing for the launch"_s << u"marketing for the launch"_s;
    }
    void fallbackStripsLeadingWords()
    {
        QFETCH(QString, command);
        QFETCH(QString, query);
        QCOMPARE(QueryExtractionService::regexExtract(command), query);
    }

    // With no model on the device every entry point takes the fallback or gives nothing, whether
    // the developer switch is on or off.
    void withoutAModelTheFallbackAnswers_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::newRow("switch off") << false;
        QTest::newRow("switch on") << true;
    }
    void withoutAModelTheFallbackAnswers()
    {
        QFETCH(bool, switchOn);
        m_settings->set(FoundationModelsSafety::isEnabled, switchOn);
        UnavailableLanguageModel model;
        QueryExtractionService service(*m_settings, model);

        QCOMPARE(QCoro::waitFor(service.extractQuery(u"  about the roadmap \n"_s)), u"roadmap"_s);
        QCOMPARE(QCoro::waitFor(service.extractContextual(u"про отпуск"_s, {u"Отпуск"_s}, {u"sample"_s})),
                 u"отпуск"_s);
        QCOMPARE(QCoro::waitFor(service.extractContextual(u"for Q3 plan"_s, {}, {})), u"Q3 plan"_s);
        QCOMPARE(QCoro::waitFor(service.extractQuery(u" \n\t "_s)), QString());
        QCOMPARE(QCoro::waitFor(service.extractContextual(u"\n  "_s, {u"AI safety"_s}, {})), QString());
        const auto classified = QCoro::waitFor(service.classifyCapability(
            u"switch to chat marketing"_s, u"Claude"_s, QSet<CapabilityKind>{CapabilityKind::chatSwitch}));
        QVERIFY(!classified);
    }

    void theSwitchKeepsAnAvailableModelOut()
    {
        ScriptedLanguageModel model;
        model.setAnswer(u"chat_switch | marketing"_s);
        QueryExtractionService service(*m_settings, model);
        QCOMPARE(QCoro::waitFor(service.extractQuery(u"the roadmap"_s)), u"roadmap"_s);
        QVERIFY(!QCoro::waitFor(service.classifyCapability(u"switch to marketing"_s, u"Claude"_s,
                                                           QSet<CapabilityKind>{CapabilityKind::chatSwitch})));
        QCOMPARE(model.sessionsCreated(), 0);
    }

    void modelAnswersAreCleanedAndMatchedToTitles_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("query");
        const std::optional<QString> none;
        QTest::newRow("title in another case") << std::optional(u"database migration project"_s)
                                               << u"Database migration project"_s;
        QTest::newRow("quotes stripped") << std::optional(u" `\"AI safety\"` \n"_s) << u"AI safety"_s;
        QTest::newRow("keywords kept") << std::optional(u"deployment kubernetes"_s) << u"deployment kubernetes"_s;
        QTest::newRow("empty answer: fallback") << std::optional(u"''"_s) << u"deploy notes"_s;
        QTest::newRow("model failed: fallback") << none << u"deploy notes"_s;
    }
    void modelAnswersAreCleanedAndMatchedToTitles()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, query);
        m_settings->set(FoundationModelsSafety::isEnabled, true);
        ScriptedLanguageModel model;
        model.setAnswer(answer);
        QueryExtractionService service(*m_settings, model);
        const QStringList titles{u"AI safety"_s, u"Database migration project"_s};
        QCOMPARE(QCoro::waitFor(service.extractContextual(u"about deploy notes"_s, titles, {})), query);
        QCOMPARE(model.exchanges().size(), 1);
        QCOMPARE(model.exchanges().first().instructions, QueryExtractionService::contextualInstructions);
    }

    void keywordSessionIsReused()
    {
        m_settings->set(FoundationModelsSafety::isEnabled, true);
        ScriptedLanguageModel model;
        model.setAnswer(u"roadmap"_s);
        QueryExtractionService service(*m_settings, model);
        QCOMPARE(QCoro::waitFor(service.extractQuery(u"the roadmap"_s)), u"roadmap"_s);
        QCOMPARE(QCoro::waitFor(service.extractContextual(u"the roadmap"_s, {}, {})), u"roadmap"_s);
        QCOMPARE(model.sessionsCreated(), 1);
        QCOMPARE(model.exchanges().last().prompt, u"the roadmap"_s);
        QCOMPARE(model.exchanges().last().instructions, QueryExtractionService::keywordInstructions);
    }

    void contextualPromptCutsAndLimits()
    {
        QStringList recent;
        for (int i = 0; i < 7; ++i)
            recent.append(i == 0 ? u"  "_s + QString(81, u'x') + u" "_s : u"topic %1"_s.arg(i));
        QStringList titles;
        for (int i = 1; i <= 32; ++i)
            titles.append(u" Chat %1"_s.arg(i));
        const QString prompt = QueryExtractionService::buildContextualPrompt(u"open chat"_s, titles, recent);
        const QStringList sections = prompt.split(u"\n\n"_s);
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[0], u"User said: \"open chat\""_s);
        QCOMPARE(sections[1], u"Recent topics user discussed in this app:\n- "_s + QString(80, u'x')
                                  + u"…\n- topic 1\n- topic 2\n- topic 3\n- topic 4"_s);
        QVERIFY(sections[2].startsWith(u"Visible chat titles in the sidebar:\n1.  Chat 1\n2.  Chat 2\n"_s));
        QVERIFY(sections[2].endsWith(u"\n30.  Chat 30"_s));
        QCOMPARE(QueryExtractionService::buildContextualPrompt(u"x"_s, {}, {}), u"User said: \"x\""_s);
    }

    void classificationAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("payload");
        QTest::newRow("NONE") << u"NONE"_s << QString();
        QTest::newRow("none") << u"none"_s << QString();
        QTest::newRow("quoted none") << u"`NONE`"_s << QString();
        QTest::newRow("upper-case kind") << u"CHAT_SWITCH | x"_s << u"x"_s;
        QTest::newRow("payload trimmed") << u"  chat_switch |  \"la migración\"|\n"_s << u"la migración"_s;
        QTest::newRow("empty payload") << u"chat_switch |"_s << QString();
        QTest::newRow("unknown kind") << u"open_app | x"_s << QString();
        QTest::newRow("no bar") << u"chat_switch deployment"_s << QString();
    }
    void classificationAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, payload);
        const auto parsed = QueryExtractionService::parseClassificationOutput(answer);
        QCOMPARE(parsed.has_value(), !payload.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->kind, CapabilityKind::chatSwitch);
            QCOMPARE(parsed->payload, payload);
        }
    }

    void classificationAsksWithItsPrompt()
    {
        m_settings->set(FoundationModelsSafety::isEnabled, true);
        ScriptedLanguageModel model;
        model.setAnswer(u"chat_switch | deployment"_s);
        QueryExtractionService service(*m_settings, model);
        const auto classified = QCoro::waitFor(service.classifyCapability(
            u" open chat about deployment "_s, u"Claude"_s, QSet<CapabilityKind>{CapabilityKind::chatSwitch}));
        QVERIFY(classified);
        QCOMPARE(classified->payload, u"deployment"_s);
        QCOMPARE(model.exchanges().first().prompt,
                 u"app=Claude\nenabled_capabilities=[chat_switch]\ntranscript=\"open chat about deployment\""_s);
        QVERIFY(!QCoro::waitFor(service.classifyCapability(u"open chat"_s, u"Claude"_s, {})));
    }
};

QTEST_GUILESS_MAIN(TestQueryExtraction)
#include "tst_query_extraction.moc"
