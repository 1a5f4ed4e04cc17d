// Records the window a dictation begins in and watches, for each one recorded, whether the user
// brings another window forward before the text is delivered.
#pragma once

#include "TextDelivery/TargetWindow.h"

#include <QHash>
#include <QObject>

#include <vector>

class Workspace;

class TargetWindowTracker final : public QObject
{
    Q_OBJECT

public:
    explicit TargetWindowTracker(Workspace &workspace, QObject *parent = nullptr);

    // The window of the application the user is in: the window in front when it is that
    // application's, else the one of it that came forward last. No window when the application
    // has not been seen in front.
    [[nodiscard]] TargetWindow record(const QString &applicationID);

private:
    struct Watched {
        RunningApplication window;
        std::weak_ptr<bool> userLeft;
    };

    void windowActivated(const RunningApplication &window);

    Workspace &m_workspace;
    QHash<QString, RunningApplication> m_lastWindowOf;
    std::vector<Watched> m_watched;
};
