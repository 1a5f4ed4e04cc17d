#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"
#include "Core/SettingsFileBudget.h"
#include "Core/SettingsFileCheck.h"
#include "support/FileModes.h"
#include "support/SettingsNests.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace BusinessConfig;

namespace
{
using SettingsNests::Container;
using SettingsNests::Marker;
using SettingsNests::Spelling;

// A settings file holding one list in another `depth` deep, as the app's own writer spells it.
QByteArray nestedLists(int depth)
{
    return SettingsNests::file(Marker::plain, Spelling::writersEscapes, Container::list, depth - 1);
}

// How many containers deep `value` goes, following the last element of each list and the first
// of each map, hash and pair.
int nesting(QVariant value)
{
    int seen = 0;
    for (;; ++seen) {
        if (value.typeId() == QMetaType::QVariantList)
            value = value.toList().isEmpty() ? QVariant() : value.toList().constLast();
        else if (value.typeId() == QMetaType::QVariantMap)
            value = value.toMap().first();
        else if (value.typeId() == QMetaType::QVariantHash)
            value = value.toHash().begin().value();
        else if (value.typeId() == QMetaType::QVariantPair)
            value = value.value<QVariantPair>().first;
        else
            return seen;
    }
}

// Set in a copy of this test that only reads the file it names with the INI reader itself and
// prints how deep the interface language's value goes: a crash of the reader ends that copy only.
constexpr char readerChild[] = "NOLVAR_TEST_SETTINGS_READER";

int readInChild(const QByteArray &path)
{
    const QSettings settings(QFile::decodeName(path), QSettings::IniFormat);
    const int depth = nesting(settings.value(u"nolvar.interfaceLanguage"_s));
    std::fputs(QByteArray::number(depth).constData(), stdout);
    return 0;
}

// What the INI reader makes of the file at `path`, run in a child: the depth it printed, or
// nothing when it did not end normally.
std::optional<int> depthSeenByTheReader(const QString &path)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(readerChild), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const int depth = child.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? std::optional(depth) : std::nullopt;
}

// `content`, then zeros up to `sparseBytes` when that is larger, left as a hole in the file.
bool writeFile(const QString &path, const QByteArray &content, qint64 sparseBytes = 0)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && (sparseBytes <= content.size() || file.resize(sparseBytes));
}

// Writes `content` to a new file and renames it over `path`, as an editor saving the file does.
bool replaceFile(const QString &path, const QByteArray &content)
{
    const QString written = path + u".new"_s;
    return writeFile(written, content)
        && ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

// What the INI reader makes of `content`, read from a path of its own: the reader keeps what it
// read of a path it has seen for as long as the file's size and time stay.
QVariantMap readByTheReader(const QByteArray &content)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"read.conf"_s);
    if (!writeFile(path, content))
        return {};
    const QSettings reader(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : reader.allKeys())
        values.insert(key, reader.value(key));
    return values;
}

