// What the bring-up of one start attempt needs to name itself in the start log.
#pragma once

#include <QDateTime>
#include <QString>

struct StartAttemptDiagnostics {
    // The first 8 characters of the attempt's id.
    QString startID;
    qint64 attempt = 0;
    // The start logs of the bring-up measure their elapsed time from here.
    QDateTime beganAt;
};
