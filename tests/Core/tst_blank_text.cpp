/*
 * Checks that BlankText::trimmed strips blanks, Unicode spaces included, from both ends of a text
 * but leaves line breaks and inner blanks alone. QString::trimmed() would strip the line breaks
 * too.
 */
#include "Core/BlankText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class BlankTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimmed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces and tabs") << u" \t en \t"_s << u"en"_s;
        QTest::newRow("no-break and ideographic spaces") << u"\u00A0en\u3000"_s << u"en"_s;
        // Line breaks belong to the text: a code with one is not a clean code.
        QTest::newRow("line breaks stay") << u"\nen\r\n"_s << u"\nen\r\n"_s;
        QTest::newRow("blanks inside stay") << u" a b "_s << u"a b"_s;
        // U+2009, the thin space, counts as blank; text of nothing else comes out empty.
        QTest::newRow("blanks only") << u" \t\u2009"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void trimmed()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(BlankText::trimmed(text), expected);
    }
};

QTEST_GUILESS_MAIN(BlankTextTest)
#include "tst_blank_text.moc"
