// Brings a host application back to the front and waits until the desktop reports it there.
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

class Clock;
class Workspace;

class HostActivation final : public QObject
{
    Q_OBJECT

public:
    HostActivation(Workspace &workspace, Clock &clock, QObject *parent = nullptr);

    // True when the application is in front at the end; false for an empty id, an application
    // that is not running, or one that did not come forward within about 1.5 s.
    QCoro::Task<bool> activateAndVerify(QString applicationID);

private:
    [[nodiscard]] bool isFrontmost(const QString &applicationID);

    Workspace &m_workspace;
    Clock &m_clock;
};
