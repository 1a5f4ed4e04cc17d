// What the companion window needs of the software updater and the forced-update gate: the
// updater's status and its texts, the user's check, and whether and why this build is blocked.
// The application shell supplies it over its update services.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class CompanionUpdates : public QObject
{
    Q_OBJECT

public:
    enum class Status { updateAvailable, downloaded, notConfigured, failed, idle, checking, upToDate, disabledForDevBuild };

    ~CompanionUpdates() override = default;

    [[nodiscard]] virtual Status status() const = 0;
    // The version an update carries, or the reason of notConfigured and failed.
    [[nodiscard]] virtual QString statusText() const = 0;
    // Shown unchanged in the update row's tooltip.
    [[nodiscard]] virtual QString detailLabel() const = 0;
    // The status in a word or two, in the interface language.
    [[nodiscard]] virtual QString statusLabel() const = 0;
    // The update feed's host, or "No feed".
    [[nodiscard]] virtual QString feedHostLabel() const = 0;
    // The feed and the signing key both resolve.
    [[nodiscard]] virtual bool isReadyToCheck() const = 0;
    [[nodiscard]] virtual QString currentVersionLabel() const = 0;
    virtual void checkNow() = 0;

    [[nodiscard]] virtual bool isBlocked() const = 0;
    // This build's number; none when it cannot be read.
    [[nodiscard]] virtual std::optional<qint64> currentBuild() const = 0;
    // The backend's minimum build; none before its configuration arrived.
    [[nodiscard]] virtual std::optional<qint64> requiredBuild() const = 0;
    // The configuration's download page, only when it may be opened (https).
    [[nodiscard]] virtual std::optional<QUrl> downloadURL() const = 0;
    // The updater's check when it can run, else the download page.
    virtual void triggerUpdate() = 0;
    virtual void openDownloadFallback() = 0;

Q_SIGNALS:
    void statusChanged();
    // The verdict or the configuration changed.
    void gateChanged();

protected:
    explicit CompanionUpdates(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
