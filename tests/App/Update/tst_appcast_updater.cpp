// Our updater against the loopback backend over TLS: the feed is read only over HTTPS from a
// trusted server, and an archive is kept and offered only when its Ed25519 signature holds.
#include "App/Update/AppUpdateService.h"
#include "App/Update/AppcastReader.h"
#include "App/Update/AppcastUpdater.h"
#include "App/Update/UpdateMetadata.h"
#include "support/ManualClock.h"
#include "support/LoopbackBackend.h"
#include "support/RecordingEventLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace
{
// Paths without a host. The same text keys the backend's replies and counts and is appended to
// baseUrl() to form the links.
const QString kFeed = u"/linux/appcast.xml"_s;
const QString kArchive = u"/downloads/Nolvar-1.5.tar.gz"_s;

// The public half is kept as base64 text, the form handed to the updater, and the secret half as
// raw bytes, the form libsodium signs with.
struct KeyPair {
    QString publicKey;
    QByteArray secretKey;

    static KeyPair generate()
    {
        unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
        unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
        crypto_sign_keypair(publicKey, secretKey);
        // The sizes are passed explicitly because key bytes may include zeros, which would end a C
        // string early. QByteArray copies the bytes, so the stack buffers may go out of scope.
        return {QString::fromLatin1(QByteArray(reinterpret_cast<char *>(publicKey), sizeof publicKey).toBase64()),
                QByteArray(reinterpret_cast<char *>(secretKey), sizeof secretKey)};
    }

    [[nodiscard]] QString sign(const QByteArray &data) const
    {
        unsigned char signature[crypto_sign_BYTES];
        // The length output may be null because a detached Ed25519 signature has a fixed size,
        // crypto_sign_BYTES. Its 64 bytes become 88 characters of base64.
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(data.constData()),
                             static_cast<unsigned long long>(data.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return QString::fromLatin1(QByteArray(reinterpret_cast<char *>(signature), sizeof signature).toBase64());
    }
};

// The release details the 1.5 item states; its metadata signature is made over these.
struct Release {
    // One above the 212 that the Rig gives the updater as its current build, so the default
    // release is an update.
    QString build = u"213"_s;
    QString archivePath = kArchive;
    // Empty means not yet known: signedRelease() fills it from the archive, while a value set by a
    // test is kept.
    QString sha256 = {};
    QString metadataSignature = {};
    QString displayVersion = u"1.5"_s;
};

// Builds a feed of three items in which just the middle one should be offered: the first has the
// highest build, 999, but is marked for macOS, and the last has build 212, which is not above the
// current one. All three link to the same archive with the same signature. With the default
// release, the middle item has no hash and no metadata signature.
QByteArray feedXml(const QUrl &base, const QString &signature, qint64 length, const Release &release = {})
{
    const QString archive = base.toString() + release.archivePath;
    // Single-quoted attributes keep the template an ordinary literal.
    const QString feed = QString::fromUtf8(
        "<?xml version='1.0' encoding='utf-8'?>\n"
        "<rss version='2.0' xmlns:nolvar='https://nolvar.app/xml-namespaces/appcast'>\n"
        "  <channel>\n"
        "    <title>Nolvar</title>\n"
        "    <item>\n"
        "      <title>For another system</title>\n"
        "      <nolvar:version>999</nolvar:version>\n"
        "      <nolvar:shortVersionString>9.9</nolvar:shortVersionString>\n"
        "      <enclosure url='%1' length='%3' nolvar:os='macos' nolvar:edSignature='%2'/>\n"
        "    </item>\n"
        "    <item>\n"
        "      <title>Nolvar 1.5</title>\n"
        "      <nolvar:version>%4</nolvar:version>\n"
        "      <nolvar:shortVersionString>%7</nolvar:shortVersionString>\n"
        "      <description><![CDATA[<p>Faster start.</p>]]></description>\n"
        "      <enclosure url='%1' length='%3' type='application/octet-stream' nolvar:edSignature='%2'\n"
        "                 nolvar:sha256='%5' nolvar:edMetadataSignature='%6'/>\n"
        "    </item>\n"
        "    <item>\n"
        "      <title>Nolvar 1.4</title>\n"
        "      <nolvar:version>212</nolvar:version>\n"
        "      <enclosure url='%1' length='%3' nolvar:edSignature='%2'/>\n"
        "    </item>\n"
        "  </channel>\n"
        "</rss>\n");
    // A carriage return reaches the reader only as a character reference: XML reads a literal one
    // as a line feed.
    const auto text = [](QString value) { return value.replace(u'\r', u"&#13;"_s); };
    // The values map to %1 to %7 in this order. The call with several arguments replaces them in
    // one pass and does not search inserted values again, so percent escapes inside an archive
    // path come through unchanged.
    return feed
        .arg(archive, signature, QString::number(length), text(release.build), release.sha256,
             release.metadataSignature, text(release.displayVersion))
        .toUtf8();
}

// One server, one home folder, one key pair and one updater per test. The updater is declared last
// and so destroyed first, before the offers list its callback appends to. That callback captures
// this, so a Rig must not be moved.
struct Rig {
    LoopbackBackend backend;
    // The user's home; archives are kept in its download folder and nowhere else.
    QTemporaryDir home;
    // Depends on home, which has to be declared before it. The folder is named here but not
    // created, so a test that needs it beforehand calls mkpath itself.
    const QString downloads = home.filePath(u"Downloads"_s);
    KeyPair keys = KeyPair::generate();
    // 23 bytes repeated 200 times make 4600, the length the feed states for it.
    QByteArray archive = QByteArray("nolvar release archive ").repeated(200);
    QList<QPair<AppcastItem, QString>> offers;
    std::unique_ptr<AppcastUpdater> updater;

    // With false, the TLS options stay at their defaults, which do not include the test authority,
    // so the backend's certificate is not accepted.
    explicit Rig(bool trustTestAuthority = true)
    {
        AppcastUpdater::Options options;
        options.currentBuild = 212;
        options.downloadFolder = downloads;
        if (trustTestAuthority)
            options.tls = LoopbackBackend::trustingTestAuthority();
        options.offer = [this](const AppcastItem &item, const QString &path) { offers.append({item, path}); };
        updater = std::make_unique<AppcastUpdater>(std::move(options));
        // Done here so that a test can call a check as soon as its replies are set.
        updater->startUpdater();
    }

    // The 1.5 release with its metadata signed as `signedAs` states it (its hash filled in from
    // the archive when empty), while the feed states `release`.
    [[nodiscard]] Release signedRelease(Release release = {}, std::optional<Release> signedAs = std::nullopt) const
    {
        if (release.sha256.isEmpty())
            release.sha256 = QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());
        // Comes after the hash is filled in, so that without signedAs the signed statement is the
        // very release the feed states. With signedAs the two differ on purpose: a statement of
        // build 211 gives a signature over 211, attached to a release that still says 213.
        Release statement = signedAs.value_or(release);
        if (statement.sha256.isEmpty())
            statement.sha256 = release.sha256;
        AppcastItem item;
        item.displayVersion = statement.displayVersion;
        item.version = statement.build;
        item.downloadURL = QUrl(backend.baseUrl().toString() + statement.archivePath);
        item.archiveSha256 = statement.sha256;
        release.metadataSignature = keys.sign(UpdateMetadata::signedText(item));
        return release;
    }

    // Sets the feed and the archive together, with the archive's true size as the stated length.
    // baseUrl() is read here, so the server is started first. A test that wants one bad answer
    // replaces that reply after this call.
    void serve(const QString &signature, const Release &release)
    {
        backend.setReply("GET", kFeed,
                         LoopbackBackend::Reply::text(200, feedXml(backend.baseUrl(), signature, archive.size(), release),
                                                      "application/xml"));
        backend.setReply("GET", release.archivePath, LoopbackBackend::Reply::text(200, archive, "application/octet-stream"));
    }
    void serve(const QString &signature) { serve(signature, signedRelease()); }

    [[nodiscard]] QUrl feed() const { return QUrl(backend.baseUrl().toString() + kFeed); }
    // Hidden files too: a download left half-way would be one.
    [[nodiscard]] QStringList kept() const { return QDir(downloads).entryList(QDir::Files | QDir::Hidden); }
};
}

