#include "Auth/GzipFile.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "PrivacySweep.h"
#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
// Distinctive enough that no file holds them by chance; the tokens carry characters that
// percent-encoding changes, so that form differs from the raw one.
const DictationRun::Secrets secrets{u"e2e.access+Tok/9f3Kq=Zr71x"_s, u"e2e.refresh+Tok/Vb82m=Lp03w"_s,
                                    u"9c1e5b7a3f2d4e6c8b0a1f3e5d7c9b2a4f6e8d0c1b3a5f7e9d2c4b6a8f0e1d3c"_s};
// Spoken for more than 4 s: a hotkey dictation that long is where a silent classifier would have
// the recording kept.
const DictationRun::Dictation dictation{
    u"Amber falcon ledger ninety one. Copper lantern, quiet harbour, seven orchids and a silver kettle."_s,
    u"amber falcon ledger ninety one"_s, u"Amber falcon ledger, ninety-one."_s};
// The window's instance name, which names its application; its class, the test program's name, is
// the application's name on screen.
const QByteArray windowInstance = "e2e-ledger-q7v3";

// What a dictation may leave behind: the secrets nowhere, the dictated text only in the history
// store (the database and the files SQLite keeps beside it).
PrivacySweep sweepOf(const AppHome &home)
{
    PrivacySweep sweep({home.root()});
    sweep.addSecret(u"access token"_s, secrets.accessToken);
    sweep.addSecret(u"refresh token"_s, secrets.refreshToken);
    sweep.addSecret(u"app secret"_s, secrets.appSecret);
    const QString history = home.historyStorePath();
    const auto inHistory = [history](const QString &file) { return file.startsWith(history); };
    sweep.addConfined(u"dictated text"_s, dictation.polished, inHistory);
    sweep.addConfined(u"transcript"_s, dictation.transcript, inHistory);
    // The history says which application each dictation went to; nothing else may.
    sweep.addConfined(u"application id"_s, QString::fromLatin1(windowInstance), inHistory);
    sweep.addConfined(u"application name"_s, QCoreApplication::applicationName(), inHistory);
    return sweep;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeDatabase(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plant"_s);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            written = query.exec(u"CREATE TABLE notes (body TEXT)"_s) && query.prepare(u"INSERT INTO notes VALUES (?)"_s);
            query.addBindValue(text);
            written = written && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"plant"_s);
    return written;
}

// Files the recording could have been left in: WAV by its header.
QStringList audioFilesUnder(const QString &root)
{
    QStringList found;
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = file.read(12);
        if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
            found.append(file.fileName());
    }
    return found;
}
}

