// One kept-alive HTTP/1.1 connection to one origin, plain or TLS, that sends without delay: it
// carries one exchange at a time and tells how the exchange ended and whether it can carry another.
#pragma once

#include "Networking/HttpResponseParser.h"
#include "Networking/UrlError.h"

#include <QAbstractSocket>
#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QUrl>

#include <functional>
#include <optional>

class HttpConnection : public QObject
{
    Q_OBJECT

public:
    struct Outcome {
        std::optional<UrlError> failure;
        // Some byte of an answer had arrived when the exchange ended.
        bool answerStarted = false;
        int status = 0;
        QList<QNetworkReply::RawHeaderPair> headers;
        QByteArray body;
    };

    // `origin`'s scheme (http or https), host and port are used; `tls` applies to https, the
    // default settings when none is given.
    HttpConnection(const QUrl &origin, std::optional<QSslConfiguration> tls, QObject *parent = nullptr);
    // Whether `url` is reached over TLS.
    [[nodiscard]] static bool isTls(const QUrl &url);
    ~HttpConnection() override;

    // "scheme://host:port", the pool's key.
    [[nodiscard]] static QString originKey(const QUrl &url);
    [[nodiscard]] QString originKey() const { return m_originKey; }

    void open();
    // Sends `request` (head and body in one buffer) as soon as the connection is up; `onDone` runs
    // once the exchange has ended, never from inside this call.
    void start(QByteArray request, bool bodyless, qint64 maxAnswerBytes, std::function<void()> onDone);
    // Ends the exchange under way with `failure` and closes the connection.
    void fail(UrlError failure);
    [[nodiscard]] Outcome takeOutcome() { return std::move(m_outcome); }

    // Connected (and encrypted) with nothing under way.
    [[nodiscard]] bool isUp() const { return m_stage == Stage::Idle && m_up; }
    // Can take the next exchange: up, or still opening.
    [[nodiscard]] bool isAvailable() const { return m_stage == Stage::Idle; }

Q_SIGNALS:
    // The server closed the connection, or sent something unasked, while it carried nothing.
    void closedWhileIdle();

private:
    enum class Stage { Idle, Busy, Closed };

    void becameReady();
    void readAnswer();
    void socketFailed(QAbstractSocket::SocketError error);
    void finish(std::optional<UrlError> failure, bool reusable);
    void close();
    void closeWhileIdle();

    QUrl m_origin;
    std::optional<QSslConfiguration> m_tls;
    QString m_originKey;
    QAbstractSocket *m_socket = nullptr;
    Stage m_stage = Stage::Idle;
    bool m_up = false;
    QByteArray m_unsent;
    std::optional<HttpResponseParser> m_parser;
    std::function<void()> m_onDone;
    Outcome m_outcome;
};
