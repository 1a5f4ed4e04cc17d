// The companion window's updater and forced-update gate as the test sets them: a status, a
// verdict and a configuration it changes and announces, and the calls it records.
#pragma once

#include "Companion/Shared/CompanionUpdates.h"

// Answers each query from stored values and counts the requests to check, update or open the
// fallback without acting on them. The status, its text and the blocked flag are private and
// change through setStatus and setBlocked, which store first and then signal, so a listener that
// reads back sees the new value. The remaining answers are public fields: writing one changes the
// next answer but signals nothing, so set them before the setter whose signal should make
// listeners read them.
class ScriptedCompanionUpdates final : public CompanionUpdates
{
    Q_OBJECT

public:
    [[nodiscard]] Status status() const override { return m_status; }
    [[nodiscard]] QString statusText() const override { return m_statusText; }
    [[nodiscard]] QString detailLabel() const override { return detail; }
    [[nodiscard]] QString statusLabel() const override { return statusWords; }
    [[nodiscard]] QString feedHostLabel() const override { return feedHost; }
    [[nodiscard]] bool isReadyToCheck() const override { return readyToCheck; }
    [[nodiscard]] QString currentVersionLabel() const override { return versionLabel; }
    void checkNow() override { ++checks; }

    [[nodiscard]] bool isBlocked() const override { return m_blocked; }
    [[nodiscard]] std::optional<qint64> currentBuild() const override { return build; }
    [[nodiscard]] std::optional<qint64> requiredBuild() const override { return minimumBuild; }
    [[nodiscard]] std::optional<QUrl> downloadURL() const override { return download; }
    void triggerUpdate() override { ++triggers; }
    void openDownloadFallback() override { ++fallbackOpens; }

    // Leaving out the text clears the previous one. The signal goes out even when the status is
    // unchanged.
    void setStatus(Status status, const QString &text = {})
    {
        m_status = status;
        m_statusText = text;
        Q_EMIT statusChanged();
    }
    void setBlocked(bool blocked)
    {
        m_blocked = blocked;
        Q_EMIT gateChanged();
    }

    QString detail = QStringLiteral("Checked 5 minutes ago");
    QString statusWords = QStringLiteral("Up to date");
    QString feedHost = QStringLiteral("updates.nolvar.test");
    bool readyToCheck = true;
    QString versionLabel = QStringLiteral("1.4.0 (212)");
    std::optional<qint64> build = 212;
    // None until the test sets it; setBlocked(true) does not fill it in.
    std::optional<qint64> minimumBuild;
    std::optional<QUrl> download;
    int checks = 0;
    int triggers = 0;
    int fallbackOpens = 0;

private:
    Status m_status = Status::idle;
    QString m_statusText;
    bool m_blocked = false;
};