// After a whole dictation and an orderly quit, nothing the run wrote keeps a secret, the
// dictated text is only where the history keeps it, and what holds the user's values is the
// user's alone. The sweep itself is shown to find what it looks for, in every form it looks for
// it in, and every loose mode.
class TestPrivacySweep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dictationLeavesNoSecretAndNoTextBehind()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        // The usual umask of a desktop session: what the application makes is open to everyone
        // unless it says otherwise.
        const UsualUmask umask;
        // Read when the first window is made.
        qputenv("RESOURCE_NAME", windowInstance);
        DictationRun run(secrets, dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        // The settings as an older build left them, readable by everyone: the application tightens
        // them when it opens them.
        const QString settingsFolder = QFileInfo(run.home().settingsPath()).path();
        QVERIFY(::chmod(QFile::encodeName(settingsFolder).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(run.home().settingsPath()).constData(), 0644) == 0);
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));
        QVERIFY2(run.waitForHistory(dictation.polished), qPrintable(run.failure()));
        QVERIFY2(run.quit(), qPrintable(run.failure()));
        // The secrets were in play: the backend had both from the application.
        QCOMPARE(run.uploads().first().header("Authorization"), "Bearer " + secrets.accessToken.toUtf8());
        QCOMPARE(run.uploads().first().header("X-App-Secret"), secrets.appSecret.toUtf8());

        // What holds the user's values is the user's alone: the settings, the history store and the
        // private runtime folder. Looked at before this test opens the settings itself.
        PrivacySweep sweep = sweepOf(run.home());
        for (const QString &folder : {settingsFolder, QFileInfo(run.home().historyStorePath()).path(),
                                      run.home().path("runtime") + u"/nolvar"_s})
            sweep.addPrivateFolder(folder);
        const QList<PrivacySweep::Finding> loose = sweep.looseModes();
        QVERIFY2(loose.isEmpty(), qPrintable(PrivacySweep::listed(loose)));
        QCOMPARE(fileMode(settingsFolder), mode_t(0700));
        QCOMPARE(fileMode(run.home().settingsPath()), mode_t(0600));

        // The clipboard history is kept in the settings on purpose, for the clipboard hotkeys after a
        // restart: it holds the text, and is taken out so that nothing else in the file may.
        {
            SettingsStore settings(run.home().settingsPath());
            QVERIFY(settings.get(DeliverySettings::clipboardItems).contains(dictation.polished.toUtf8()));
            settings.reset(DeliverySettings::clipboardItems);
            settings.sync();
        }
        const QList<PrivacySweep::Finding> violations = sweep.violations();
        QVERIFY2(violations.isEmpty(), qPrintable(PrivacySweep::listed(violations)));
        // The sweep reads where the text is meant to be, inside the database, and finds it there.
        // So does the application the text went to.
        const QList<PrivacySweep::Finding> all = sweep.occurrences();
        for (const QString &kept : {u"dictated text"_s, u"application id"_s})
            QVERIFY2(std::any_of(all.cbegin(), all.cend(),
                                 [&](const PrivacySweep::Finding &f) {
                                     return f.value == kept && f.file.startsWith(run.home().historyStorePath());
                                 }),
                     qPrintable(kept + u": "_s + PrivacySweep::listed(all)));
        const QStringList audio = audioFilesUnder(run.home().root());
        QVERIFY2(audio.isEmpty(), qPrintable(audio.join(u'\n')));
        // The recording was long enough for the diagnostic copy, and none was made.
        const QString captureEnded = run.journal().messages().split(u'\n').filter(u"Dictation capture ended"_s).value(0);
        static const QRegularExpression seconds(u"\\(([0-9.]+)s\\)"_s);
        QVERIFY2(seconds.match(captureEnded).captured(1).toDouble() >= 4.0, qPrintable(captureEnded));
        const QDir debugAudio(run.home().path("runtime") + u"/nolvar/nolvar-debug-audio"_s);
        QVERIFY2(debugAudio.entryList(QDir::Files).isEmpty(), qPrintable(debugAudio.entryList(QDir::Files).join(u' ')));

        // The same sweep of the same home turns red once a copy is planted in its cache.
        QVERIFY(writeFile(run.home().path("cache") + u"/nolvar/planted.txt"_s, secrets.refreshToken.toUtf8()));
        const QList<PrivacySweep::Finding> planted = sweep.violations();
        QCOMPARE(planted.size(), 1);
        QCOMPARE(planted.first().value, u"refresh token"_s);
    }

    // Each plant is one way a copy could be kept; the sweep must find every one.
    void plantedCopiesAreFound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("sqliteText");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("form");

        const QByteArray access = secrets.accessToken.toUtf8();
        const QByteArray refresh = secrets.refreshToken.toUtf8();
        const QByteArray secret = secrets.appSecret.toUtf8();
        const QString cache = u"cache/nolvar/"_s;
        const auto gzipped = [](const QByteArray &text) { return GzipFile::compress(text).value_or(QByteArray()); };
        QTest::newRow("raw, in a cache file") << cache + u"state.json"_s << "{\"t\":\"" + access + "\"}" << QString()
                                             << u"access token"_s << u"raw"_s;
        QTest::newRow("base64 at offset 1 of a longer encoding")
            << cache + u"blob"_s << ("x" + refresh + "yz").toBase64() << QString() << u"refresh token"_s
            << u"base64@1"_s;
        QTest::newRow("base64url at offset 2")
            << cache + u"blob"_s << ("ab" + access + "!").toBase64(QByteArray::Base64UrlEncoding) << QString()
            << u"access token"_s << u"base64url@2"_s;
        QTest::newRow("percent-encoded in a URL")
            << u"tmp/request.log"_s << "GET /cb?code=" + QUrl::toPercentEncoding(secrets.refreshToken) + "&x=1"
            << QString() << u"refresh token"_s << u"percent"_s;
        QTest::newRow("UTF-16")
            << u"state/nolvar/u16"_s
            << QByteArray(reinterpret_cast<const char *>(secrets.appSecret.utf16()), secrets.appSecret.size() * 2)
            << QString() << u"app secret"_s << u"utf-16"_s;
        QTest::newRow("inside a gzip-compressed log") << u"data/nolvar/logs.gz"_s
                                                      << gzipped("line one\nX-App-Secret: " + secret + "\n")
                                                      << QString() << u"app secret"_s << u"raw inside gzip"_s;
        QTest::newRow("inside an SQLite database") << cache + u"cache.sqlite"_s << QByteArray()
                                                   << secrets.accessToken << u"access token"_s << u"raw"_s;
        QTest::newRow("dictated text in the settings")
            << u"config/nolvar/nolvar.conf"_s << "[General]\nlast=" + dictation.polished.toUtf8() << QString()
            << u"dictated text"_s << u"raw"_s;
        QTest::newRow("transcript in another database")
            << u"data/nolvar/other.sqlite"_s << QByteArray() << dictation.transcript << u"transcript"_s << u"raw"_s;
        // Where the history keeps it, the text is no leak.
        QTest::newRow("dictated text in the history store")
            << u"data/nolvar/nolvar.sqlite"_s << QByteArray() << dictation.polished << QString() << QString();
    }
    void plantedCopiesAreFound()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, sqliteText);
        QFETCH(QString, value);
        QFETCH(QString, form);

        AppHome home;
        const QString path = home.root() + u'/' + file;
        QVERIFY(sqliteText.isEmpty() ? writeFile(path, contents) : writeDatabase(path, sqliteText));
        const QList<PrivacySweep::Finding> violations = sweepOf(home).violations();
        if (value.isEmpty()) {
            QVERIFY2(violations.isEmpty(), qPrintable(PrivacySweep::listed(violations)));
            return;
        }
        QVERIFY2(!violations.isEmpty(), "the planted copy was not found");
        QCOMPARE(violations.first().file, path);
        QCOMPARE(violations.first().value, value);
        QVERIFY2(std::any_of(violations.cbegin(), violations.cend(),
                             [&](const PrivacySweep::Finding &f) { return f.form == form; }),
                 qPrintable(PrivacySweep::listed(violations)));
    }

    // The mode check finds a private folder, or anything in it, that the group or others may reach.
    void looseModesAreFound_data()
    {
        QTest::addColumn<QString>("loose"); // under the private folder; empty: the folder itself
        QTest::addColumn<int>("mode");
        QTest::newRow("the folder, open to the group") << QString() << 0750;
        QTest::newRow("a file readable by others") << u"nolvar.conf"_s << 0644;
        QTest::newRow("a file writable by the group") << u"nolvar.conf"_s << 0620;
        QTest::newRow("a subfolder others may enter") << u"cache"_s << 0701;
        QTest::newRow("a file in a subfolder") << u"cache/state.json"_s << 0604;
    }
    void looseModesAreFound()
    {
        QFETCH(QString, loose);
        QFETCH(int, mode);
        AppHome home;
        const QString folder = home.path("config") + u"/nolvar"_s;
        QVERIFY(writeFile(folder + u"/nolvar.conf"_s, "[General]\n"));
        QVERIFY(writeFile(folder + u"/cache/state.json"_s, "{}"));
        for (const QString &path : {folder, folder + u"/cache"_s})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0700) == 0);
        for (const QString &path : {folder + u"/nolvar.conf"_s, folder + u"/cache/state.json"_s})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        PrivacySweep sweep({home.root()});
        sweep.addPrivateFolder(folder);
        // A folder that was never made has nothing to find.
        sweep.addPrivateFolder(home.path("data") + u"/nolvar"_s);
        QVERIFY2(sweep.violations().isEmpty(), qPrintable(PrivacySweep::listed(sweep.violations())));

        const QString path = loose.isEmpty() ? folder : folder + u'/' + loose;
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        const QList<PrivacySweep::Finding> found = sweep.violations();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().file, path);
        QCOMPARE(found.first().form, u"0%1"_s.arg(mode, 3, 8, QChar(u'0')));
    }
};

NOLVAR_END_TO_END_MAIN(TestPrivacySweep)
#include "tst_privacy_sweep.moc"
