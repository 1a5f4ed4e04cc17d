// Raw keys, pointer buttons and motion of the whole X11 desktop through XInput 2.2 on the root
// window, read through the shared event pump. Raw events reach us beside the application they are
// meant for, also during another client's grab, and nothing is taken from anyone. Pointer motion
// comes from relative devices (mice, touchpads in relative mode); absolute motion faked through
// the test extension (xdotool mousemove) raises no raw event, though every position reported is
// read fresh from the server.
#pragma once

#include "Platform/RawInput/RawInputObserver.h"

#include <QList>

class X11Connection;

class X11RawInputObserver final : public RawInputObserver
{
    Q_OBJECT

public:
    // `connection` must outlive the observer. Selecting on the root window replaces this client's
    // earlier selection there, so the process keeps one observer per connection.
    explicit X11RawInputObserver(X11Connection &connection, QObject *parent = nullptr);
    ~X11RawInputObserver() override;

    bool start() override;
    void stop() override;
    [[nodiscard]] bool isObserving() const override { return m_starts > 0; }

private:
    [[nodiscard]] bool extensionUsable();
    void select(bool observe);
    void handleRaw(int type, int detail);
    [[nodiscard]] QPoint pointerPosition() const;
    [[nodiscard]] int logicalButton(int physical);
    void reportPendingMove();

    X11Connection &m_connection;
    int m_handlerId = 0;
    int m_opcode = -1;
    bool m_checked = false;
    int m_starts = 0;
    bool m_movePending = false;
    // The pointer's button mapping, read on first use and again after the desktop changes it.
    QList<unsigned char> m_buttonMap;
};
