/*
 * Prepares wake word language model files in a temporary folder and checks their names, their
 * content and when they are made again. A request goes from locale and phrases to a normalised
 * key, then to a query for the model's phones, and ends in a pair of files or in nothing. Counting
 * the phone queries shows whether work was done or an earlier result, good or failed, was reused.
 */
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"

#include "support/RecordingEventLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The US English model's phones.
const QSet<QString> kEnglishPhones{u"AA"_s, u"AE"_s, u"AH"_s, u"AO"_s, u"AW"_s, u"AY"_s, u"B"_s,  u"CH"_s,
                                   u"D"_s,  u"DH"_s, u"EH"_s, u"ER"_s, u"EY"_s, u"F"_s,  u"G"_s,  u"HH"_s,
                                   u"IH"_s, u"IY"_s, u"JH"_s, u"K"_s,  u"L"_s,  u"M"_s,  u"N"_s,  u"NG"_s,
                                   u"OW"_s, u"OY"_s, u"P"_s,  u"R"_s,  u"S"_s,  u"SH"_s, u"T"_s,  u"TH"_s,
                                   u"UH"_s, u"UW"_s, u"V"_s,  u"W"_s,  u"Y"_s,  u"Z"_s,  u"ZH"_s};

// A file that cannot be opened gives the same empty list as a file without lines.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Member order matters: the service is built last, from the folder, phone set, counter and log
// above it, and is destroyed first. Its callback captures this, so a world must stay where it was
// created.
struct ModelWorld {
    QTemporaryDir dir;
    RecordingEventLog log;
    // Read on each query, so a test can change the set after construction and before it asks for a
    // configuration.
    QSet<QString> phones = kEnglishPhones;
    int phoneQueries = 0;
    WakeWordLanguageModelService service{dir.filePath(u"WakeWordLanguageModels"_s),
                                         [this](const QString &) {
                                             ++phoneQueries;
                                             return phones;
                                         },
                                         &log};
};
}

class WakeWordLanguageModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysFollowTheLocaleAndTheNormalisedPhrases();
    void filesSpellTheNameInTheModelsPhones();
    void unspellablePronunciationsAreLeftOut();
    void preparedFilesAreReusedWithoutWork();
    void aFailedKeyIsNotTriedAgain();
};

void WakeWordLanguageModelTest::keysFollowTheLocaleAndTheNormalisedPhrases()
{
    // Trimming and lower-casing make the first two phrases equal, so one remains, and the empty
    // phrase is dropped.
    QCOMPARE(WakeWordLanguageModelService::normalizedPhrases({u" Hey Nolvar "_s, u"hey nolvar"_s, QString()}),
             QStringList{u"hey nolvar"_s});
    // The phrase of 65 characters is dropped, and the rest comes back sorted rather than in the
    // order given.
    QCOMPARE(WakeWordLanguageModelService::normalizedPhrases({u"nolvar"_s, QString(65, u'x'), u"hey nolvar"_s}),
             (QStringList{u"hey nolvar"_s, u"nolvar"_s}));
    // Pinned as a literal, so a changed computation fails here even if it still tells phrases
    // apart.
    QCOMPARE(WakeWordLanguageModelService::fingerprint({u"abc"_s}), u"e71fa2190541574b"_s);
    QCOMPARE(WakeWordLanguageModelService::localeKey(u"en_US"_s), u"en-us"_s);
    QCOMPARE(WakeWordLanguageModelService::localeKey(u"en-US"_s), u"en-us"_s);

    ModelWorld world;
    const auto forward = world.service.configuration(u"en_US"_s, {u"nolvar"_s, u"hey nolvar"_s});
    // Differs from the request above in locale spelling, phrase order and letter case, none of
    // which may lead to other files.
    const auto reversed = world.service.configuration(u"en-US"_s, {u"hey nolvar"_s, u"Nolvar"_s});
    QVERIFY(forward);
    QCOMPARE(reversed, forward);
    QVERIFY(QFileInfo(forward->vocabulary).fileName().startsWith(u"wake-en-us-"_s));
    QVERIFY(world.service.configuration(u"en-US"_s, {u"okay nolvar"_s}) != forward);
    QVERIFY(!world.service.configuration(u"en-US"_s, {u"  "_s}));
}

