// Which application the user works in: the host (the last application other than this one to
// come to the front) and the live frontmost application, this one included.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

class EventLog;
class FaultReporter;
class TargetWindowTracker;
class Workspace;
struct RunningApplication;

class FocusedAppService final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hostApplicationID READ snapshot NOTIFY hostApplicationIDChanged)
    Q_PROPERTY(QString hostDisplayName READ hostDisplayNameText NOTIFY hostDisplayNameChanged)

public:
    // `ourApplicationID` names this application's own windows; they never become the host.
    FocusedAppService(Workspace &workspace, QString ourApplicationID, EventLog &eventLog, FaultReporter &faultReporter,
                      QObject *parent = nullptr);

    [[nodiscard]] std::optional<QString> hostApplicationID() const { return m_hostApplicationID; }
    [[nodiscard]] std::optional<QString> hostDisplayName() const { return m_hostDisplayName; }
    // The host's id, or "" while there is none.
    [[nodiscard]] QString snapshot() const { return m_hostApplicationID.value_or(QString()); }
    // The application that came to the front last, this one included; "" before any.
    [[nodiscard]] QString liveFrontmost() const { return m_cachedLiveApplicationID; }
    [[nodiscard]] QString ourApplicationID() const { return m_ourApplicationID; }

    // The exact window each dictation begins in, and whether the user has left it since.
    [[nodiscard]] TargetWindowTracker &targetWindows() { return *m_targetWindows; }

    // Told of every activation of an application other than this one (its desktop id).
    void setActivationObserver(std::function<void(const QString &applicationID)> observer);

Q_SIGNALS:
    // Emitted on every activation of another application, also when it was the host already;
    // the display name changes first, so a reader woken by the id sees the matching name.
    void hostDisplayNameChanged();
    void hostApplicationIDChanged();
    // Every activation with an id, this application's own windows included (after the fields
    // above have changed).
    void liveFrontmostActivated(const QString &applicationID);

private:
    void applicationActivated(const RunningApplication &application);
    [[nodiscard]] QString hostDisplayNameText() const { return m_hostDisplayName.value_or(QString()); }

    QString m_ourApplicationID;
    std::optional<QString> m_hostApplicationID;
    std::optional<QString> m_hostDisplayName;
    QString m_cachedLiveApplicationID;
    std::function<void(const QString &)> m_activationObserver;
    TargetWindowTracker *m_targetWindows;
};
