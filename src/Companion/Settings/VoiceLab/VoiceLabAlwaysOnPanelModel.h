// The Voice Lab's always-on panel: the always-on road's state in one line, its voiced, sent and
// skipped counts since launch, and the reason of the last skip in plain words. It only reads.
#pragma once

#include "Voice/Roads/Routing/ContinuousDictationCounters.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ContinuousDictationCoordinator;

class VoiceLabAlwaysOnPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY changed)
    // "pink", "success", "amber" or "fg3".
    Q_PROPERTY(QString stateColor READ stateColor NOTIFY changed)
    Q_PROPERTY(int voiced READ voiced NOTIFY changed)
    Q_PROPERTY(int sent READ sent NOTIFY changed)
    Q_PROPERTY(int skipped READ skipped NOTIFY changed)
    // Empty without a last skip.
    Q_PROPERTY(QString lastSkip READ lastSkip NOTIFY changed)

public:
    struct Flags {
        bool capturing = false;
        bool engaged = false;
        bool warming = false;
        bool masterEnabled = false;
        bool pausedForSelfWindow = false;
    };

    explicit VoiceLabAlwaysOnPanelModel(QObject *parent = nullptr);
    explicit VoiceLabAlwaysOnPanelModel(ContinuousDictationCoordinator *coordinator, QObject *parent = nullptr);

    // Capturing before engaged before warming, then the pause in Nolvar's own window, then the
    // master switch.
    [[nodiscard]] static QString stateLabel(const Flags &flags);
    [[nodiscard]] static QString stateColor(const Flags &flags);
    // Every drop reason together.
    [[nodiscard]] static int totalSkipped(const ContinuousDictationCounters &counters);
    // A drop reason in plain words where it names a known one, else as it came.
    [[nodiscard]] static QString simpleDropReason(const QString &reason);

    [[nodiscard]] QString stateLabel() const { return stateLabel(flags()); }
    [[nodiscard]] QString stateColor() const { return stateColor(flags()); }
    [[nodiscard]] int voiced() const { return counters().voicedEvents; }
    [[nodiscard]] int sent() const { return counters().committed; }
    [[nodiscard]] int skipped() const { return totalSkipped(counters()); }
    [[nodiscard]] QString lastSkip() const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] Flags flags() const;
    [[nodiscard]] ContinuousDictationCounters counters() const;

    QPointer<ContinuousDictationCoordinator> m_coordinator;
};
