// Every symbol a view names can be drawn: the symbol names are read out of the views' sources
// (each dotted lower-case name, and every text a `symbol` property is given) and each must have
// its drawing in the icon table, or the view shows an empty square where its icon should be.
#include "DesignSystem/SymbolIcon.h"
#include "support/BuildTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
struct Use {
    QString file;
    int line = 0;
    QString symbol;
};

const QRegularExpression quoted(uR"re("([^"\\]*)")re"_s);
// The naming of symbols: lower-case words joined by dots ("mic.slash.fill").
const QRegularExpression dottedName(uR"(^[a-z][a-z0-9]*(\.[a-z0-9]+)+$)"_s);
// The value a symbol property is given, up to the next property of the same line.
const QRegularExpression symbolBinding(uR"(\bsymbol\s*:(.*?)(;|\}|,\s*[A-Za-z_.]+\s*:|$))"_s);

// The symbol names one line of QML gives: every text a symbol property is given, and every
// dotted name.
QStringList symbolsOn(const QString &line)
{
    const QString code = line.section(u"//"_s, 0, 0);
    QStringList names;
    for (auto binding = symbolBinding.globalMatch(code); binding.hasNext();) {
        for (auto match = quoted.globalMatch(binding.next().captured(1)); match.hasNext();)
            names << match.next().captured(1);
    }
    for (auto match = quoted.globalMatch(code); match.hasNext();) {
        const QString text = match.next().captured(1);
        if (dottedName.match(text).hasMatch() && !names.contains(text))
            names << text;
    }
    names.removeAll(QString());
    return names;
}

QList<Use> symbolUses(const QString &folder)
{
    QList<Use> uses;
    QDirIterator files(folder, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int number = 0;
        while (!file.atEnd()) {
            ++number;
            for (const QString &symbol : symbolsOn(QString::fromUtf8(file.readLine())))
                uses.append({QDir(folder).relativeFilePath(path), number, symbol});
        }
    }
    return uses;
}
}

class TestSymbolNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheSymbolsALineNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("a symbol property") << uR"(symbol: "checkmark")"_s << QStringList{u"checkmark"_s};
        QTest::newRow("a choice of two") << uR"(symbol: done ? "checkmark.circle.fill" : "circle")"_s
                                         << QStringList{u"checkmark.circle.fill"_s, u"circle"_s};
        QTest::newRow("a list picked from") << uR"(symbol: ["text.insert", "return", "shift.fill"][modelData.index])"_s
                                            << QStringList{u"text.insert"_s, u"return"_s, u"shift.fill"_s};
        QTest::newRow("beside other properties")
            << uR"(SymbolIcon { symbol: "applelogo"; color: "black" })"_s << QStringList{u"applelogo"_s};
        QTest::newRow("in an object of a list")
            << uR"({ symbol: "envelope.fill", label: "MAIL" },)"_s << QStringList{u"envelope.fill"_s};
        QTest::newRow("a dotted name under another property")
            << uR"(glyph: "flame.fill")"_s << QStringList{u"flame.fill"_s};
        QTest::newRow("a dotted name in a list") << uR"(readonly property var tiles: ["envelope.fill", "note.text"])"_s
                                                 << QStringList{u"envelope.fill"_s, u"note.text"_s};
        QTest::newRow("texts on screen") << uR"(text: qsTr("Done. Press Return"))"_s << QStringList{};
        QTest::newRow("names of objects") << uR"(objectName: "menuBackground")"_s << QStringList{};
        QTest::newRow("a comment") << uR"(width: 12 // as "mic.fill" draws it)"_s << QStringList{};
    }
    void readsTheSymbolsALineNames()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, symbols);
        QCOMPARE(symbolsOn(line), symbols);
    }

    void theIconTableDrawsEverySymbolTheViewsName()
    {
        const QList<Use> uses = symbolUses(BuildTree::path(NOLVAR_SOURCE_FOLDER));
        QVERIFY2(uses.size() > 50, "the views' sources were not found");
        QStringList missing;
        for (const Use &use : uses) {
            if (!QFile::exists(SymbolIcon::resourcePath(use.symbol)))
                missing << u"%1:%2: %3"_s.arg(use.file).arg(use.line).arg(use.symbol);
        }
        for (const QString &each : missing)
            qWarning().noquote() << each;
        QVERIFY2(missing.isEmpty(), "symbols the icon table cannot draw (listed above)");
    }
};

QTEST_GUILESS_MAIN(TestSymbolNames)
#include "tst_symbol_names.moc"
