// The machinery under the updater service: reads the signed feed, fetches and verifies the
// archive, offers it to the user, and reports each step through its signals.
#pragma once

#include "App/Update/AppcastItem.h"

#include <QObject>
#include <QString>
#include <QUrl>

class SoftwareUpdater : public QObject
{
    Q_OBJECT

public:
    ~SoftwareUpdater() override = default;

    // Called once; nothing is fetched before.
    virtual void startUpdater() = 0;
    // A check or a download is running.
    [[nodiscard]] virtual bool sessionInProgress() const = 0;
    [[nodiscard]] virtual bool canCheckForUpdates() const = 0;
    // The user's check: a newer version found is downloaded, verified and offered.
    virtual void checkForUpdates(const QUrl &feed, const QString &publicKey) = 0;
    // A silent check for update information: nothing is downloaded.
    virtual void checkForUpdateInformation(const QUrl &feed, const QString &publicKey) = 0;

Q_SIGNALS:
    void didFindValidUpdate(const AppcastItem &item);
    void didNotFindUpdate();
    void didNotFindUpdateWithError(const QString &message);
    void didAbortWithError(const QString &message);
    void willDownloadUpdate(const AppcastItem &item);
    void didDownloadUpdate(const AppcastItem &item);
    void failedToDownloadUpdate(const AppcastItem &item, const QString &message);
    // The verified archive is being offered to the user.
    void willShowUpdate(const AppcastItem &item, bool standardUserInterface);
    void userDidGiveAttention(const AppcastItem &item);

protected:
    explicit SoftwareUpdater(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
