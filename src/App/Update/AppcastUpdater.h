// Our updater: reads the feed over HTTPS only, believes a release's version, build and file name
// only when their Ed25519 metadata signature holds, downloads a newer archive for the user's check
// into a private temporary file, keeps it only when its hash and its own Ed25519 signature hold,
// and offers it to the user under a name no file has yet; it never replaces the installed program.
#pragma once

#include "App/Update/ArchiveStream.h"
#include "App/Update/SoftwareUpdater.h"

#include <QPointer>
#include <QSslConfiguration>

#include <functional>
#include <memory>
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

    // Archives larger than this are refused before they fill the disk; feeds larger than this
    // are no feed of ours.
    static constexpr qint64 maximumArchiveBytes = qint64(1) << 30;
    static constexpr qint64 maximumFeedBytes = 1'000'000;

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
    [[nodiscard]] QNetworkReply *get(const QUrl &url);

    Options m_options;
    // Made at the first request.
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    // The archive being downloaded, while it is.
    std::unique_ptr<ArchiveStream> m_archive;
    // The running transfer went past its limit and was stopped.
    bool m_tooLarge = false;
    bool m_started = false;
};