// Most tests share one shape: start the server, set its replies, attach spies, start a check, then
// wait for the signal that ends it. Trouble with the feed or with an item's signed details shows
// as didAbortWithError, trouble with the archive as failedToDownloadUpdate, and success as
// didFindValidUpdate followed by didDownloadUpdate and an offer. The spies come before the check
// so that no early signal is missed.
class TestAppcastUpdater : public QObject
{
    Q_OBJECT

    // The feed offers `offered` with a good archive signature: the release is ignored as one
    // whose signed details do not hold, and nothing is fetched or kept.
    static void expectIgnored(Rig &rig, const Release &offered)
    {
        // The archive signature is good, so a refusal has to come from the signed details. A
        // failing check in here returns from this helper alone, which is why callers make it their
        // last statement.
        rig.serve(rig.keys.sign(rig.archive), offered);
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QCOMPARE(aborted.first().first().toString(),
                 u"The update feed offers a release whose signed details do not hold; it was ignored."_s);
        QCOMPARE(found.size(), 0);
        // The archive is being served, so a count of 0 means that the updater did not ask for it.
        QCOMPARE(rig.backend.count("GET", offered.archivePath), 0);
        QVERIFY(rig.kept().isEmpty());
    }

private Q_SLOTS:
    // libsodium has to be initialised before it is used, and each Rig generates a key pair while
    // it is constructed. QTest runs this first and skips the tests if it fails. A result of 1
    // means already initialised, so just negative values are errors.
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void goodSignatureIsOffered()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        QSignalSpy downloaded(rig.updater.get(), &SoftwareUpdater::didDownloadUpdate);

        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        // Checked before the event loop runs again: the session begins within the call itself.
        QVERIFY(rig.updater->sessionInProgress());
        QTRY_COMPARE(downloaded.size(), 1);
        const auto item = found.first().first().value<AppcastItem>();
        // Shows that the macOS item with build 999 was passed over and that 213 was taken rather
        // than 212.
        QCOMPARE(item.version, u"213"_s);
        QCOMPARE(item.displayVersion, u"1.5"_s);
        QCOMPARE(item.releaseNotes, u"<p>Faster start.</p>"_s);

