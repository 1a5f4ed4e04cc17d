#include "App/Update/AppcastUpdater.h"

#include "App/Update/AppcastReader.h"
#include "App/Update/ArchiveSignature.h"
#include "App/Update/UpdateTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

using namespace Qt::StringLiterals;
using UpdateTexts::tr;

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

// The archive's own file name, never a path: the feed does not choose where we write.
QString archiveFileName(const AppcastItem &item)
{
    QString name = QFileInfo(item.downloadURL.path()).fileName();
    if (name.isEmpty() || name.startsWith(u'.'))
        name = u"Nolvar-"_s + item.version + u".tar.gz"_s;
    // The fallback carries the feed's version text, which may hold a separator too.
    name.remove(u'/');
    return name;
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
    connect(reply, &QNetworkReply::finished, this, [this, reply, publicKey, userInitiated] {
        feedArrived(reply, publicKey, userInitiated);
    });
}

void AppcastUpdater::feedArrived(QNetworkReply *reply, const QString &publicKey, bool userInitiated)
{
    reply->deleteLater();
    m_reply.clear();
    if (const QString failure = transferFailure(reply, tr("The update feed answered with status %1.")); !failure.isEmpty()) {
        Q_EMIT didAbortWithError(failure);
        return;
    }
    const AppcastReader::Result feed = AppcastReader::parse(reply->readAll());
    if (!feed.error.isEmpty()) {
        Q_EMIT didAbortWithError(tr("The update feed could not be read: %1").arg(feed.error));
        return;
    }
    const std::optional<AppcastItem> newest = AppcastReader::newestAbove(feed.items, m_options.currentBuild);
    if (!newest) {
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
    Q_EMIT willDownloadUpdate(item);
    QNetworkReply *reply = get(item.downloadURL);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > maximumArchiveBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, item, publicKey] { archiveArrived(reply, item, publicKey); });
}

void AppcastUpdater::archiveArrived(QNetworkReply *reply, const AppcastItem &item, const QString &publicKey)
{
    reply->deleteLater();
    m_reply.clear();
    if (const QString failure = transferFailure(reply, tr("The update archive answered with status %1.")); !failure.isEmpty()) {
        Q_EMIT failedToDownloadUpdate(item, failure);
        return;
    }
    const QByteArray archive = reply->readAll();
    if ((item.length > 0 && archive.size() != item.length)
        || !ArchiveSignature::verify(archive, item.edSignature, publicKey)) {
        Q_EMIT failedToDownloadUpdate(item, tr("The update archive's signature is not valid; it was discarded."));
        return;
    }
    QString error;
    const QString path = keepArchive(item, archive, &error);
    if (path.isEmpty()) {
        Q_EMIT failedToDownloadUpdate(item, error);
        return;
    }
    Q_EMIT didDownloadUpdate(item);
    Q_EMIT willShowUpdate(item, true);
    if (m_options.offer)
        m_options.offer(item, path);
}

QString AppcastUpdater::keepArchive(const AppcastItem &item, const QByteArray &archive, QString *error) const
{
    const QDir folder(m_options.downloadFolder);
    if (m_options.downloadFolder.isEmpty() || !folder.mkpath(u"."_s)) {
        *error = tr("There is no folder to keep the update in.");
        return {};
    }
    const QString path = folder.absoluteFilePath(archiveFileName(item));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.commit()) {
        *error = tr("The update could not be saved: %1").arg(file.errorString());
        return {};
    }
    return path;
}
