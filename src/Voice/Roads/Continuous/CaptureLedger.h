// The account of always-on captures per host: those being processed, those being delivered, and
// the capture numbers that must go to the clipboard because the focus moved away from their host.
// The capture being recorded is the caller's; it adds it where it counts.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class CaptureLedger
{
public:
    // Capture 0 and an empty host are never tracked.
    void trackProcessing(quint64 id, const QString &host);
    void untrackProcessing(quint64 id, const QString &host);
    void trackDelivery(const QSet<quint64> &ids, const QString &host);
    void untrackDelivery(const QSet<quint64> &ids, const QString &host);

    // Being processed or delivered, for every host or for one.
    [[nodiscard]] QSet<quint64> tracked() const;
    [[nodiscard]] QSet<quint64> trackedOf(const QString &host) const;
    [[nodiscard]] bool anyTracked() const;

    [[nodiscard]] const QSet<quint64> &clipboardOnly() const { return m_clipboardOnly; }
    [[nodiscard]] bool isClipboardOnly(quint64 id) const { return m_clipboardOnly.contains(id); }
    void markClipboardOnly(const QSet<quint64> &ids) { m_clipboardOnly.unite(ids); }
    void unmarkClipboardOnly(const QSet<quint64> &ids) { m_clipboardOnly.subtract(ids); }
    void clearClipboardOnly() { m_clipboardOnly.clear(); }
    // Keeps only the marks of captures still alive.
    void keepClipboardOnly(const QSet<quint64> &alive) { m_clipboardOnly.intersect(alive); }

private:
    QSet<quint64> m_clipboardOnly;
    QHash<QString, QSet<quint64>> m_processingByHost;
    QHash<QString, QSet<quint64>> m_deliveryByHost;
};
