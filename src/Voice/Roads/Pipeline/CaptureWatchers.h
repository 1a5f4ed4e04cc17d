// What ends or aborts a dictation capture while it records: ambient speech and silence (read by the
// session's speech continuation), the recorder's own silence stop, the end-word watcher, and the
// loss of a permission the session needs; and the per-application limits on silence and duration
// the recorder takes for the session's host.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class AmbientListenerService;
class EndWordWatcherService;
class HotkeyCaptureService;
class PerAppSettingsService;
class PermissionWatcherService;
class SettingsStore;
class SpeechContinuation;

class CaptureWatchers final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 perAppMaxDurationMinSec = 60;
    static constexpr qint64 perAppMaxDurationMaxSec = 600;

    struct Peers {
        AmbientListenerService &ambient;
        HotkeyCaptureService &recorder;
        EndWordWatcherService &endWordWatcher;
        PermissionWatcherService &permissions;
        PerAppSettingsService &perAppSettings;
        SettingsStore &settings;
        SpeechContinuation &speech;
        // Ends the capture as the system's stop.
        std::function<void()> autoStop;
        std::function<void(const QString &word)> endWordMatched;
        // Whether the session is still recording.
        std::function<bool()> listening;
        // Aborts the capture, with the message to show.
        std::function<void(const QString &message)> permissionLost;
    };

    struct Session {
        bool endOfUtterance = false;
        bool aligned = false;
        bool wakeSession = false;
        qint64 startedAtMs = 0;
        QList<Permission> requiredPermissions;
        // The end-word watcher is armed once the recorder runs.
        bool endWord = false;
    };

    explicit CaptureWatchers(Peers peers);

    void watch(const Session &session);
    // `external`: the host is another application the text will be pasted into.
    void applyPerAppLimits(const QString &host, bool external);
    void armEndWordWatcherIfNeeded();
    void stopEndWordWatcherIfNeeded();
    // Also stops the speech continuation's probe.
    void disconnectAll();

private:
    void applyPerAppSilence(const QString &host, bool external);
    void applyPerAppMaxDuration(const QString &host, bool external);
    void handlePermissionSnapshot();

    Peers m_peers;
    QMetaObject::Connection m_silenceConnection;
    QMetaObject::Connection m_forceStopConnection;
    QMetaObject::Connection m_endWordConnection;
    QMetaObject::Connection m_permissionConnection;
    QList<Permission> m_requiredPermissions{Permission::Microphone};
    bool m_endWordWatcherActive = false;
};
