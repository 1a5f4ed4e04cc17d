// The network side shared by the telemetry clients: one access manager per client on the
// client's own queue, requests that keep no cookies and follow no redirect, and a bounded wait.
#pragma once

#include <QByteArray>
#include <QNetworkRequest>

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace TelemetryNetwork
{
// A transfer silent this long fails; so does one still running after the resource time-out.
inline constexpr int requestTimeoutMs = 15'000;
inline constexpr int resourceTimeoutMs = 20'000;

// Built on the thread of `owner`, which owns it.
[[nodiscard]] QNetworkAccessManager *makeAccessManager(QObject *owner);
// Telemetry carries a token or the app secret: a redirect is an answer, never followed with them.
[[nodiscard]] QNetworkRequest makeRequest(const QUrl &url);
// POSTs `body`; `done` runs on the manager's thread with whether a 2xx HTTP answer came back.
void post(QNetworkAccessManager &network, const QNetworkRequest &request, const QByteArray &body,
          std::function<void(bool delivered)> done = {});
}
