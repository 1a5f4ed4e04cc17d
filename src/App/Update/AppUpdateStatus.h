// What the software updater is doing or found, with the version or reason it carries.
#pragma once

#include <QString>

// An immutable-looking value that pairs a kind with one text, made through the named factories so
// that a version or reason goes with the kinds that need it. A default-made status equals idle(),
// which is what the service holds before it starts.
class AppUpdateStatus
{
public:
    enum class Kind { updateAvailable, downloaded, notConfigured, failed, idle, checking, upToDate, disabledForDevBuild };

    AppUpdateStatus() = default; // idle

    [[nodiscard]] static AppUpdateStatus updateAvailable(const QString &version) { return {Kind::updateAvailable, version}; }
    [[nodiscard]] static AppUpdateStatus downloaded(const QString &version) { return {Kind::downloaded, version}; }
    [[nodiscard]] static AppUpdateStatus notConfigured(const QString &message) { return {Kind::notConfigured, message}; }
    [[nodiscard]] static AppUpdateStatus failed(const QString &message) { return {Kind::failed, message}; }
    [[nodiscard]] static AppUpdateStatus idle() { return {}; }
    [[nodiscard]] static AppUpdateStatus checking() { return {Kind::checking, {}}; }
    [[nodiscard]] static AppUpdateStatus upToDate() { return {Kind::upToDate, {}}; }
    [[nodiscard]] static AppUpdateStatus disabledForDevBuild() { return {Kind::disabledForDevBuild, {}}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool is(Kind kind) const { return m_kind == kind; }
    // The display version of an update, or the reason of notConfigured and failed.
    [[nodiscard]] QString text() const { return m_text; }

    // Compares kind and text; AppUpdateService relies on this to drop repeated statuses.
    friend bool operator==(const AppUpdateStatus &, const AppUpdateStatus &) = default;

private:
    // Private, so outside code cannot pair a kind with the wrong sort of text. It must stay
    // non-explicit, because the factories return braced lists.
    AppUpdateStatus(Kind kind, QString text)
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }

    Kind m_kind = Kind::idle;
    QString m_text;
};
