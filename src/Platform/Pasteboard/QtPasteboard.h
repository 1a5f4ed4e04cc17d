// The X11 CLIPBOARD through QClipboard; its change count follows owner changes seen through XFixes,
// and the requests other programs make of it while we own it are counted by their X client.
#pragma once

#include "Platform/Pasteboard/Pasteboard.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QSet>

class X11Connection;

class QtPasteboard final : public QObject, public Pasteboard, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Without a display (or XFixes) the count follows QClipboard's own change signal.
    explicit QtPasteboard(X11Connection &connection, QObject *parent = nullptr);
    ~QtPasteboard() override;

    [[nodiscard]] qint64 changeCount() override;
    [[nodiscard]] PasteboardSnapshot capture() override;
    void restore(const PasteboardSnapshot &snapshot) override;
    void writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                   PasteboardPrivacy privacy) override;
    [[nodiscard]] std::optional<QString> marker(const QString &markerType) override;
    [[nodiscard]] std::optional<QString> text() override;
    [[nodiscard]] qint64 contentRequestsBy(quint64 window) override;
    void catchUp() override;

private:
    // Qt answers the requests itself: they are seen on their way to it.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    [[nodiscard]] quint32 clientOf(quint64 window) const;

    X11Connection &m_connection;
    int m_handler = 0;
    int m_xfixesEventBase = -1;
    qint64 m_count = 0;
    // The bits of a resource id that name the X client that made it.
    quint32 m_clientBits = 0;
    quint32 m_clipboardAtom = 0;
    // Requests that ask for the selection machinery rather than the contents.
    QSet<quint32> m_protocolTargets;
    QHash<quint32, qint64> m_requestsByClient;
};
