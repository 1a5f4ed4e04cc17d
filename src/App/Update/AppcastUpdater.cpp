#include "App/Update/AppcastUpdater.h"

#include "App/Update/AppcastReader.h"
#include "App/Update/ArchiveSignature.h"
#include "App/Update/DownloadPlacement.h"
#include "App/Update/UpdateMetadata.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace
{
bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

// Why a finished transfer brought nothing usable; empty when it succeeded. `statusText` holds %1.
QString transferFailure(QNetworkReply *reply, const QString &statusText)
{
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300 ? QString() : statusText.arg(status);
}

// The name the archive is kept under: the signed file name, never a path, since the feed does
// not choose where we write.
QString archiveFileName(const AppcastItem &item)
{
    QString name = UpdateMetadata::archiveFileName(item);
    if (name.isEmpty() || name.startsWith(u'.'))
        name = u"Nolvar-"_s + item.version + u".tar.gz"_s;
    // The fallback carries the feed's version text, which may hold a separator too.
    name.remove(u'/');
    return name;
}

// Why the streamed archive is not the release the feed signed; empty when it is. Checked whole,
// in its private file, before anything the user can open has seen its bytes.
QString archiveFault(ArchiveStream &archive, const AppcastItem &item, const QString &publicKey)
{
    if ((item.length > 0 && archive.size() != item.length) || archive.sha256() != item.archiveSha256
        || !ArchiveSignature::verify(archive.file(), item.edSignature, publicKey))
        return AppcastUpdater::tr("The update archive’s signature is not valid; it was discarded.");
    return {};
}

// Only releases whose signed metadata holds count: an item's version, build and file name are
// otherwise just what the feed says.
QList<AppcastItem> signedItems(const QList<AppcastItem> &items, const QString &publicKey)
{
    QList<AppcastItem> kept;
    for (const AppcastItem &item : items) {
        if (UpdateMetadata::verify(item, publicKey))
            kept.append(item);
    }
    return kept;
}
}

AppcastUpdater::AppcastUpdater(Options options, QObject *parent)
    : SoftwareUpdater(parent)
    , m_options(std::move(options))
{
}

AppcastUpdater::~AppcastUpdater()
{
    if (m_reply)
        m_reply->abort();
}

void AppcastUpdater::startUpdater()
{
    m_started = true;
}

void AppcastUpdater::checkForUpdates(const QUrl &feed, const QString &publicKey)
{
    check(feed, publicKey, true);
}

void AppcastUpdater::checkForUpdateInformation(const QUrl &feed, const QString &publicKey)
{
    check(feed, publicKey, false);
}

QNetworkReply *AppcastUpdater::get(const QUrl &url)
{
    QNetworkRequest request(url);
    if (m_options.tls)
        request.setSslConfiguration(*m_options.tls);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(60'000);
    m_tooLarge = false;
    // Made at the first check, not with the updater: the process's first network manager costs
    // tens of milliseconds, and the updater is built before the tray icon shows.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Only HTTPS is asked for, and a redirect may never step down to plain HTTP.
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return m_network->get(request);
}

void AppcastUpdater::check(const QUrl &feed, const QString &publicKey, bool userInitiated)
{
    if (!m_started || sessionInProgress())
        return;
    // Versions, links and notes of a plain-HTTP feed could be changed on the wire.
    if (!isHttps(feed)) {
        const QString message = tr("The update feed must be served over HTTPS.");
        QMetaObject::invokeMethod(this, [this, message] { Q_EMIT didAbortWithError(message); }, Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = get(feed);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > maximumFeedBytes || total > maximumFeedBytes) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, publicKey, userInitiated] {
        feedArrived(reply, publicKey, userInitiated);
    });
}

void AppcastUpdater::feedArrived(QNetworkReply *reply, const QString &publicKey, bool userInitiated)
{
    reply->deleteLater();
    m_reply.clear();
    if (m_tooLarge) {
        Q_EMIT didAbortWithError(tr("The update feed is larger than 1 MB; it was not read."));
        return;
    }
    if (const QString failure = transferFailure(reply, tr("The update feed answered with status %1.")); !failure.isEmpty()) {
        Q_EMIT didAbortWithError(failure);
        return;
    }
    const AppcastReader::Result feed = AppcastReader::parse(reply->read(maximumFeedBytes));
    if (!feed.error.isEmpty()) {
        Q_EMIT didAbortWithError(tr("The update feed could not be read: %1").arg(feed.error));
        return;
    }
    const std::optional<AppcastItem> newest = AppcastReader::newestAbove(signedItems(feed.items, publicKey), m_options.currentBuild);
    if (!newest) {
        // A newer release whose metadata signature fails is a relabelled or tampered one.
        if (AppcastReader::newestAbove(feed.items, m_options.currentBuild))
            Q_EMIT didAbortWithError(tr("The update feed offers a release whose signed details do not hold; it was ignored."));
        else
            Q_EMIT didNotFindUpdate();
        return;
    }
    Q_EMIT didFindValidUpdate(*newest);
    if (userInitiated)
        download(*newest, publicKey);
}

void AppcastUpdater::download(const AppcastItem &item, const QString &publicKey)
{
    if (!isHttps(item.downloadURL)) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update archive must be served over HTTPS."));
        return;
    }
    if (item.length > maximumArchiveBytes) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update archive is too large."));
        return;
    }
    const QDir folder(m_options.downloadFolder);
    auto archive = std::make_unique<ArchiveStream>();
    if (m_options.downloadFolder.isEmpty() || !folder.mkpath(u"."_s) || !archive->open(folder.absolutePath())) {
        Q_EMIT failedToDownloadUpdate(item, tr("There is no folder to keep the update in."));
        return;
    }
    Q_EMIT willDownloadUpdate(item);
    m_archive = std::move(archive);
    QNetworkReply *reply = get(item.downloadURL);
    m_reply = reply;
    const qint64 limit = item.length > 0 ? item.length : maximumArchiveBytes;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, limit] {
        if (m_archive && !m_tooLarge && !m_archive->append(reply->readAll(), limit)) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, item, publicKey] { archiveArrived(reply, item, publicKey); });
}

void AppcastUpdater::archiveArrived(QNetworkReply *reply, const AppcastItem &item, const QString &publicKey)
{
    reply->deleteLater();
    m_reply.clear();
    // Removed with the stream unless it is kept below.
    const std::unique_ptr<ArchiveStream> archive = std::move(m_archive);
    if (m_tooLarge) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update archive is larger than the feed says; it was discarded."));
        return;
    }
    if (const QString failure = transferFailure(reply, tr("The update archive answered with status %1.")); !failure.isEmpty()) {
        Q_EMIT failedToDownloadUpdate(item, failure);
        return;
    }
    if (!archive->append(reply->readAll(), item.length > 0 ? item.length : maximumArchiveBytes)) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update archive is larger than the feed says; it was discarded."));
        return;
    }
    if (const QString fault = archiveFault(*archive, item, publicKey); !fault.isEmpty()) {
        Q_EMIT failedToDownloadUpdate(item, fault);
        return;
    }
    archive->file().close();
    const QString path = DownloadPlacement::moveToFreshName(archive->path(), m_options.downloadFolder, archiveFileName(item));
    if (path.isEmpty()) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update could not be saved in %1.").arg(m_options.downloadFolder));
        return;
    }
    archive->release();
    Q_EMIT didDownloadUpdate(item);
    Q_EMIT willShowUpdate(item, true);
    if (m_options.offer)
        m_options.offer(item, path);
}

