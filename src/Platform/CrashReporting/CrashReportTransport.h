// Where the crash-report client hands each finished report (already through its hooks).
#pragma once

#include <QJsonObject>

class CrashReportTransport
{
public:
    virtual ~CrashReportTransport() = default;

    // Takes one report; returns at once, saying whether the report was kept. May be called from
    // any thread.
    virtual bool send(const QJsonObject &report) = 0;
    // Called once when reporting starts: sends what earlier runs left behind.
    virtual void resume() { }
};
