// Every language name the interface shows, in its own script, draws from the design faces or the
// fonts the desktop falls back to: no glyph of any of them is the missing-glyph box.
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "Localization/InterfaceLanguage.h"
#include "Voice/Shared/SpokenLanguagesService.h"

#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace
{
// How many glyphs of `text` are the missing-glyph box (index 0) in whatever face drew them.
int missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}
}

class TestScriptGlyphs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void everyLanguageNameIsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases())
            QTest::newRow(qPrintable(u"interface "_s + language.rawValue())) << language.nativeName();
        for (const SpokenLanguagesService::CatalogueEntry &entry : SpokenLanguagesService::catalogue())
            QTest::newRow(qPrintable(u"spoken "_s + entry.code)) << entry.native.toString();
    }

    void everyLanguageNameIsDrawn()
    {
        QFETCH(QString, name);
        for (const int weight : {int(QFont::Normal), int(QFont::DemiBold)})
            QCOMPARE(missingGlyphs(name, Nolvar::sans(14, weight)), 0);
    }

    // The check itself: a character no installed font has is counted.
    void aCharacterNoFontHasIsCounted()
    {
        QCOMPARE(missingGlyphs(u"a\U000F0001b"_s, Nolvar::sans(14, QFont::Normal)), 1);
    }
};

QTEST_MAIN(TestScriptGlyphs)
#include "tst_script_glyphs.moc"
