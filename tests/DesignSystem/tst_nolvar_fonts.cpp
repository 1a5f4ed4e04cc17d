// Registration of the seven faces from the compiled-in files and from a folder laid out like the
// resources, with files missing or broken.
#include "DesignSystem/FontFaces.h"
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/HeapInUse.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace
{
QString faceName(const FontFace &face)
{
    return QString::fromUtf8(face.name.data(), qsizetype(face.name.size()));
}

// Copies the compiled-in file of `face` to `folder`.
void copyFace(const QString &face, const QString &folder)
{
    QDir().mkpath(folder);
    QVERIFY(QFile::copy(u":/Nolvar/Fonts/"_s + face + u".ttf"_s, folder + u'/' + face + u".ttf"_s));
}

void writeBroken(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a font");
}

// No warning at all may follow.
void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}
}

class TestNolvarFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, before anything else registers: the faces come from the application's resources,
    // read where the program holds them: registering and drawing with all seven takes less heap
    // than one copy of their files would.
    void registersTheSevenFacesFromTheResources()
    {
        QVERIFY(!QFontDatabase::families().contains(u"Geist"_s));
        failOnAnyWarning();
        qint64 filesBytes = 0;
        for (const FontFace &face : FontFaces::all)
            filesBytes += QResource(u":/Nolvar/Fonts/"_s + faceName(face) + u".ttf"_s).size();
        const qint64 heapBefore = heapInUse();
        NolvarFonts::registerBundled();
        for (const FontFace &face : FontFaces::all) {
            const QRawFont raw = QRawFont::fromFont(Nolvar::face(faceName(face), 14));
            QVERIFY2(raw.isValid(), face.name.data());
            QCOMPARE(raw.familyName(), QString::fromUtf8(face.family.data(), qsizetype(face.family.size())));
            QCOMPARE(raw.weight(), int(face.weight));
            QCOMPARE(raw.style(), face.italic ? QFont::StyleItalic : QFont::StyleNormal);
        }
        const qint64 heapGrown = heapInUse() - heapBefore;
        QVERIFY2(heapGrown < filesBytes,
                 qPrintable(u"%1 bytes on the heap for %2 bytes of files"_s.arg(heapGrown).arg(filesBytes)));
        // Registered once: a later call adds nothing.
        const QStringList styles = QFontDatabase::styles(u"Geist"_s);
        QCOMPARE(styles.size(), 4);
        NolvarFonts::registerBundled();
        QCOMPARE(QFontDatabase::styles(u"Geist"_s), styles);
    }

    // Every glyph of mixed Latin and Cyrillic comes from Geist itself, none from a fallback.
    void latinExtendedAndCyrillicLayOutInGeistOnly()
    {
        NolvarFonts::registerBundled();
        QTextLayout layout(u"Ąż Жщ"_s, Nolvar::sans(14, QFont::Normal));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        int glyphs = 0;
        for (const QGlyphRun &run : runs) {
            QCOMPARE(run.rawFont().familyName(), u"Geist"_s);
            glyphs += int(run.glyphIndexes().size());
        }
        QCOMPARE(glyphs, 5);
    }

    void missingSeventhFaceIsNamedInOneLine()
    {
        QTemporaryDir root;
        for (const FontFace &face : FontFaces::all) {
            if (face.name != "InstrumentSerif-Italic")
                copyFace(faceName(face), root.path() + u"/Fonts"_s);
        }
        NolvarFonts fonts(root.path());
        QTest::ignoreMessage(QtWarningMsg, "[Nolvar] font missing in resources: InstrumentSerif-Italic.ttf");
        failOnAnyWarning();
        fonts.registerFaces();
    }

    // Nothing found the first time is not looked for again.
    void secondCallDoesNothingEvenAfterFindingNothing()
    {
        QTemporaryDir root;
        NolvarFonts fonts(root.path());
        for (const FontFace &face : FontFaces::all)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[Nolvar] font missing in resources: "_s + faceName(face) + u".ttf"_s));
        fonts.registerFaces();
        copyFace(u"Geist-Regular"_s, root.path() + u"/Fonts"_s);
        writeBroken(root.path() + u"/Geist-Medium.ttf"_s);
        failOnAnyWarning();
        fonts.registerFaces();
    }

    // The "Fonts" folder wins over the root: a broken file where it is looked for first shows.
    void fontsFolderIsLookedInBeforeTheRoot_data()
    {
        QTest::addColumn<bool>("brokenInFontsFolder");
        QTest::newRow("good in Fonts, broken at the root") << false;
        QTest::newRow("broken in Fonts, good at the root") << true;
    }

    void fontsFolderIsLookedInBeforeTheRoot()
    {
        QFETCH(bool, brokenInFontsFolder);
        QTemporaryDir root;
        for (const FontFace &face : FontFaces::all)
            copyFace(faceName(face), root.path());
        QDir().mkpath(root.path() + u"/Fonts"_s);
        const QString good = root.path() + (brokenInFontsFolder ? u""_s : u"/Fonts"_s);
        const QString broken = root.path() + (brokenInFontsFolder ? u"/Fonts"_s : u""_s);
        QFile::remove(good + u"/Geist-Bold.ttf"_s);
        QFile::remove(broken + u"/Geist-Bold.ttf"_s);
        copyFace(u"Geist-Bold"_s, good);
        writeBroken(broken + u"/Geist-Bold.ttf"_s);
        if (brokenInFontsFolder)
            QTest::ignoreMessage(QtWarningMsg, "[Nolvar] font register failed for Geist-Bold.ttf: not a usable font file");
        failOnAnyWarning();
        NolvarFonts(root.path()).registerFaces();
    }
};

QTEST_MAIN(TestNolvarFonts)
#include "tst_nolvar_fonts.moc"
