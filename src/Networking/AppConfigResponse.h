// The backend's application configuration: the lowest build still allowed to run and where
// to download a newer one.
#pragma once

#include <QJsonValue>
#include <QUrl>

#include <optional>

struct AppConfigResponse {
    qint64 minBuild = 0;
    std::optional<QUrl> downloadURL;

    // "minBuild" is a JSON integer or a string holding one; a blank or unparsable
    // "downloadUrl" gives no URL. Throws JsonDecodeError.
    [[nodiscard]] static AppConfigResponse fromJson(const QJsonValue &value);
    friend bool operator==(const AppConfigResponse &, const AppConfigResponse &) = default;
};