        QCOMPARE(rig.offers.size(), 1);
        QCOMPARE(rig.offers.first().second, QDir(rig.downloads).absoluteFilePath(u"Nolvar-1.5.tar.gz"_s));
        QFile kept(rig.offers.first().second);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), rig.archive);
        QVERIFY(!rig.updater->sessionInProgress());
    }

    void badSignatureIsRefused_data()
    {
        QTest::addColumn<QString>("signature");
        // Signed by another key, tampered, or not a signature at all.
        QTest::newRow("another key") << u"other"_s;
        QTest::newRow("tampered archive") << u"tampered"_s;
        QTest::newRow("garbage") << u"bm90IGEgc2lnbmF0dXJl"_s;
        QTest::newRow("missing") << QString();
    }

    void badSignatureIsRefused()
    {
        QFETCH(QString, signature);
        Rig rig;
        QVERIFY(rig.backend.startTls());
        if (signature == u"other"_s)
            signature = KeyPair::generate().sign(rig.archive);
        else if (signature == u"tampered"_s)
            signature = rig.keys.sign(QByteArray(rig.archive).replace("release", "RELEASE"));
        // The metadata signature made here is valid, so the check gets past the signed details and
        // fails at the archive, the part this test is about.
        rig.serve(signature);
        QSignalSpy failed(rig.updater.get(), &SoftwareUpdater::failedToDownloadUpdate);
        QSignalSpy downloaded(rig.updater.get(), &SoftwareUpdater::didDownloadUpdate);

        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(failed.size(), 1);
        // The second argument of the signal holds the error text.
        QVERIFY(failed.first().at(1).toString().contains(u"signature"_s));
        QCOMPARE(downloaded.size(), 0);
        QVERIFY(rig.offers.isEmpty());
        // The bytes were downloaded before the signature could be checked against them, so this
        // also shows that they were removed again, hidden partial files included.
        QVERIFY(rig.kept().isEmpty());
    }

    // An old signed archive offered as a newer build, under another name, or with another hash:
    // its own signature holds, but the signed details do not, so nothing is fetched.
    void aRelabelledReleaseIsIgnored_data()
    {
        QTest::addColumn<QString>("change");
        // Each row names the one detail in which the signed statement differs from the feed; the
        // last row removes the signature instead.
        QTest::newRow("signed as an older build") << u"build"_s;
        QTest::newRow("signed under another file name") << u"file"_s;
        QTest::newRow("signed for another archive") << u"hash"_s;
        QTest::newRow("no metadata signature") << u"unsigned"_s;
    }
    void aRelabelledReleaseIsIgnored()
    {
        QFETCH(QString, change);
        Rig rig;
        QVERIFY(rig.backend.startTls());
        Release statement;
        if (change == u"build"_s)
            statement.build = u"211"_s;
        else if (change == u"file"_s)
            statement.archivePath = u"/downloads/Nolvar-1.3.tar.gz"_s;
        else if (change == u"hash"_s)
            statement.sha256 = QString(64, u'0');
        // The feed states the default release, build 213, while the signature covers statement.
        // The hash row sets 64 digits, the length of a SHA-256 in hex, and because that is not
        // empty, signedRelease() does not replace it.
        Release offered = rig.signedRelease({}, statement);
        if (change == u"unsigned"_s)
            offered.metadataSignature.clear();
        expectIgnored(rig, offered);
    }

    // A feed past 1 MB is no feed of ours: it is not read, whether it says its size or not.
    void aFeedLargerThanOneMegabyteIsNotRead()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        QByteArray feed = feedXml(rig.backend.baseUrl(), rig.keys.sign(rig.archive), rig.archive.size(), rig.signedRelease());
        // The comment alone is as long as the limit, so the whole feed must exceed it. It stays
        // well-formed XML with a properly signed item, which leaves the size as the reason to
        // refuse it. The replaced title occurs once; the items have longer ones.
        feed.replace("<title>Nolvar</title>", "<title>Nolvar</title><!--" + QByteArray(AppcastUpdater::maximumFeedBytes, 'x') + "-->");
        rig.backend.setReply("GET", kFeed, LoopbackBackend::Reply::text(200, feed, "application/xml"));
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QCOMPARE(aborted.first().first().toString(), u"The update feed is larger than 1 MB; it was not read."_s);
        QCOMPARE(found.size(), 0);
        QTRY_VERIFY(!rig.updater->sessionInProgress());
    }

    // The feed sends its answer in chunks and never says how long it is: the transfer is cut once
    // it passes 1 MB, not read to its end.
    void aChunkedFeedIsCutAtOneMegabyte()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        const QByteArray feed = feedXml(rig.backend.baseUrl(), rig.keys.sign(rig.archive), rig.archive.size(),
                                        rig.signedRelease());
        // The 7 bytes taken off are the four of the opening and the three of the closing mark, so
        // one filler is exactly 65536 bytes.
        const QByteArray filler = "<!--" + QByteArray(64 * 1024 - 7, 'x') + "-->";
        // Cut in front of the first item: the fillers go between the channel's head and its items,
        // and the feed would be valid if it were read to the end.
        QList<QByteArray> pieces{feed.left(feed.indexOf("<item>"))};
        // Eight times the limit in fillers, so an updater that stops at the limit has taken
        // roughly an eighth of the answer. The check at the end allows up to half, which leaves
        // room for data already in socket buffers.
        const int fillers = int(8 * AppcastUpdater::maximumFeedBytes / filler.size());
        for (int i = 0; i < fillers; ++i)
            pieces.append(filler);
        pieces.append(feed.mid(feed.indexOf("<item>")));
        QList<QByteArray> chunks;
        for (const QByteArray &piece : std::as_const(pieces))
            chunks.append(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        chunks.append("0\r\n\r\n");
        LoopbackBackend::Reply reply = LoopbackBackend::Reply::eventStream(chunks, 5);
        reply.withHeader("Content-Type", "application/xml").withHeader("Transfer-Encoding", "chunked");
        rig.backend.setReply("GET", kFeed, reply);
        QSignalSpy written(&rig.backend, &LoopbackBackend::eventWritten);
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        qsizetype writtenAtTheCut = -1;
        // Takes the count at the moment of the abort. Read after the wait below, it could include
        // chunks the server wrote in the meantime.
        connect(rig.updater.get(), &SoftwareUpdater::didAbortWithError, this,
                [&] { writtenAtTheCut = written.size(); });
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QCOMPARE(aborted.first().first().toString(), u"The update feed is larger than 1 MB; it was not read."_s);
        QCOMPARE(found.size(), 0);
        QTRY_VERIFY(!rig.updater->sessionInProgress());
        // Given up while the server was still sending, not once it had sent it all.
        QVERIFY2(writtenAtTheCut < chunks.size() / 2, qPrintable(QString::number(writtenAtTheCut)));
    }

    // An item whose version, build or file name holds a line break states its details ambiguously:
    // it is refused, even when signed, and nothing is fetched.
    void aLineBreakInTheSignedDetailsIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Each value is an ordinary beginning, a line break of some kind and then text shaped like
        // another field, so one detail could pass for two. The kinds go beyond \n and \r to the
        // Unicode separators.
        QTest::newRow("version, line feed") << u"version"_s << u"1.5\nbuild=999"_s;
        QTest::newRow("version, carriage return") << u"version"_s << u"1.5\rbuild=999"_s;
        QTest::newRow("version, line separator") << u"version"_s << u"1.5\u2028build=999"_s;
        QTest::newRow("version, next line") << u"version"_s << u"1.5\u0085build=999"_s;
        QTest::newRow("build, line feed") << u"build"_s << u"1.5\nfile=x.213"_s;
        QTest::newRow("build, paragraph separator") << u"build"_s << u"1.5\u2029file=x.213"_s;
        // The break is percent-encoded in the link, so it appears once the file name is decoded; a
        // check of the raw link text would not see it.
        QTest::newRow("file name, line separator") << u"file"_s << u"/downloads/Nolvar%E2%80%A8sha256=0.tar.gz"_s;
    }
    void aLineBreakInTheSignedDetailsIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        Rig rig;
        QVERIFY(rig.backend.startTls());
        Release release;
        if (field == u"version"_s)
            release.displayVersion = value;
        else if (field == u"build"_s)
            release.build = value;
        else
            release.archivePath = value;
        // Signed as stated, with the key the updater trusts.
        expectIgnored(rig, rig.signedRelease(release));
    }

    // A file of the user's under the archive's name stays as it is; the archive gets a fresh name.
    void aFileInTheDownloadFolderIsNeverReplaced()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        // The Rig does not create the folder, and the files below cannot be opened for writing
        // without it.
        QVERIFY(QDir().mkpath(rig.downloads));
        for (const QString &name : {u"Nolvar-1.5.tar.gz"_s, u"Nolvar-1.5 (2).tar.gz"_s}) {
            QFile mine(QDir(rig.downloads).filePath(name));
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("the user's own file");
        }
        QSignalSpy downloaded(rig.updater.get(), &SoftwareUpdater::didDownloadUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(downloaded.size(), 1);
        // The names without a number and with (2) are taken, so (3) is next. The number goes
        // before the whole .tar.gz ending, not just before .gz.
        QCOMPARE(rig.offers.first().second, QDir(rig.downloads).absoluteFilePath(u"Nolvar-1.5 (3).tar.gz"_s));
        // The listing is sorted by name, and a space sorts before a dot, so the numbered names
        // come first.
        QCOMPARE(rig.kept(), (QStringList{u"Nolvar-1.5 (2).tar.gz"_s, u"Nolvar-1.5 (3).tar.gz"_s, u"Nolvar-1.5.tar.gz"_s}));
        // Reads both files again: their names in the listing would not show whether their content
        // had been overwritten.
        for (const QString &name : {u"Nolvar-1.5.tar.gz"_s, u"Nolvar-1.5 (2).tar.gz"_s}) {
            QFile mine(QDir(rig.downloads).filePath(name));
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("the user's own file"));
        }
        QFile kept(rig.offers.first().second);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), rig.archive);
    }

    // An archive that brings more than the feed said is stopped and leaves nothing behind.
    void anArchiveLongerThanTheFeedSaysIsDiscarded()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        // Replaces the reply set by serve(), so it has to come after it. The feed still states
        // 4600 bytes and the answer brings 4604. The first 4600 match the signature, so cutting
        // the surplus off and accepting the rest would go unnoticed without this test.
        rig.backend.setReply("GET", kArchive, LoopbackBackend::Reply::text(200, rig.archive + "more", "application/octet-stream"));
        QSignalSpy failed(rig.updater.get(), &SoftwareUpdater::failedToDownloadUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(rig.offers.isEmpty());
        QVERIFY(rig.kept().isEmpty());
    }

    // Versions, links and notes of a plain-HTTP feed could be changed on the wire: nothing is asked.
    void plainHttpFeedIsRefused()
    {
        Rig rig;
        // Started without TLS, so baseUrl(), and with it the feed address, is plain HTTP.
        QVERIFY(rig.backend.start());
        rig.serve(rig.keys.sign(rig.archive));
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QCOMPARE(aborted.first().first().toString(), u"The update feed must be served over HTTPS."_s);
        // Gives a request sent by mistake the time to arrive before the requests are counted.
        QTest::qWait(50);
        QCOMPARE(rig.backend.requests().size(), 0);
        QVERIFY(rig.offers.isEmpty());
    }

    // A feed read over HTTPS still may not send the download to plain HTTP, where the archive
    // could be swapped on the wire: the plain server is never asked.
    void plainHttpArchiveIsRefused()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        LoopbackBackend plain;
        QVERIFY(plain.start());
        const QString signature = rig.keys.sign(rig.archive);
        // The feed comes from the TLS server but is built with the plain server's base, so its
        // archive link is HTTP. The metadata was signed for the TLS server's link, yet the
        // expected error is the one about HTTPS, not the one about signed details.
        rig.backend.setReply("GET", kFeed,
                             LoopbackBackend::Reply::text(200, feedXml(plain.baseUrl(), signature, rig.archive.size(), rig.signedRelease()),
                                                          "application/xml"));
        // The plain server holds the genuine archive, so an updater that did ask it would succeed
        // and be noticed.
        plain.setReply("GET", kArchive, LoopbackBackend::Reply::text(200, rig.archive, "application/octet-stream"));
        QSignalSpy failed(rig.updater.get(), &SoftwareUpdater::failedToDownloadUpdate);
        QSignalSpy downloading(rig.updater.get(), &SoftwareUpdater::willDownloadUpdate);

        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(1).toString(), u"The update archive must be served over HTTPS."_s);
        QTRY_VERIFY(!rig.updater->sessionInProgress());
        // The refusal comes before the download is announced, not from a transfer that was started
        // and stopped.
        QCOMPARE(downloading.size(), 0);
        QCOMPARE(plain.requests().size(), 0);
        QVERIFY(rig.offers.isEmpty());
        QVERIFY(rig.kept().isEmpty());
    }

    // An archive link without a file name of its own is named from the feed's version text, which
    // may hold folder separators and steps up: the archive still lands in the download folder.
    void anArchiveNamedFromItsVersionStaysInTheDownloadFolder_data()
    {
        QTest::addColumn<QString>("version");
        // Each version ends in .213 so that it counts as newer than build 212 and gets as far as
        // being downloaded.
        QTest::newRow("separator") << u"beta/1.213"_s;
        QTest::newRow("steps up") << u"x/../../1.213"_s;
        QTest::newRow("leading separator") << u"/../../1.213"_s;
    }

    void anArchiveNamedFromItsVersionStaysInTheDownloadFolder()
    {
        QFETCH(QString, version);
        Rig rig;
        QVERIFY(rig.backend.startTls());
        // Folders a name could step through, were its separators kept.
        QVERIFY(QDir(rig.downloads).mkpath(u"Nolvar-x"_s));
        // For the version x/../../1.213, a name that kept its separators would enter the first
        // folder, climb out of it and out of the download folder, and end at 1.213 in the home.
        // This second folder does the same for /../../1.213. Without them such a path would simply
        // fail to open, and the escape would not show.
        QVERIFY(QDir(rig.downloads).mkpath(u"Nolvar-"_s));
        Release release;
        release.build = version;
        // Ends in a slash, so the link offers no file name and the version has to supply one.
        release.archivePath = u"/downloads/"_s;
        rig.serve(rig.keys.sign(rig.archive), rig.signedRelease(release));
        QSignalSpy downloaded(rig.updater.get(), &SoftwareUpdater::didDownloadUpdate);
        QSignalSpy failed(rig.updater.get(), &SoftwareUpdater::failedToDownloadUpdate);

        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        // Waits for either outcome, so a failed download is reported by the next line at once
        // instead of by a timeout.
        QTRY_COMPARE(downloaded.size() + failed.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(rig.offers.size(), 1);
        // The offered item keeps the version as the feed wrote it; just the file's name is made to
        // fit.
        QCOMPARE(rig.offers.first().first.version, version);
        const QFileInfo kept(rig.offers.first().second);
        QCOMPARE(kept.absolutePath(), QDir(rig.downloads).absolutePath());
        QCOMPARE(rig.kept(), QStringList{kept.fileName()});
        QFile file(kept.absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), rig.archive);
        // Nothing was written anywhere else in the home.
        QStringList files;
        // Lists files and not folders, so the two folders made above do not count. Searching from
        // the home rather than the download folder is what would reveal a file written one level
        // up.
        for (QDirIterator it(rig.home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.append(it.next());
        QCOMPARE(files, QStringList{kept.absoluteFilePath()});
    }

    // A redirect may not step down to plain HTTP, for the feed or for the archive: the plain server
    // is never asked, and nothing is kept.
    void redirectToPlainHttpIsRefused_data()
    {
        QTest::addColumn<QString>("redirected");
        QTest::newRow("feed") << kFeed;
        QTest::newRow("archive") << kArchive;
    }

    void redirectToPlainHttpIsRefused()
    {
        QFETCH(QString, redirected);
        Rig rig;
        QVERIFY(rig.backend.startTls());
        LoopbackBackend plain;
        QVERIFY(plain.start());
        const QString signature = rig.keys.sign(rig.archive);
        rig.serve(signature);
        // The plain server can answer for both feed and archive, so a followed redirect would lead
        // to a complete update and not to some other error.
        plain.setReply("GET", kFeed,
                       LoopbackBackend::Reply::text(200, feedXml(plain.baseUrl(), signature, rig.archive.size()), "application/xml"));
        plain.setReply("GET", kArchive, LoopbackBackend::Reply::text(200, rig.archive, "application/octet-stream"));
        const QByteArray location = (plain.baseUrl().toString() + redirected).toUtf8();
        // Set after serve() so that it replaces the reply for the row's path; the other path keeps
        // its good answer.
        rig.backend.setReply("GET", redirected, LoopbackBackend::Reply::text(302, {}).withHeader("Location", location));
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        QSignalSpy failed(rig.updater.get(), &SoftwareUpdater::failedToDownloadUpdate);

        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        // The rows end differently, a refused feed in an abort and a refused archive in a failed
        // download, so the sum covers both.
        QTRY_COMPARE(aborted.size() + failed.size(), 1);
        QTRY_VERIFY(!rig.updater->sessionInProgress());
        QCOMPARE(plain.requests().size(), 0);
        QVERIFY(rig.offers.isEmpty());
        QVERIFY(rig.kept().isEmpty());
    }

    // Builds are compared as numbers, in whatever order the feed lists them.
    void newestIsTheHighestBuild_data()
    {
        QTest::addColumn<QStringList>("builds");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<QString>("expected");
        // As text, "999" would sort above "1000"; as numbers 1000 wins, although it is neither
        // first nor last in the list.
        QTest::newRow("more digits") << QStringList{u"999"_s, u"1000"_s, u"212"_s} << qint64(212) << u"1000"_s;
        QTest::newRow("dotted") << QStringList{u"1.5.100"_s, u"1.4.99"_s} << qint64(98) << u"1.5.100"_s;
        // The build has to be strictly above the current one: 1000 against 1000 gives no result.
        QTest::newRow("nothing above") << QStringList{u"999"_s, u"1000"_s} << qint64(1000) << QString();
    }

    void newestIsTheHighestBuild()
    {
        QFETCH(QStringList, builds);
        QFETCH(qint64, current);
        QFETCH(QString, expected);
        QList<AppcastItem> items;
        for (const QString &build : builds) {
            AppcastItem item;
            item.version = build;
            items.append(item);
        }
        const std::optional<AppcastItem> newest = AppcastReader::newestAbove(items, current);
        // No result is turned into a null string, which equals the null string that the last row
        // expects.
        QCOMPARE(newest ? newest->version : QString(), expected);
    }

    void untrustedServerIsRefused()
    {
        Rig rig(false);
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        rig.updater->checkForUpdateInformation(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QCOMPARE(found.size(), 0);
        // The connection fails at the certificate, before any HTTP request is sent, so the backend
        // has counted none.
        QCOMPARE(rig.backend.count("GET", kFeed), 0);
    }

    void backgroundCheckDownloadsNothing()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        QSignalSpy found(rig.updater.get(), &SoftwareUpdater::didFindValidUpdate);
        rig.updater->checkForUpdateInformation(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(found.size(), 1);
        // The session is waited out first; otherwise a download that began after the item was
        // found could be missed by the count.
        QTRY_VERIFY(!rig.updater->sessionInProgress());
        QCOMPARE(rig.backend.count("GET", kArchive), 0);
        QVERIFY(rig.offers.isEmpty());
    }

    void nothingNewer()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        // Only the build is given, and the signatures are missing, yet the result is "nothing
        // found" rather than an abort. An item that is not above build 212, here 1.4.212, is
        // passed over before its signed details matter.
        rig.backend.setReply("GET", kFeed,
                             LoopbackBackend::Reply::text(200, feedXml(rig.backend.baseUrl(), {}, 1, Release{u"1.4.212"_s})));
        QSignalSpy none(rig.updater.get(), &SoftwareUpdater::didNotFindUpdate);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(none.size(), 1);
    }

    void unreadableFeedAborts()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        // XML that breaks off inside an item has to end in an error; reporting that no update was
        // found would hide a broken feed.
        rig.backend.setReply("GET", kFeed, LoopbackBackend::Reply::text(200, "<rss><channel><item>"));
        QSignalSpy aborted(rig.updater.get(), &SoftwareUpdater::didAbortWithError);
        rig.updater->checkForUpdates(rig.feed(), rig.keys.publicKey);
        QTRY_COMPARE(aborted.size(), 1);
        QVERIFY(rig.offers.isEmpty());
    }

    // The whole road through the service: the user's check ends in a downloaded, offered update, and
    // a refused signature in a failure the menu shows.
    void throughTheService()
    {
        Rig rig;
        QVERIFY(rig.backend.startTls());
        rig.serve(rig.keys.sign(rig.archive));
        ManualClock clock;
        RecordingEventLog log;
        UpdaterConfiguration configuration;
        configuration.feedURL = rig.feed().toString();
        configuration.publicKey = rig.keys.publicKey;
        // The service uses the updater, clock and log by reference and is declared after them, so
        // it is destroyed first. The configuration is captured by reference as well and has to
        // outlive it.
        AppUpdateService service(*rig.updater, [&configuration] { return configuration; }, false, false, clock, log);
        service.checkNow();
        QTRY_COMPARE(service.status(), AppUpdateStatus::downloaded(u"1.5"_s));
        QCOMPARE(rig.offers.size(), 1);

        // Changes the archive signature to one from a foreign key while the metadata is still
        // signed by the trusted one, so the second check finds the release and fails after the
        // download. The offer count stays at 1 from the first check.
        rig.serve(KeyPair::generate().sign(rig.archive));
        service.checkNow();
        QTRY_VERIFY(service.status().is(AppUpdateStatus::Kind::failed));
        QCOMPARE(service.statusLabel(), u"Check failed"_s);
        QCOMPARE(rig.offers.size(), 1);
    }
};

// No GUI is needed: the signals, timers and sockets run on a QCoreApplication event loop.
QTEST_GUILESS_MAIN(TestAppcastUpdater)
#include "tst_appcast_updater.moc"
