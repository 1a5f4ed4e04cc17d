// Our updater: reads the feed over HTTPS only, downloads a newer archive for the user's check,
// keeps it only when its Ed25519 signature holds, and offers it to the user; it never replaces
// the installed program.
#pragma once

#include "App/Update/SoftwareUpdater.h"

#include <QPointer>
#include <QSslConfiguration>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class AppcastUpdater final : public SoftwareUpdater
{
    Q_OBJECT

public:
    // Shows the verified archive at `archivePath` to the user.
    using Offer = std::function<void(const AppcastItem &item, const QString &archivePath)>;

    struct Options {
        qint64 currentBuild = 0;
        // Where verified archives are kept for the user.
        QString downloadFolder;
        // The trust every request uses: none set is the system's (a test authority in tests).
        // Left unset rather than read here: loading the TLS library is slow, and the updater is
        // built before the tray icon shows.
        std::optional<QSslConfiguration> tls;
        Offer offer;
    };

    explicit AppcastUpdater(Options options, QObject *parent = nullptr);
    ~AppcastUpdater() override;

    // Archives larger than this are refused before they fill the memory.
    static constexpr qint64 maximumArchiveBytes = qint64(1) << 30;

    void startUpdater() override;
    [[nodiscard]] bool sessionInProgress() const override { return !m_reply.isNull(); }
    [[nodiscard]] bool canCheckForUpdates() const override { return m_started && !sessionInProgress(); }
    void checkForUpdates(const QUrl &feed, const QString &publicKey) override;
    void checkForUpdateInformation(const QUrl &feed, const QString &publicKey) override;

private:
    void check(const QUrl &feed, const QString &publicKey, bool userInitiated);
    void feedArrived(QNetworkReply *reply, const QString &publicKey, bool userInitiated);
    void download(const AppcastItem &item, const QString &publicKey);
    void archiveArrived(QNetworkReply *reply, const AppcastItem &item, const QString &publicKey);
    [[nodiscard]] QString keepArchive(const AppcastItem &item, const QByteArray &archive, QString *error) const;
    [[nodiscard]] QNetworkReply *get(const QUrl &url);

    Options m_options;
    // Made at the first request.
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_started = false;
};
