// Counting and cutting by user-perceived characters: clusters of several code points count once
// and are never split by a cut.
#include "Core/GraphemeText.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs each row's text through clusters(), count() and truncated(), taking the expected count and
// every expected cut from the row's one list of clusters, so a row needs no numbers of its own.
class TestGraphemeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clusters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("clusters");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("plain") << u"ab"_s << QStringList{u"a"_s, u"b"_s};
        // The thumb and its skin tone are two code points in four UTF-16 units, so this text has a
        // size() of 6 but only 3 clusters.
        QTest::newRow("emoji with skin tone") << u"a👍🏽b"_s << QStringList{u"a"_s, u"👍🏽"_s, u"b"_s};
        QTest::newRow("family joined by ZWJ") << u"👨‍👩‍👧"_s << QStringList{u"👨‍👩‍👧"_s};
        QTest::newRow("combining accent") << u"e\u0301!"_s << QStringList{u"e\u0301"_s, u"!"_s};
        QTest::newRow("flag") << u"🇩🇪x"_s << QStringList{u"🇩🇪"_s, u"x"_s};
        QTest::newRow("CR LF is one") << u"a\r\nb"_s << QStringList{u"a"_s, u"\r\n"_s, u"b"_s};
    }

    // The limits run one past the number of clusters: "ab" is cut at 0, 1, 2 and 3, and the last
    // must give back the whole text.
    void clusters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, clusters);
        QCOMPARE(GraphemeText::clusters(text), clusters);
        QCOMPARE(GraphemeText::count(text), clusters.size());
        // Every cut falls between clusters.
        for (qsizetype limit = 0; limit <= clusters.size() + 1; ++limit)
            QCOMPARE(GraphemeText::truncated(text, limit), clusters.mid(0, limit).join(QString()));
        // A negative limit means no cut at all, unlike 0, which leaves nothing.
        QCOMPARE(GraphemeText::truncated(text, -1), text);
    }
};

QTEST_GUILESS_MAIN(TestGraphemeText)
#include "tst_grapheme_text.moc"
