/*
 * Checks which languages are reported for the keyboard layouts set on a real X display. The
 * setxkbmap program changes the display's layouts, then a new connection is opened and its answer
 * is compared with the expected list, order included. Those layouts are shared by the whole
 * display, so the ones in force at the start are read once and put back after each case. Without a
 * display the run is skipped.
 */
#include "Platform/Keys/X11KeyboardInputSources.h"

#include "Platform/X11/X11Connection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// setxkbmap's answer, or why there was none.
QString setxkbmap(const QStringList &arguments)
{
    QProcess process;
    process.start(u"setxkbmap"_s, arguments);
    // A program that could not be started also ends up here, with nothing after "failed: ".
    // Callers tell failure from an answer by that prefix alone.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return u"failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString queried(const QString &query, const QString &field)
{
    // The multiline option lets ^ match at the start of each line of the answer: with field
    // "layout", a line "layout:     us,de" gives "us,de".
    const auto match = QRegularExpression(u"^"_s + field + u":\\s*(\\S*)"_s, QRegularExpression::MultilineOption).match(query);
    return match.hasMatch() ? match.captured(1) : QString();
}
}

class TestX11KeyboardInputSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server in this run");
        const QString query = setxkbmap({u"-query"_s});
        QVERIFY2(!query.startsWith(u"failed"_s), qPrintable(query));
        m_layouts = queried(query, u"layout"_s);
        m_variants = queried(query, u"variant"_s);
    }

    // Whatever else runs on this display types with the layouts it had, after every case.
    void cleanup()
    {
        // Empty means no layout was read at the start, so there is nothing to put back.
        if (!m_layouts.isEmpty())
            setxkbmap({u"-layout"_s, m_layouts, u"-variant"_s, m_variants});
    }

    void layoutsAreReadForTheirLanguages_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("two layouts, in order") << u"us,de"_s << QString() << QStringList{u"en"_s, u"de"_s};
        // Variants pair with layouts by position: the first "ca" takes "en" from "eng", the second
        // has only the layout's own "fr".
        QTest::newRow("a variant with a language of its own, and one without")
            << u"ca,ca"_s << u"eng,fr-dvorak"_s << QStringList{u"en"_s, u"fr"_s};
        QTest::newRow("a layout for several languages")
            << u"be,gb"_s << QString() << QStringList{u"de"_s, u"nl"_s, u"fr"_s, u"en"_s};
        QTest::newRow("a language without a two-letter code keeps its own")
            << u"ch"_s << QString() << QStringList{u"de"_s, u"gsw"_s};
    }
    void layoutsAreReadForTheirLanguages()
    {
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(QStringList, languages);

        const QString set = setxkbmap({u"-layout"_s, layouts, u"-variant"_s, variants});
        QVERIFY2(!set.startsWith(u"failed"_s), qPrintable(set));
        // Opened after the layouts are set, so nothing it reads on opening can date from an
        // earlier case.
        X11Connection connection;
        QVERIFY(connection.isOpen());
        X11KeyboardInputSources sources(connection);
        QCOMPARE(sources.enabledSourceLanguages(), languages);
    }

    // Without the registry that describes the layouts their languages are unknown, not guessed.
    void layoutsWithoutARegistryGiveNoLanguages()
    {
        const QString set = setxkbmap({u"-layout"_s, u"us,de"_s, u"-variant"_s, QString()});
        QVERIFY2(!set.startsWith(u"failed"_s), qPrintable(set));
        X11Connection connection;
        QTemporaryDir empty;
        X11KeyboardInputSources sources(connection, empty.path());
        // The same two layouts give "en" and "de" with the default registry, so the empty list
        // comes from the empty folder.
        QCOMPARE(sources.enabledSourceLanguages(), QStringList());
    }

private:
    QString m_layouts;
    QString m_variants;
};

QTEST_GUILESS_MAIN(TestX11KeyboardInputSources)
#include "tst_x11_keyboard_input_sources.moc"
