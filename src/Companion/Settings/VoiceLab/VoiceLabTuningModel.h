// The Voice Lab's tuning controls bound to the user's settings: the slider rows of each group, the
// strictness, polish and echo-cancellation rows the mode groups share, and the two resets. Every
// move is written at once; every row is announced again whenever its key changes, whoever wrote it
// (an enrolment's measured values included). Showing a row writes nothing.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EchoCanceller;
class SettingsStore;

class VoiceLabTuningModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Each row: key, title, subtitle, from, to, step, position (where the thumb rests) and text
    // (the value in force, printed).
    Q_PROPERTY(QVariantList alwaysOnRows READ alwaysOnRows NOTIFY changed)
    Q_PROPERTY(QVariantList timingRows READ timingRows NOTIFY changed)
    Q_PROPERTY(QVariantList wakeSensitivityRows READ wakeSensitivityRows NOTIFY changed)
    Q_PROPERTY(QVariantList wakePhonemeRows READ wakePhonemeRows NOTIFY changed)
    Q_PROPERTY(QVariantList verificationRows READ verificationRows NOTIFY changed)
    Q_PROPERTY(double strictnessPosition READ strictnessPosition NOTIFY changed)
    Q_PROPERTY(QString strictnessText READ strictnessText NOTIFY changed)
    Q_PROPERTY(QString polishRaw READ polishRaw WRITE setPolishRaw NOTIFY changed)
    // { value, label } for the four intensities, fastest first.
    Q_PROPERTY(QVariantList polishOptions READ polishOptions CONSTANT)
    Q_PROPERTY(bool echoCancellation READ echoCancellation WRITE setEchoCancellation NOTIFY changed)
    // Why the sound server cannot cancel echo here; empty while it can or before the check.
    Q_PROPERTY(QString echoUnavailableReason READ echoUnavailableReason NOTIFY echoAvailabilityChanged)

public:
    // Over the settings and echo canceller the host set.
    explicit VoiceLabTuningModel(QObject *parent = nullptr);
    // Without settings every row reads as built in and nothing is written; without a canceller
    // the echo row is never disabled.
    VoiceLabTuningModel(SettingsStore *settings, EchoCanceller *echoCanceller, QObject *parent = nullptr);

    [[nodiscard]] QVariantList alwaysOnRows() const;
    [[nodiscard]] QVariantList timingRows() const;
    [[nodiscard]] QVariantList wakeSensitivityRows() const;
    [[nodiscard]] QVariantList wakePhonemeRows() const;
    [[nodiscard]] QVariantList verificationRows() const;
    [[nodiscard]] double strictnessPosition() const;
    [[nodiscard]] QString strictnessText() const;
    [[nodiscard]] QString polishRaw() const;
    void setPolishRaw(const QString &raw);
    [[nodiscard]] static QVariantList polishOptions();
    [[nodiscard]] bool echoCancellation() const;
    void setEchoCancellation(bool on);
    [[nodiscard]] QString echoUnavailableReason() const { return m_echoUnavailableReason; }

    Q_INVOKABLE void setSlider(const QString &key, double value);
    Q_INVOKABLE void setStrictness(double value);
    Q_INVOKABLE void resetVerification();
    Q_INVOKABLE void resetWakeThresholds();
    // Asks the sound server, off the interface thread, for an echo-cancelled source and lets it go
    // at once; the answer arrives as echoAvailabilityChanged.
    Q_INVOKABLE void checkEchoCancellation();

Q_SIGNALS:
    void changed();
    void echoAvailabilityChanged();

private:
    [[nodiscard]] QVariantList rows(int group) const;

    QPointer<SettingsStore> m_settings;
    EchoCanceller *m_echoCanceller = nullptr;
    QFutureWatcher<QString> m_echoCheck;
    QString m_echoUnavailableReason;
};
