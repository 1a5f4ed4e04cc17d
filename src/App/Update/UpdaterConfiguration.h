// The updater's configuration as the deployment gives it (feed, public key, check interval,
// version and build), with the rules that turn raw values into usable ones.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

struct UpdaterConfiguration {
    // Raw values: text when configured, anything else counts as absent.
    QVariant feedURL;
    QVariant publicKey;
    QVariant checkIntervalSeconds;
    QVariant shortVersion;
    QVariant build;

    // The names the deployment gives the values; also their unfilled placeholders.
    static constexpr char feedURLKey[] = "NOLVAR_UPDATE_FEED_URL";
    static constexpr char publicKeyKey[] = "NOLVAR_UPDATE_PUBLIC_KEY";
    static constexpr char checkIntervalKey[] = "NOLVAR_UPDATE_CHECK_INTERVAL";
    static constexpr double defaultCheckIntervalSeconds = 21600;

    // Read through the deployment values, with the build's version and number.
    [[nodiscard]] static UpdaterConfiguration fromDeployment();
    // Where the Linux feed lives when none is configured: the backend plus "linux/appcast.xml".
    [[nodiscard]] static QUrl fallbackFeedURL();

    // A trimmed http or https URL with a host, else the fallback. A plain-http feed resolves but
    // the updater refuses to read it.
    [[nodiscard]] QUrl resolvedFeedURL() const;
    // The trimmed key, or none when empty, an unfilled placeholder, or shorter than 32 bytes.
    [[nodiscard]] std::optional<QString> resolvedPublicKey() const;
    [[nodiscard]] double resolvedCheckIntervalSeconds() const;
    [[nodiscard]] std::optional<QString> resolvedShortVersion() const;
    [[nodiscard]] std::optional<QString> resolvedBuild() const;
};
