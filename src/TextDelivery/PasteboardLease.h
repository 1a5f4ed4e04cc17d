// Borrows the clipboard for a paste: saves the user's contents, marks our own write, and puts the
// contents back later, but only while our marked write is still there.
#pragma once

#include "Core/Clock.h"
#include "Platform/Pasteboard/PasteboardSnapshot.h"

#include <QList>
#include <QObject>

#include <optional>

class Pasteboard;
class SettingsStore;

class PasteboardLease final : public QObject
{
    Q_OBJECT

public:
    PasteboardLease(Pasteboard &pasteboard, SettingsStore &settings, Clock &clock, QObject *parent = nullptr);

    // The private clipboard type our marker travels under ("app.nolvar.clipboard-lease-id").
    [[nodiscard]] static QString markerType();

    [[nodiscard]] bool shouldPreserveUserClipboard() const;
    [[nodiscard]] qint64 restoreDelayMs() const;

    // A paste's write: clipboard managers are asked to keep dictated text out of their history.
    void writeText(const QString &text, const std::optional<QString> &markerID);
    // Text the user asked to have on the clipboard: no marker, no hint.
    void writeClipboardText(const QString &text);
    [[nodiscard]] std::optional<QString> currentMarker();
    // Begins a lease, or continues the running one while a marked write is still on the clipboard.
    PasteboardSnapshot originalSnapshotForNewLease();
    void scheduleRestore(const PasteboardSnapshot &snapshot, const QString &markerID);
    void restoreIfMarkerStillCurrent(const PasteboardSnapshot &snapshot, const QString &markerID);
    // A paste that did not go out ends the lease: nothing will be restored over its text.
    void abandon();

    [[nodiscard]] bool isActive() const { return m_activeSnapshot.has_value(); }
    // A paste that landed still waits to give the user's clipboard back.
    [[nodiscard]] bool isRestorePending() const { return !m_pendingRestores.isEmpty(); }
    // The application quits: every restore still waiting runs now, with the same care for what
    // was copied since.
    void restorePendingNow();

Q_SIGNALS:
    // The last restore that was waiting has run.
    void pendingRestoresEnded();

private:
    struct PendingRestore {
        Clock::TimerId timer;
        PasteboardSnapshot snapshot;
        QString markerID;
    };

    void runPendingRestore(Clock::TimerId timer);

    Pasteboard &m_pasteboard;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::optional<PasteboardSnapshot> m_activeSnapshot;
    QList<PendingRestore> m_pendingRestores;
};
