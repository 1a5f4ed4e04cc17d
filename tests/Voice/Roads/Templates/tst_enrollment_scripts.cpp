/*
 * Checks which enrolment script a language code selects and that the scripts share one shape. The
 * choice is read from the tag of the first line: Russian for a code whose language part is "ru" in
 * any case, English for the other codes tried, including an empty one.
 */
#include "Voice/Roads/Templates/PromptCatalog.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestEnrollmentScripts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptFollowsTheLanguageBeforeTheHyphen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("russian");
        QTest::newRow("ru") << u"ru"_s << true;
        QTest::newRow("RU") << u"RU"_s << true;
        QTest::newRow("ru-RU") << u"ru-RU"_s << true;
        QTest::newRow("trailing hyphen") << u"ru-"_s << true;
        // Empty parts around hyphens do not count, so "-ru" still has "ru" as its first part,
        // while "---" has no part at all and falls back to English.
        QTest::newRow("leading hyphen") << u"-ru"_s << true;
        QTest::newRow("underscore region") << u"ru_RU"_s << false;
        QTest::newRow("en-GB") << u"en-GB"_s << false;
        QTest::newRow("other language") << u"de"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("only hyphens") << u"---"_s << false;
    }
    void scriptFollowsTheLanguageBeforeTheHyphen()
    {
        QFETCH(QString, code);
        QFETCH(bool, russian);
        const QList<EnrollmentLine> &lines = PromptCatalog::enrollmentScript(code);
        QCOMPARE(lines.first().tag, russian ? u"ДИКТОВКА"_s : u"DICTATE"_s);
    }

    // Enrolment asks for as many recordings as every script has lines, each at its own index.
    void everyScriptHasTheCountedLinesInOrder()
    {
        QCOMPARE(PromptCatalog::enrollmentLineCount(), 5);
        for (const QString &code : {u"en"_s, u"ru"_s}) {
            const QList<EnrollmentLine> &lines = PromptCatalog::enrollmentScript(code);
            QCOMPARE(lines.size(), PromptCatalog::enrollmentLineCount());
            for (int i = 0; i < lines.size(); ++i) {
                // The id has to equal the position, so inserting or moving a line means
                // renumbering the ones after it.
                QCOMPARE(lines.at(i).id, i);
                QVERIFY(!lines.at(i).sentence.isEmpty());
            }
        }
        // The word is spelt with "ё", so the check fails if the text is damaged in encoding or
        // rewritten with "е".
        QVERIFY(PromptCatalog::enrollmentScript(u"ru"_s).at(1).sentence.contains(u"причёсывает"_s));
    }
};

QTEST_GUILESS_MAIN(TestEnrollmentScripts)
#include "tst_enrollment_scripts.moc"
