/*
 * Writes each report to a file first and then, if the dsn gave a usable endpoint, posts that file
 * and removes it on a 2xx answer. send and resume pass on only paths, and post reads the body back
 * from disk. File work is guarded by one mutex because reports come from different threads, while
 * network work runs on the thread this object lives in. A report that was not accepted stays in
 * the folder until resume posts it again or trimming removes it.
 */
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

#include "Core/AppConstants.h"
#include "Core/BuildConfig.h"
#include "Core/RuntimeFolder.h"
#include "Platform/CrashReporting/CrashReportingPlatformLogging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

OutboxCrashReportTransport::OutboxCrashReportTransport(const QString &folder, const QString &dsn, Clock &clock,
                                                       QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_clock(clock)
{
    // An unusable dsn leaves this URL invalid, which is what send and resume test before they
    // post.
    m_endpoint = endpointFor(dsn, &m_publicKey);
}

OutboxCrashReportTransport::~OutboxCrashReportTransport() = default;

QString OutboxCrashReportTransport::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/crash-reports"_s;
}

QUrl OutboxCrashReportTransport::endpointFor(const QString &dsn, QString *publicKey)
{
    const QUrl url(dsn.trimmed(), QUrl::StrictMode);
    // The report carries the reporting key and breadcrumbs: never in clear beyond this machine.
    if (!AppConstants::isAllowedTransport(url) || url.userName().isEmpty())
        return {};
    QString path = url.path();
    // Trailing slashes go first; otherwise the project after the last slash would come out empty.
    while (path.endsWith(u'/'))
        path.chop(1);
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    const QString project = path.mid(lastSlash + 1);
    if (project.isEmpty())
        return {};
    // Built from single parts, so the key and any query of the dsn do not end up in the address.
    QUrl endpoint;
    endpoint.setScheme(url.scheme());
    endpoint.setHost(url.host());
    // A dsn without a port gives -1 here, which setPort takes as no port set.
    endpoint.setPort(url.port());
    // The path /base/42 gives project 42 and becomes /base/api/42/store/.
    endpoint.setPath(path.left(lastSlash) + u"/api/"_s + project + u"/store/"_s);
    if (publicKey)
        *publicKey = url.userName();
    return endpoint;
}

bool OutboxCrashReportTransport::send(const QJsonObject &report)
{
    QString path;
    {
        // Held for this block only. On the object's own thread the post below runs at once and
        // locks the same mutex, which is not recursive, so a longer hold would deadlock.
        QMutexLocker lock(&m_fileMutex);
        if (!RuntimeFolder::ensurePrivateFolder(m_folder)) {
            qCWarning(lcCrashReportingPlatform) << "crash-report outbox is not a private folder; report dropped";
            return false;
        }
        // Names sort by time, so trimming drops the oldest; the sequence number orders the many
        // reports of one burst that share a millisecond.
        const QString name = QString::number(m_clock.now().toMSecsSinceEpoch()).rightJustified(15, u'0') + u'-'
            + QString::number(++m_sequence).rightJustified(10, u'0') + u'-' + QUuid::createUuid().toString(QUuid::Id128)
            + u".json"_s;
        path = m_folder + u'/' + name;
        QString error;
        if (!RuntimeFolder::writePrivateFile(path, QJsonDocument(report).toJson(QJsonDocument::Compact), &error)) {
            qCWarning(lcCrashReportingPlatform) << "could not keep a crash report:" << error;
            return false;
        }
        // Runs after the write, so the new report counts towards the limit.
        trimOutbox();
    }
    // True means the report is on disk; whether it was delivered is told later by the delivered
    // signal.
    if (!m_endpoint.isValid())
        return true;
    // The network manager belongs to this object's thread; reports may come from any thread.
    QMetaObject::invokeMethod(this, [this, path] { post(path); }, Qt::AutoConnection);
    return true;
}

void OutboxCrashReportTransport::resume()
{
    if (!m_endpoint.isValid())
        return;
    QStringList waiting;
    {
        QMutexLocker lock(&m_fileMutex);
        // Sorting by name puts the oldest report first. The list is taken under the lock, which is
        // released before post needs it.
        waiting = QDir(m_folder).entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    }
    for (const QString &name : waiting) {
        const QString path = m_folder + u'/' + name;
        QMetaObject::invokeMethod(this, [this, path] { post(path); }, Qt::AutoConnection);
    }
}

// The caller must hold m_fileMutex. With 103 files the first three names go; with fewer than the
// limit the signed difference is negative and the loop does not run.
void OutboxCrashReportTransport::trimOutbox()
{
    const QStringList names = QDir(m_folder).entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i < names.size() - maxWaitingReports; ++i)
        QFile::remove(m_folder + u'/' + names.at(i));
}

void OutboxCrashReportTransport::post(const QString &path)
{
    QByteArray body;
    {
        QMutexLocker lock(&m_fileMutex);
        auto file = RuntimeFolder::openPrivateFile(path, QIODevice::ReadOnly);
        // The report may have been trimmed, or already delivered, since its path was queued; there
        // is then nothing to post and no signal.
        if (!file)
            return;
        body = file->readAll();
    }
    // Created on first use, here and not in send, so that it belongs to the same thread as its
    // parent.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setRawHeader("X-Sentry-Auth",
                         "Sentry sentry_version=7, sentry_client=nolvar-linux/" + QByteArray(BuildConfig::version)
                             + ", sentry_key=" + m_publicKey.toUtf8());
    // After 30 seconds without progress the transfer is aborted; the reply then finishes with an
    // error and the report stays.
    request.setTransferTimeout(30'000);
    // The report and the reporting key go to the configured endpoint only, as every other request
    // of ours: a redirect is an answer that leaves the report waiting, never a second address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->post(request, body);
    const QString fileName = QFileInfo(path).fileName();
    connect(reply, &QNetworkReply::finished, this, [this, reply, path, fileName] {
        // The reply is still emitting its signal, so it must not be deleted directly.
        reply->deleteLater();
        // Without an HTTP answer, as on a failed connection, the attribute is missing and the
        // status reads as 0.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool accepted = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (accepted) {
            QMutexLocker lock(&m_fileMutex);
            QFile::remove(path);
        } else {
            // Kept for the next start.
            qCInfo(lcCrashReportingPlatform) << "crash report not accepted yet, status" << status;
        }
        // Emitted after the lock is released, so a connected slot may call send or resume without
        // deadlock.
        Q_EMIT delivered(fileName, accepted);
    });
}
