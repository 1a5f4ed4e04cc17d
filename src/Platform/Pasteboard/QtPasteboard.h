// The X11 CLIPBOARD through QClipboard; its change count follows owner changes seen through XFixes.
#pragma once

#include "Platform/Pasteboard/Pasteboard.h"

#include <QObject>

class X11Connection;

class QtPasteboard final : public QObject, public Pasteboard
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

private:
    X11Connection &m_connection;
    int m_handler = 0;
    int m_xfixesEventBase = -1;
    qint64 m_count = 0;
};
