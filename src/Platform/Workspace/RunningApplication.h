// One running application as the workspace sees it: its desktop id, name, process and window.
#pragma once

#include <QString>

struct RunningApplication {
    // Desktop-file id without ".desktop"; empty when the window names no application.
    QString applicationID;
    // The name to show; empty when the application has none.
    QString displayName;
    qint64 processID = 0;
    quint64 window = 0;
};