void WakeWordLanguageModelTest::filesSpellTheNameInTheModelsPhones()
{
    ModelWorld world;
    const auto files = world.service.configuration(u"en-US"_s, {u"hey nolvar"_s, u"nolvar"_s});
    QVERIFY(files);
    // One line per phrase in sorted order, with a tab before the weight. The vocabulary below
    // instead gives a word followed by its phones, separated by spaces.
    QCOMPARE(linesOf(files->languageModel), (QStringList{u"hey nolvar\t80"_s, u"nolvar\t80"_s}));
    const QStringList vocabulary = linesOf(files->vocabulary);
    QCOMPARE(vocabulary.size(), 11);
    QCOMPARE(vocabulary.constFirst(), u"nolvar N OW L V AA R"_s);
    QVERIFY(vocabulary.contains(u"nolvar N AA L V ER"_s));
    // Stress marks are not phones.
    QVERIFY(vocabulary.contains(u"nolvar N OW L V AA R"_s));
}

void WakeWordLanguageModelTest::unspellablePronunciationsAreLeftOut()
{
    QCOMPARE(WakeWordLanguageModelService::modelPhones(u"n \"oU l v A r"_s, kEnglishPhones),
             (QStringList{u"N"_s, u"OW"_s, u"L"_s, u"V"_s, u"AA"_s, u"R"_s}));
    // One sound without a phone refuses the whole pronunciation; it is not returned with a gap.
    QCOMPARE(WakeWordLanguageModelService::modelPhones(u"n \"o l v a R"_s, kEnglishPhones), std::nullopt);

    // A model without the "OW" sound keeps only the pronunciations that do without it.
    ModelWorld world;
    world.phones.remove(u"OW"_s);
    const auto files = world.service.configuration(u"en-US"_s, {u"nolvar"_s});
    QVERIFY(files);
    const QStringList vocabulary = linesOf(files->vocabulary);
    // Without this check the loop below would pass on an empty vocabulary and prove nothing.
    QVERIFY(!vocabulary.isEmpty());
    for (const QString &line : vocabulary)
        QVERIFY2(!line.contains(u" OW "_s), qPrintable(line));

    // With none of the name's sounds the phrases are still favoured.
    ModelWorld bare;
    bare.phones = {u"HH"_s};
    const auto phrasesOnly = bare.service.configuration(u"en-US"_s, {u"nolvar"_s});
    QVERIFY(phrasesOnly);
    QVERIFY(linesOf(phrasesOnly->vocabulary).isEmpty());
    QCOMPARE(linesOf(phrasesOnly->languageModel), QStringList{u"nolvar\t80"_s});
}

void WakeWordLanguageModelTest::preparedFilesAreReusedWithoutWork()
{
    ModelWorld earlier;
    const auto files = earlier.service.configuration(u"en-US"_s, {u"nolvar"_s});
    QVERIFY(files);

    // A later launch over the same folder finds them and does not prepare again.
    WakeWordLanguageModelService later(earlier.dir.filePath(u"WakeWordLanguageModels"_s), [](const QString &) {
        // Called directly because QFAIL contains a plain return, which does not fit a lambda that
        // must return a set.
        QTest::qFail("prepared again", __FILE__, __LINE__);
        return QSet<QString>();
    }, nullptr);
    QCOMPARE(later.configuration(u"en-US"_s, {u"nolvar"_s}), files);
    QCOMPARE(earlier.phoneQueries, 1);
    QCOMPARE(earlier.service.configuration(u"en-US"_s, {u"nolvar"_s}), files);
    QCOMPARE(earlier.phoneQueries, 1);
}

void WakeWordLanguageModelTest::aFailedKeyIsNotTriedAgain()
{
    ModelWorld world;
    // An empty phone set makes preparation fail, unlike a set that merely lacks the name's sounds,
    // which still yields the phrases.
    world.phones.clear();
    QVERIFY(!world.service.configuration(u"de-DE"_s, {u"hey nolvar"_s}));
    QCOMPARE(world.log.entries().size(), 1);
    const auto entry = world.log.entries().constFirst();
    QCOMPARE(entry.kind, EventKind::error);
    QCOMPARE(entry.message, u"Wake custom LM prepare failed"_s);
    QCOMPARE(entry.payload.value(u"step"_s).toString(), u"wake_lm_prepare_failed"_s);
    QCOMPARE(entry.payload.value(u"locale"_s).toString(), u"de-de"_s);

    // A fresh attempt could now succeed, so the refusal below must come from the remembered
    // failure. The log and the query count both stay at 1.
    world.phones = kEnglishPhones;
    QVERIFY(!world.service.configuration(u"de-DE"_s, {u"hey nolvar"_s}));
    QCOMPARE(world.log.entries().size(), 1);
    QCOMPARE(world.phoneQueries, 1);
    QVERIFY(QDir(world.dir.filePath(u"WakeWordLanguageModels"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(WakeWordLanguageModelTest)
#include "tst_wake_word_language_model.moc"