// The file the INI writer makes of `values`.
QByteArray writtenByTheWriter(const QVariantMap &values)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"written.conf"_s);
    {
        QSettings writer(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            writer.setValue(it.key(), it.value());
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stream of a list of `entries` booleans (five bytes each) that claims `claimed` entries.
QByteArray listOfBooleans(int entries, quint32 claimed)
{
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(QMetaType::QVariantList) << claimed;
    for (int i = 0; i < entries; ++i)
        out << quint32(QMetaType::Bool) << true;
    return stream;
}

// A settings file of `keys` keys, each holding the variant `stream` as the app's writer spells it.
QByteArray keysHolding(int keys, const QByteArray &stream)
{
    const QByteArray value = "@Variant(" + SettingsNests::spelled(stream, Spelling::writersEscapes) + ")\n";
    QByteArray file = "[General]\n";
    for (int key = 0; key < keys; ++key)
        file += "k" + QByteArray::number(key) + '=' + value;
    return file;
}

// A file as an earlier build wrote it, its clipboard history (bytes of UTF-8 text, each escaped
// by the writer) under `key` taking `historyBytes` of it.
QByteArray withEarlierHistory(const QByteArray &key, qint64 historyBytes)
{
    const QByteArray text = QByteArray("\\xe3\\x81\\x82").repeated(historyBytes / 12);
    return "[General]\nkept=true\nnolvar.interfaceLanguage=de\n" + key + "=\"@ByteArray([\\\"" + text + "\\\"])\"\n";
}

// Makes `path` immutable for as long as the answer lives; even root then cannot rename what it
// holds. Empty when the file system or the user cannot.
std::optional<QScopeGuard<std::function<void()>>> immutable(const QString &path)
{
    if (QProcess::execute(u"chattr"_s, {u"+i"_s, path}) != 0)
        return std::nullopt;
    return QScopeGuard<std::function<void()>>([path] { QProcess::execute(u"chattr"_s, {u"-i"_s, path}); });
}
}

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;

private Q_SLOTS:
    void init()
    {
        m_store.reset();
        QFile::remove(m_dir.filePath(u"settings.conf"_s));
        m_store = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
    }

    void clampedSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid = unset
        QTest::addColumn<double>("expected"); // NaN = no value

        const QString silero = u"nolvar.voice.sileroSilenceThresholdPct"_s;
        QTest::newRow("silence 5 -> 20") << silero << QVariant(5) << 20.0;
        QTest::newRow("silence 95 -> 80") << silero << QVariant(95) << 80.0;
        QTest::newRow("silence 0 -> 50") << silero << QVariant(0) << 50.0;
        QTest::newRow("silence unset -> 50") << silero << QVariant() << 50.0;
        QTest::newRow("silence negative -> 50") << silero << QVariant(-30) << 50.0;
        QTest::newRow("silence 60 kept") << silero << QVariant(60) << 60.0;
        QTest::newRow("silence stored as text") << silero << QVariant(u"70"_s) << 70.0;

        const QString endWord = u"nolvar.voice.endWordConfidencePct"_s;
        QTest::newRow("end word 100 -> 0.75") << endWord << QVariant(100) << 0.75;
        QTest::newRow("end word unset -> 0.45") << endWord << QVariant() << 0.45;
        QTest::newRow("end word 10 -> 0.35") << endWord << QVariant(10) << 0.35;

        const QString floor = u"nolvar.voice.rmsRejectFloorDb"_s;
        QTest::newRow("floor -90 -> -65") << floor << QVariant(-90) << -65.0;
        QTest::newRow("floor -10 -> -35") << floor << QVariant(-10) << -35.0;
        QTest::newRow("floor -50 kept") << floor << QVariant(-50) << -50.0;
        QTest::newRow("floor 20 -> -35") << floor << QVariant(20) << -35.0;
        QTest::newRow("floor unset -> none") << floor << QVariant() << qQNaN();
        QTest::newRow("floor 0 -> none") << floor << QVariant(0) << qQNaN();
    }

    void clampedSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, expected);
        if (stored.isValid())
            m_store->setValue(key, stored);

        double actual = qQNaN();
        if (key == SileroThresholdSettings::setting.name())
            actual = SileroThresholdSettings::current(*m_store);
        else if (key == EndWordConfidenceSettings::setting.name())
            actual = EndWordConfidenceSettings::currentGate(*m_store);
        else if (auto floor = RmsRejectFloorSettings::current(*m_store))
            actual = *floor;

        if (qIsNaN(expected))
            QVERIFY2(qIsNaN(actual), qPrintable(QString::number(actual)));
        else
            QVERIFY2(qFuzzyCompare(float(actual), float(expected)), qPrintable(QString::number(actual)));
        // Reading clamps; it never rewrites what the user stored.
        QCOMPARE(m_store->value(key).toString(), stored.toString());
    }

    void presets()
    {
        QCOMPARE(MaxDictationSettings::presets(), (QList<int>{60, 120, 300, 600}));
        QCOMPARE(SileroThresholdSettings::presets(), (QList<int>{30, 40, 50, 60, 70}));
        QCOMPARE(EndWordConfidenceSettings::presets(), (QList<int>{35, 45, 55, 65, 75}));
    }

    void everyWriteSignalsAndPersists()
    {
        QSignalSpy changed(m_store.get(), &SettingsStore::changed);
        m_store->setValue(u"nolvar.perAppSettings.v1"_s, QByteArray("{\"a\":1}"));
        m_store->setValue(u"nolvar.autoEnterDelayMs.org.gnome.TextEditor"_s, 250);
        m_store->remove(u"nolvar.perAppSettings.v1"_s);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(1).at(0).toString(), u"nolvar.autoEnterDelayMs.org.gnome.TextEditor"_s);
        m_store->sync();

        SettingsStore reopened(m_dir.filePath(u"settings.conf"_s));
        QCOMPARE(reopened.integer(u"nolvar.autoEnterDelayMs.org.gnome.TextEditor"_s), 250);
        QVERIFY(!reopened.contains(u"nolvar.perAppSettings.v1"_s));
    }

    void typedReadsOfAbsentOrOddValues()
    {
        QCOMPARE(m_store->integer(u"nolvar.missing"_s), 0);
        QCOMPARE(m_store->boolean(u"nolvar.missing"_s, true), true);
        m_store->setValue(u"nolvar.flag"_s, true);
        m_store->sync();
        SettingsStore reopened(m_dir.filePath(u"settings.conf"_s));
        QCOMPARE(reopened.boolean(u"nolvar.flag"_s), true);
        m_store->setValue(u"nolvar.count"_s, u"not a number"_s);
        QCOMPARE(m_store->integer(u"nolvar.count"_s), 0);
    }

    void tunablesPreferSettingThenEnvironment()
    {
        const QString key = u"nolvar.perf.cpuSpikeThresholdPct"_s;
        qunsetenv("NOLVAR_CPU_SPIKE_THRESHOLD_PCT");
        QCOMPARE(m_store->tunable(key, "NOLVAR_CPU_SPIKE_THRESHOLD_PCT", 85.0), 85.0);
        qputenv("NOLVAR_CPU_SPIKE_THRESHOLD_PCT", "70");
        QCOMPARE(m_store->tunable(key, "NOLVAR_CPU_SPIKE_THRESHOLD_PCT", 85.0), 70.0);
        m_store->setValue(key, 60);
        QCOMPARE(m_store->tunable(key, "NOLVAR_CPU_SPIKE_THRESHOLD_PCT", 85.0), 60.0);
        m_store->setValue(key, 0);
        qputenv("NOLVAR_CPU_SPIKE_THRESHOLD_PCT", "junk");
        QCOMPARE(m_store->tunable(key, "NOLVAR_CPU_SPIKE_THRESHOLD_PCT", 85.0), 85.0);
    }

    // A floored tunable uses whatever the setting holds, raised to its floor, before it looks at
    // the environment; what is not finite gives the built-in value.
    void flooredTunablesRaiseWhatIsStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<double>("expected");
        QTest::newRow("nothing") << QVariant() << QByteArray() << 50.0;
        QTest::newRow("environment") << QVariant() << QByteArray("70") << 70.0;
        QTest::newRow("environment below the floor") << QVariant() << QByteArray("0.5") << 1.0;
        QTest::newRow("environment junk") << QVariant() << QByteArray("abc") << 50.0;
        QTest::newRow("environment infinite") << QVariant() << QByteArray("inf") << 50.0;
        QTest::newRow("setting beats environment") << QVariant(60) << QByteArray("70") << 60.0;
        QTest::newRow("stored 0") << QVariant(0) << QByteArray("70") << 1.0;
        QTest::newRow("stored negative") << QVariant(-3) << QByteArray() << 1.0;
        QTest::newRow("stored text") << QVariant(u"abc"_s) << QByteArray("70") << 1.0;
        QTest::newRow("stored infinite") << QVariant(u"inf"_s) << QByteArray("70") << 50.0;
        QTest::newRow("stored not a number") << QVariant(u"nan"_s) << QByteArray() << 50.0;
    }
    void flooredTunablesRaiseWhatIsStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, environment);
        QFETCH(double, expected);
        static constexpr TunableSetting threshold{"nolvar.test.thresholdPercent", "NOLVAR_TEST_THRESHOLD_PERCENT", 50, 1};
        if (stored.isValid())
            m_store->setValue(threshold.name(), stored);
        else
            m_store->remove(threshold.name());
        if (environment.isNull())
            qunsetenv(threshold.environmentName);
        else
            qputenv(threshold.environmentName, environment);
        QCOMPARE(m_store->get(threshold), expected);
        qunsetenv(threshold.environmentName);
    }

    void declaredSettingsReadTheirBuiltInUntilWritten()
    {
        static constexpr Setting<bool> flag{"nolvar.test.flag", true};
        static constexpr Setting<int> count{"nolvar.test.count", 7};
        static const Setting<QString> name{"nolvar.test.name", u"fallback"_s};
        static constexpr BoundedSetting<qint64> delay{"nolvar.test.delayMs", 250, 50, 1000};
        static const Setting<QVariant> loose{"nolvar.test.loose", QVariant(u"fallback"_s)};

        QCOMPARE(m_store->get(flag), true);
        QCOMPARE(m_store->get(count), 7);
        QCOMPARE(m_store->get(name), u"fallback"_s);
        QCOMPARE(m_store->get(delay), 250);
        QCOMPARE(m_store->get(loose), QVariant(u"fallback"_s));
        QVERIFY(!m_store->isSet(flag));

        QSignalSpy changed(m_store.get(), &SettingsStore::changed);
        m_store->set(flag, false);
        m_store->set(count, 0);
        m_store->set(name, u"given"_s);
        m_store->set(delay, qint64(5000));
        m_store->set(loose, QVariant(QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(changed.count(), 5);
        m_store->sync();

        SettingsStore reopened(m_dir.filePath(u"settings.conf"_s));
        QCOMPARE(reopened.get(flag), false);
        QCOMPARE(reopened.get(count), 0); // a plain setting keeps a written zero
        QCOMPARE(reopened.get(name), u"given"_s);
        QCOMPARE(reopened.get(delay), 1000); // bounded: clamped where read
        QCOMPARE(reopened.get(loose).toStringList(), (QStringList{u"a"_s, u"b"_s}));

        m_store->set(delay, qint64(-3));
        QCOMPARE(m_store->get(delay), 250);
        m_store->reset(flag);
        QCOMPARE(m_store->get(flag), true);
    }

    // The file keeps the clipboard history. Under a umask of 022 a new file and folder would be
    // readable by every user, and an older build's loose ones would stay so; QSettings replaces the
    // file on each write, which must not bring the loose mode back either.
    void theFileAndItsFolderArePrivate_data()
    {
        QTest::addColumn<int>("folderBefore"); // -1: no folder yet
        QTest::addColumn<int>("fileBefore");   // -1: no file yet
        QTest::newRow("first start") << -1 << -1;
        QTest::newRow("folder made, no file yet") << 0755 << -1;
        QTest::newRow("an older build's loose folder and file") << 0755 << 0644;
        QTest::newRow("file open to the group") << 0700 << 0660;
    }
    void theFileAndItsFolderArePrivate()
    {
        QFETCH(int, folderBefore);
        QFETCH(int, fileBefore);
        const UsualUmask umask;
        const QTemporaryDir config;
        const QString folder = config.filePath(u"nolvar"_s);
        const QString path = folder + u"/nolvar.conf"_s;
        if (folderBefore >= 0) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderBefore)) == 0);
        }
        if (fileBefore >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nkept=true\n");
            file.close();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(fileBefore)) == 0);
        }

        SettingsStore store(path);
        QCOMPARE(fileMode(folder), mode_t(0700));
        QCOMPARE(fileMode(path), mode_t(0600));
        store.setValue(u"nolvar.clipboardHistory.items"_s, QStringList{u"a dictated text"_s});
        store.sync();
        QCOMPARE(fileMode(path), mode_t(0600));
        QCOMPARE(fileMode(folder), mode_t(0700));
        // Tightening keeps what was stored.
        QCOMPARE(store.boolean(u"kept"_s), fileBefore >= 0);
        SettingsStore reopened(path);
        QCOMPARE(reopened.stringList(u"nolvar.clipboardHistory.items"_s), QStringList{u"a dictated text"_s});
    }

    // A settings file that is a symbolic link is neither tightened nor written through: its
    // target keeps its mode and content, and the settings live in memory for the run.
    void aLinkedSettingsFileIsNeverFollowed()
    {
        const UsualUmask umask;
        const QTemporaryDir config;
        const QString folder = config.filePath(u"nolvar"_s);
        const QString path = folder + u"/nolvar.conf"_s;
        const QString target = config.filePath(u"elsewhere.conf"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(plantFile(target, "not ours\n", 0644));
        QVERIFY(QFile::link(target, path));

        SettingsStore store(path);
        store.setValue(u"nolvar.clipboardHistory.items"_s, QStringList{u"a dictated text"_s});
        store.sync();
        QCOMPARE(store.stringList(u"nolvar.clipboardHistory.items"_s), QStringList{u"a dictated text"_s});
        QCOMPARE(fileMode(target), mode_t(0644));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not ours\n"));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    // A file no build of the app could have written never reaches the INI reader, whose variant
    // decoding recurses once per nested list: it is kept aside untouched under a new name, the
    // settings start from their defaults, and writing them works again. A file of the app's own
    // kind, with its flat maps and lists, is read as it is.
    void aFileBeyondWhatTheAppWritesIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("sparseBytes");
        QTest::addColumn<int>("depth"); // -1: refused
        QTest::newRow("lists nested 50,000 deep") << nestedLists(50000) << qint64(0) << -1;
        QTest::newRow("hashes nested 50,000 deep")
            << SettingsNests::file(Marker::plain, Spelling::writersEscapes, Container::hash, 50000) << qint64(0) << -1;
        QTest::newRow("pairs nested 50,000 deep")
            << SettingsNests::file(Marker::plain, Spelling::writersEscapes, Container::pair, 50000) << qint64(0) << -1;
        QTest::newRow("larger than any settings file")
            << QByteArray("[General]\nkept=true\n") << qint64(40) * 1024 * 1024 << -1;
        // The same spelling, shallow: read as the lists it spells.
        QTest::newRow("lists nested 3 deep") << nestedLists(3) << qint64(0) << 3;
        // What the app writes: flat maps of text beside plain values.
        const QTemporaryDir written;
        {
            SettingsStore store(written.filePath(u"nolvar.conf"_s));
            store.setValue(u"kept"_s, true);
            store.setValue(u"nolvar.interfaceLanguage"_s, QVariantMap{{u"k"_s, u"v"_s}, {u"l"_s, u"w"_s}});
            store.setValue(u"promptTemplateLocaleAttributionV1"_s, QVariantMap{{u"k"_s, u"v"_s}, {u"l"_s, u"w"_s}});
        }
        QFile file(written.filePath(u"nolvar.conf"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow("the app's own kind") << file.readAll() << qint64(0) << 1;
        // An earlier build's history alone takes the file past the limit: read, so that the
        // history is cut to its bounds rather than every setting lost. Any other value is not.
        const qint64 past = SettingsFileCheck::maximumBytes + 1024 * 1024;
        QTest::newRow("an earlier build's history past the limit")
            << withEarlierHistory(SettingsFileCheck::unboundedHistoryKey, past) << qint64(0) << 0;
        QTest::newRow("another value past the limit")
            << withEarlierHistory("nolvar.voiceTemplates.v3", past) << qint64(0) << -1;
        // Past even that: the history is left out and every other setting read.
        const QByteArray unreadable = withEarlierHistory(SettingsFileCheck::unboundedHistoryKey, 0).chopped(4);
        QTest::newRow("an earlier build's history past what is read")
            << unreadable << SettingsFileCheck::largestReadable + 1024 * 1024 << 0;
    }

    void aFileBeyondWhatTheAppWritesIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, sparseBytes);
        QFETCH(int, depth);
        const QTemporaryDir config;
        const QString path = config.filePath(u"nolvar.conf"_s);
        QVERIFY(writeFile(path, content, sparseBytes));

        SettingsStore store(path);
        // The reader's decoding, where the stack ran out.
        for (const QString &key : store.keys())
            QVERIFY(store.value(key).isValid());
        QCOMPARE(store.setAside().has_value(), depth < 0);
        if (depth >= 0) {
            QCOMPARE(nesting(store.value(u"nolvar.interfaceLanguage"_s)), depth);
            QVERIFY(store.boolean(u"kept"_s));
            if (sparseBytes > 0) {
                QVERIFY(!store.contains(QString::fromLatin1(SettingsFileCheck::unboundedHistoryKey)));
                QVERIFY(QFileInfo(path).size() < 1024);
            }
            return;
        }
        QVERIFY(store.keys().isEmpty());
        QVERIFY(!store.setAside()->reason.isEmpty());
        const QString keptAs = store.setAside()->keptAs;
        QVERIFY2(keptAs.startsWith(path + u".refused-"_s), qPrintable(keptAs));
        QFile kept(keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.size(), sparseBytes > 0 ? sparseBytes : content.size());
        QCOMPARE(kept.read(content.size()), content);
        store.setValue(u"kept"_s, true);
        store.sync();
        QCOMPARE(fileMode(path), mode_t(0600));
        QVERIFY(SettingsStore(path).boolean(u"kept"_s));
        QVERIFY(!SettingsStore(path).setAside());
    }

    // However a nest is spelled (the marker in escapes, the stream's bytes in octal, in hex the
    // reader cuts to 16 bits or raw, a list named by its type's name, hashes and pairs, a
    // date-time's stream, a list's part), the check judges what the INI reader will decode: a
    // shallow one the reader itself, in a child, sees as deep as it was written, and passes; a
    // deep one is refused and kept aside before the reader sees it.
    void nestsAreJudgedAsTheReaderDecodesThem_data()
    {
        QTest::addColumn<Marker>("marker");
        QTest::addColumn<Spelling>("spelling");
        QTest::addColumn<Container>("container");
        for (const Marker marker : SettingsNests::markers)
            QTest::addRow("marker %d", int(marker)) << marker << Spelling::writersEscapes << Container::list;
        for (const Spelling spelling : SettingsNests::spellings)
            QTest::addRow("spelling %d", int(spelling)) << Marker::octal << spelling << Container::list;
        // The reader takes upper-case hex digits as it takes lower-case ones, in the marker
        // ("@Varia\x6Et(") as in the stream.
        QTest::newRow("marker and stream in upper-case hex")
            << Marker::upperHex << Spelling::upperHex << Container::hash;
        for (const Container container : SettingsNests::containers)
            QTest::addRow("container %d", int(container)) << Marker::plain << Spelling::raw << container;
        QTest::newRow("a list by name in a date-time's stream")
            << Marker::dateTime << Spelling::wrappingHex << Container::listByName;
        QTest::newRow("a map by name in a list's part") << Marker::inList << Spelling::octal << Container::mapByName;
    }
    void nestsAreJudgedAsTheReaderDecodesThem()
    {
        QFETCH(Marker, marker);
        QFETCH(Spelling, spelling);
        QFETCH(Container, container);
        const QTemporaryDir config;

        const QString shallow = config.filePath(u"shallow.conf"_s);
        const int depth = 12;
        QVERIFY(writeFile(shallow, SettingsNests::file(marker, spelling, container, depth)));
        QCOMPARE(SettingsFileCheck::refusalOf(shallow).inEnglish(), QString());
        // The nest and its innermost empty list, and the list it is a part of.
        QCOMPARE(depthSeenByTheReader(shallow), std::optional(depth + 1 + (marker == Marker::inList ? 1 : 0)));

        const QString deep = config.filePath(u"nolvar.conf"_s);
        // Far past the bound, yet quick to write and check.
        const QByteArray content = SettingsNests::file(marker, spelling, container, 20000);
        QVERIFY(writeFile(deep, content));
        SettingsStore store(deep);
        QVERIFY(store.setAside());
        const QString reason = store.setAside()->reason.inEnglish();
        QVERIFY2(reason.contains(u"deep"_s), qPrintable(reason));
        QVERIFY(store.keys().isEmpty());
        QFile kept(store.setAside()->keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
    }

    // A value of a kind the app never writes is refused whatever its depth: only plain values
    // and lists, maps and pairs of them are decoded. The app's own date-times and maps pass.
    void onlyThePlainKindsTheAppWritesAreDecoded_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a date-time") << QVariant(QDateTime(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC)) << false;
        QTest::newRow("a map of texts, numbers and lists")
            << QVariant(QVariantMap{{u"a"_s, u"b"_s}, {u"n"_s, 3}, {u"l"_s, QStringList{u"x"_s}}, {u"d"_s, 2.5}})
            << false;
        QTest::newRow("a list of one list") << QVariant(QVariantList{QVariantList{u"x"_s}}) << false;
        QTest::newRow("a web address") << QVariant(QUrl(u"https://example.org"_s)) << true;
        QTest::newRow("a map holding an identifier") << QVariant(QVariantMap{{u"id"_s, QUuid::createUuid()}}) << true;
    }
    void onlyThePlainKindsTheAppWritesAreDecoded()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, refused);
        const QTemporaryDir config;
        const QString path = config.filePath(u"nolvar.conf"_s);
        {
            QSettings writer(path, QSettings::IniFormat);
            writer.setValue(u"value"_s, value);
        }
        const QString refusal = SettingsFileCheck::refusalOf(path).inEnglish();
        QVERIFY2(refusal.isEmpty() != refused, qPrintable(refusal));
        if (refused)
            QVERIFY2(refusal.contains(u"never writes"_s), qPrintable(refusal));
        else
            QCOMPARE(SettingsStore(path).value(u"value"_s), value);
    }

    // Two bounds hold as the reader would meet the file: a list claims no more entries than the
    // bytes after its claim could hold at four a piece (its smallest stored entry), since the
    // reader makes room for them all before it reads one; and the file holds at most 256 lists
    // and maps, counted over all its values, not one value at a time. What passes, the reader
    // reads as it is written.
    void claimsAndCountsAreBoundedOverTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal"); // empty: read
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("entries"); // of each list
        QTest::newRow("a list claiming the entries it holds")
            << keysHolding(1, listOfBooleans(8, 8)) << QString() << 1 << 8;
        // Forty bytes follow the claim: room for 20 at one a byte, for 10 at four.
        QTest::newRow("a list claiming more than four bytes an entry leave")
            << keysHolding(1, listOfBooleans(8, 20)) << u"claims 20 entries"_s << 0 << 0;
        QTest::newRow("256 keys of one small list each")
            << keysHolding(SettingsFileCheck::maximumContainers, listOfBooleans(1, 1)) << QString() << 256 << 1;
        QTest::newRow("300 keys of one small list each")
            << keysHolding(300, listOfBooleans(1, 1)) << u"nests 257 lists or maps, more than 256"_s << 0 << 0;
    }
    void claimsAndCountsAreBoundedOverTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        QFETCH(int, lists);
        QFETCH(int, entries);
        const QString reason = SettingsFileCheck::refusalOfContent(content).inEnglish();
        if (!refusal.isEmpty()) {
            QVERIFY2(reason.contains(refusal), qPrintable(reason));
            return;
        }
        QCOMPARE(reason, QString());
        const QVariantMap read = readByTheReader(content);
        QCOMPARE(read.size(), lists);
        for (const QVariant &value : read) {
            QCOMPARE(value.typeId(), QMetaType::QVariantList);
            QCOMPARE(value.toList().size(), entries);
        }
    }

    // Another program's change of the open file, which QSettings reads at its next sync, passes
    // the check a file passes at launch. Refused, it is kept aside, the file gets back what the
    // store holds (and then the write that made it sync), the store tells it, and the same
    // change again is kept and told once; nothing of it is read. A change of the app's own kind
    // is read and kept beside the store's writes.
    void aChangeWhileOpenIsJudgedBeforeItIsRead_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QString>("refusal"); // empty: read
        QTest::newRow("lists nested 60,000 deep") << nestedLists(60000) << u"more than 16 deep"_s;
        QTest::newRow("hashes nested deep in upper-case hex")
            << SettingsNests::file(Marker::upperHex, Spelling::upperHex, Container::hash, 20000)
            << u"more than 16 deep"_s;
        QTest::newRow("a kind the app never writes")
            << writtenByTheWriter({{u"kept"_s, true}, {u"link"_s, QUrl(u"https://example.org"_s)}})
            << u"never writes"_s;
        const QByteArray large = "[General]\nkept=true\nnolvar.voiceTemplates.v3="
            + QByteArray(SettingsFileCheck::maximumBytes, 'a') + '\n';
        QTest::newRow("larger than any settings file") << large << u"more than 33554432"_s;
        QTest::newRow("an edit of the app's own kind") << QByteArray("[General]\nkept=true\nedited=yes\n") << QString();
    }
    void aChangeWhileOpenIsJudgedBeforeItIsRead()
    {
        QFETCH(QByteArray, change);
        QFETCH(QString, refusal);
        const QTemporaryDir config;
        const QString path = config.filePath(u"nolvar.conf"_s);
        SettingsStore store(path);
        QSignalSpy refused(&store, &SettingsStore::changeRefused);
        store.setValue(u"kept"_s, true);
        store.sync();

        const auto onDisk = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? readByTheReader(file.readAll()) : QVariantMap();
        };
        QVERIFY(replaceFile(path, change));
        // A sync with nothing to write reads the file again all the same.
        store.sync();
        QVERIFY(store.boolean(u"kept"_s));
        QCOMPARE(refused.count(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QCOMPARE(onDisk(), (QVariantMap{{u"kept"_s, u"true"_s}}));
        store.setValue(u"written"_s, 7);
        store.sync();
        QCOMPARE(store.integer(u"written"_s), 7);
        QVERIFY(store.boolean(u"kept"_s));
        QCOMPARE(onDisk().value(u"written"_s).toInt(), 7);
        QCOMPARE(onDisk().value(u"kept"_s).toString(), u"true"_s);
        if (refusal.isEmpty()) {
            QCOMPARE(refused.count(), 0);
            QCOMPARE(store.string(u"edited"_s), u"yes"_s);
            QCOMPARE(onDisk().value(u"edited"_s).toString(), u"yes"_s);
            return;
        }
        QCOMPARE(refused.count(), 1);
        const auto told = refused.first().first().value<SettingsStore::SetAside>();
        QVERIFY2(told.reason.inEnglish().contains(refusal), qPrintable(told.reason.inEnglish()));
        QVERIFY2(told.keptAs.startsWith(path + u".refused-"_s), qPrintable(told.keptAs));
        QFile kept(told.keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), change);
        QCOMPARE(onDisk().size(), 2);
        QCOMPARE(fileMode(path), mode_t(0600));

        QVERIFY(replaceFile(path, change));
        store.setValue(u"written"_s, 8);
        store.sync();
        QCOMPARE(refused.count(), 1);
        QCOMPARE(QDir(config.path()).entryList({u"nolvar.conf.refused-*"_s}).size(), 1);
        QCOMPARE(store.integer(u"written"_s), 8);
        QVERIFY(store.boolean(u"kept"_s));
        QCOMPARE(onDisk().value(u"written"_s).toInt(), 8);
    }

    // The store keeps what it writes within half of what the launch check lets a file hold,
    // counted as the writer will write it (escapes and all): a write past that, or of a kind the
    // check refuses, is left out and the setting keeps its value; the clipboard history, which
    // bounds itself, is not counted. What another program wrote to the open file counts as well
    // as the store's own writes. Whatever was written, the file then passes the check.
    void writesStayWithinWhatTheLaunchCheckAllows_data()
    {
        QTest::addColumn<QVariantList>("writes"); // of [key, value]
        QTest::addColumn<QString>("taken"); // "y" or "n" for each write
        QTest::addColumn<QByteArray>("elsewhere"); // another program's file, once the store is open
        const auto writes = [](int count, const QVariant &value) {
            QVariantList made;
            for (int i = 0; i < count; ++i)
                made.append(QVariant(QVariantList{u"v%1"_s.arg(i), value}));
            return made;
        };
        constexpr qsizetype mebibyte = 1024 * 1024;
        QTest::newRow("one value past the budget")
            << writes(1, QByteArray(17 * mebibyte, 'a')) << u"n"_s << QByteArray();
        QTest::newRow("one within it") << writes(1, QByteArray(15 * mebibyte, 'a')) << u"y"_s << QByteArray();
        // Each byte written "\x1", four in the file.
        QTest::newRow("a value its escapes take past it")
            << writes(1, QByteArray(5 * mebibyte, '\x01')) << u"n"_s << QByteArray();
        QTest::newRow("values that together pass it")
            << writes(4, QByteArray(5 * mebibyte, 'a')) << u"yyyn"_s << QByteArray();
        QTest::newRow("a kind the check refuses")
            << writes(1, QUrl(u"https://example.org"_s)) << u"n"_s << QByteArray();
        QTest::newRow("lists past the count the check allows")
            << writes(SettingsFileBudget::maximumContainers + 2, QVariantList{1})
            << QString(SettingsFileBudget::maximumContainers, u'y') + u"nn"_s << QByteArray();
        QVariantList history = writes(3, QByteArray(5 * mebibyte, 'a'));
        history.prepend(QVariant(
            QVariantList{QString::fromLatin1(SettingsFileCheck::unboundedHistoryKey), QByteArray(4 * mebibyte, 'h')}));
        QTest::newRow("the clipboard history left out") << history << u"yyyy"_s << QByteArray();
        QVariantList shrinking = writes(3, QByteArray(5 * mebibyte, 'a'));
        shrinking.append(QVariant(QVariantList{u"v0"_s, QByteArray(2 * mebibyte, 'b')}));
        shrinking.append(QVariant(QVariantList{u"v3"_s, QByteArray(3 * mebibyte, 'c')}));
        QTest::newRow("room made by a smaller value") << shrinking << u"yyyyy"_s << QByteArray();
        // Another program's value in the file, as its own writer would spell it.
        const auto grown = [](const QString &key, qsizetype bytes) {
            return writtenByTheWriter({{u"kept"_s, true}, {key, QByteArray(bytes, 'g')}});
        };
        QTest::newRow("a file another program grew past the budget")
            << writes(2, QByteArray(mebibyte, 'a')) << u"nn"_s << grown(u"other"_s, 22 * mebibyte);
        QTest::newRow("the room another program left")
            << writes(2, QByteArray(5 * mebibyte, 'a')) << u"yn"_s << grown(u"other"_s, 10 * mebibyte);
        QVariantList overOthers = writes(2, QByteArray(5 * mebibyte, 'a'));
        overOthers.prepend(QVariant(QVariantList{u"v1"_s, QByteArray(mebibyte, 'b')}));
        QTest::newRow("room made over another program's value")
            << overOthers << u"yyy"_s << grown(u"v1"_s, 22 * mebibyte);
    }

    void writesStayWithinWhatTheLaunchCheckAllows()
    {
        QFETCH(QVariantList, writes);
        QFETCH(QString, taken);
        QFETCH(QByteArray, elsewhere);
        const QTemporaryDir config;
        const QString path = config.filePath(u"nolvar.conf"_s);
        SettingsStore store(path);
        if (!elsewhere.isEmpty())
            QVERIFY(replaceFile(path, elsewhere));
        for (qsizetype i = 0; i < writes.size(); ++i) {
            const QString key = writes.at(i).toList().at(0).toString();
            const QVariant value = writes.at(i).toList().at(1);
            const QVariant before = store.value(key);
            store.setValue(key, value);
            QVERIFY2((store.value(key) == value) == (taken.at(i) == u'y'), qPrintable(u"write %1"_s.arg(i)));
            if (taken.at(i) == u'n')
                QCOMPARE(store.value(key), before);
        }
        store.sync();
        QCOMPARE(SettingsFileCheck::refusalOf(path).inEnglish(), QString());
        QVERIFY(QFileInfo(path).size() <= SettingsFileBudget::maximumBytes + 16 * 1024 * 1024);
    }

    // A refused file that cannot be moved aside (its folder immutable, which even root cannot
    // change) is never read: the settings live in memory for the run and the file stays whole.
    void aRefusedFileThatCannotBeMovedAsideIsNeverRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("sparseBytes");
        QTest::newRow("lists nested 60,000 deep") << nestedLists(60000) << qint64(0);
        QTest::newRow("larger than any settings file")
            << QByteArray("[General]\nkept=true\n") << qint64(40) * 1024 * 1024;
    }
    void aRefusedFileThatCannotBeMovedAsideIsNeverRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, sparseBytes);
        const QTemporaryDir config;
        const QString path = config.filePath(u"nolvar.conf"_s);
        QVERIFY(writeFile(path, content, sparseBytes));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const auto locked = immutable(config.path());
        if (!locked)
            QSKIP("chattr cannot make the folder immutable here");
        {
            SettingsStore store(path);
            QVERIFY(store.setAside());
            QVERIFY(store.setAside()->keptAs.isEmpty());
            QVERIFY(store.keys().isEmpty());
            QVERIFY(!store.boolean(u"kept"_s));
            store.setValue(u"written"_s, true);
            store.sync();
            QVERIFY(store.boolean(u"written"_s));
        }
        QCOMPARE(QDir(config.path()).entryList(QDir::Files), QStringList{u"nolvar.conf"_s});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), sparseBytes > 0 ? sparseBytes : content.size());
        QCOMPARE(file.read(content.size()), content);
    }

    // A hand-edited "2.7" under an integer key is a number the user meant: its whole part counts,
    // it must not fall back to the built-in value.
    void realNumbersUnderIntegerSettingsAreTruncated_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("reopen"); // read back from the INI file, where it is text
        QTest::addColumn<int>("plain");
        QTest::addColumn<qint64>("bounded");

        QTest::newRow("real in memory") << QVariant(60.9) << false << 60 << qint64(60);
        QTest::newRow("real from the file") << QVariant(60.9) << true << 60 << qint64(60);
        QTest::newRow("real text") << QVariant(u"300.2"_s) << true << 300 << qint64(300);
        QTest::newRow("real above the bound") << QVariant(5000.5) << true << 5000 << qint64(1000);
        QTest::newRow("negative real") << QVariant(-2.7) << true << -2 << qint64(250);
        QTest::newRow("not a finite number") << QVariant(qInf()) << false << 0 << qint64(250);
    }

    void realNumbersUnderIntegerSettingsAreTruncated()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, reopen);
        QFETCH(int, plain);
        QFETCH(qint64, bounded);
        static constexpr Setting<int> count{"nolvar.test.count", 7};
        static constexpr BoundedSetting<qint64> delay{"nolvar.test.delayMs", 250, 50, 1000};

        m_store->setValue(count.name(), stored);
        m_store->setValue(delay.name(), stored);
        m_store->sync();
        SettingsStore reopened(m_dir.filePath(u"settings.conf"_s));
        const SettingsStore &store = reopen ? reopened : *m_store;
        QCOMPARE(store.get(count), plain);
        QCOMPARE(store.get(delay), bounded);
    }
};

int main(int argc, char **argv)
{
    if (const QByteArray path = qgetenv(readerChild); !path.isEmpty()) {
        QCoreApplication app(argc, argv);
        return readInChild(path);
    }
    QCoreApplication app(argc, argv);
    TestSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
