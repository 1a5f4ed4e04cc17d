// Reports first land as private files in an outbox folder; when a reporting endpoint is
// configured each is then posted to it over HTTP and removed once the endpoint took it.
#pragma once

#include "Core/Clock.h"
#include "Platform/CrashReporting/CrashReportTransport.h"

#include <QMutex>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

class OutboxCrashReportTransport final : public QObject, public CrashReportTransport
{
    Q_OBJECT

public:
    // `folder` is made 0700 and each report a 0600 file in it. `dsn` names the endpoint and its
    // key; with an empty or unusable dsn reports only wait in the outbox. `clock` dates the reports.
    OutboxCrashReportTransport(const QString &folder, const QString &dsn, Clock &clock, QObject *parent = nullptr);
    ~OutboxCrashReportTransport() override;

    // Our private data folder's outbox: <data home>/nolvar/crash-reports.
    [[nodiscard]] static QString defaultFolder();

    bool send(const QJsonObject &report) override;
    void resume() override;

    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] QUrl endpoint() const { return m_endpoint; }
    // The store endpoint and key of a data source name "scheme://key@host[:port][/path]/project"; none
    // for plain http to anything but this machine.
    [[nodiscard]] static QUrl endpointFor(const QString &dsn, QString *publicKey = nullptr);

    // More waiting reports than this and the oldest go.
    static constexpr int maxWaitingReports = 100;

Q_SIGNALS:
    // A posted report got its answer (`accepted` for a 2xx status) and was handled.
    void delivered(const QString &fileName, bool accepted);

private:
    void post(const QString &path);
    void trimOutbox();

    QString m_folder;
    Clock &m_clock;
    QUrl m_endpoint;
    QString m_publicKey;
    QMutex m_fileMutex;
    // Guarded by m_fileMutex.
    qint64 m_sequence = 0;
    QNetworkAccessManager *m_network = nullptr;
};
