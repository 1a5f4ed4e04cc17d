// Short application names: the known table (exact, then lower-cased), Linux desktop ids through
// their equivalents, and the last piece of anything else.
#include "Platform/Workspace/AppBundleNames.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Gives AppBundleNames::shortName one id per row and compares the returned text exactly, so letter
// case and stray spaces count. The rows share no state.
class TestAppBundleNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");

        QTest::newRow("known") << u"com.tinyspeck.slackmacgap"_s << u"Slack"_s;
        QTest::newRow("known, written in capitals") << u"COM.DISCORD"_s << u"Discord"_s;
        // The last piece alone would give VSCode; the space in the expected name shows that the
        // table answered.
        QTest::newRow("known key with capitals") << u"com.microsoft.VSCode"_s << u"VS Code"_s;
        QTest::newRow("spaces and tabs around") << u" \tcom.openai.chat  "_s << u"ChatGPT"_s;
        QTest::newRow("Linux id of a known application") << u"com.slack.Slack"_s << u"Slack"_s;
        QTest::newRow("unknown: last piece capitalised") << u"org.example.myEditor"_s << u"MyEditor"_s;
        QTest::newRow("empty pieces skipped") << u"org.example..tool."_s << u"Tool"_s;
        QTest::newRow("no dot") << u"firefox"_s << u"Firefox"_s;
        QTest::newRow("a version is no name") << u"python3.11"_s << u"Python3"_s;
        // Both 1 and 2 at the end are passed over until Tool is reached.
        QTest::newRow("nor a version of several pieces") << u"org.example.Tool.2.1"_s << u"Tool"_s;
        // With nothing but numbers to choose from, the first piece stays: 3, not 11.
        QTest::newRow("only a version") << u"3.11"_s << u"3"_s;
        QTest::newRow("empty") << QString() << QString();
        // No piece holds any text here, so the id comes back unchanged rather than empty.
        QTest::newRow("dots only") << u"..."_s << u"..."_s;
    }

    void shortNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        QCOMPARE(AppBundleNames::shortName(id), expected);
    }
};

QTEST_GUILESS_MAIN(TestAppBundleNames)
#include "tst_app_bundle_names.moc"
