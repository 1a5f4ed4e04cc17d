// The Voice Lab's wake-word recognition status: whether the on-device sound model is loaded, and
// for each recognition engine that fired how often, with the age of the last fire on the engine
// that fired last. Two engines run here: the acoustic spotter over the sound model and the
// on-device phrase spotter over the speech lane.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class WakeWordDetectorService;

class VoiceLabRecognitionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "Nolvar sound model · Ready" and its dot's colour name ("fg3", "amber", "success", "danger").
    Q_PROPERTY(QString soundModelText READ soundModelText NOTIFY changed)
    Q_PROPERTY(QString soundModelColor READ soundModelColor NOTIFY changed)
    // Each: label, detail, mostRecent. Empty before any fire.
    Q_PROPERTY(QVariantList engineLines READ engineLines NOTIFY changed)

public:
    struct Fires {
        int acoustic = 0;
        int phrase = 0;
        QString lastFirePath;
        QDateTime lastFireAt;
    };
    struct EngineLine {
        QString label;
        QString detail;
        bool mostRecent = false;
    };

    explicit VoiceLabRecognitionModel(QObject *parent = nullptr);
    VoiceLabRecognitionModel(WakeWordDetectorService *detector, Clock &clock, QObject *parent = nullptr);

    [[nodiscard]] static QList<EngineLine> lines(const Fires &fires, const QDateTime &now);

    [[nodiscard]] QString soundModelText() const;
    [[nodiscard]] QString soundModelColor() const;
    [[nodiscard]] QVariantList engineLines() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<WakeWordDetectorService> m_detector;
    Clock &m_clock;
};
