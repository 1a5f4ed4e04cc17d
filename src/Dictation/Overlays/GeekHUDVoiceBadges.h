// The heads-up display's live voice readouts for its view: the owner check, trust, speech gate,
// voice-activity and microphone badges, the level bar and the wake-word strip. The voice services
// are read every 50 ms, the microphone's name (a device query) every 1.5 s; each group says it
// changed only when what it shows changed, so a moving level redraws the bar and nothing else.
#pragma once

#include "Core/Clock.h"
#include "Dictation/Overlays/GeekHUDVoiceReadings.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class GeekHUDVoiceBadges final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The heads-up display's model builds it")

    // word, wordColor, score, modeTag, next, nextColor.
    Q_PROPERTY(QVariantMap verify READ verify NOTIFY verifyChanged)
    // Each: text, color.
    Q_PROPERTY(QVariantMap trust READ trust NOTIFY trustChanged)
    Q_PROPERTY(QVariantMap speech READ speech NOTIFY gateChanged)
    Q_PROPERTY(QVariantMap classifier READ classifier NOTIFY gateChanged)
    Q_PROPERTY(QVariantMap silero READ silero NOTIFY sileroChanged)
    Q_PROPERTY(QVariantMap microphone READ microphone NOTIFY microphoneChanged)
    // visible, text, color.
    Q_PROPERTY(QVariantMap topNonSpeech READ topNonSpeech NOTIFY gateChanged)
    Q_PROPERTY(bool microphoneStuck READ microphoneStuck NOTIFY microphoneChanged)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    // lanes and phrase (each a list of text, color, weight: 0 regular, 1 medium, 2 bold), tint.
    Q_PROPERTY(QVariantMap wakeStrip READ wakeStrip NOTIFY wakeChanged)

public:
    static constexpr qint64 pollMs = 50;
    static constexpr int microphonePolls = 30;

    GeekHUDVoiceBadges(std::function<GeekHUDVoiceReadings()> read, std::function<QString()> microphoneLabel,
                       Clock &clock, QObject *parent = nullptr);
    ~GeekHUDVoiceBadges() override;

    [[nodiscard]] QVariantMap verify() const { return m_verify; }
    [[nodiscard]] QVariantMap trust() const { return m_trust; }
    [[nodiscard]] QVariantMap speech() const { return m_speech; }
    [[nodiscard]] QVariantMap classifier() const { return m_classifier; }
    [[nodiscard]] QVariantMap silero() const { return m_silero; }
    [[nodiscard]] QVariantMap microphone() const { return m_microphone; }
    [[nodiscard]] QVariantMap topNonSpeech() const { return m_topNonSpeech; }
    [[nodiscard]] bool microphoneStuck() const { return m_microphoneStuck; }
    [[nodiscard]] double level() const { return m_level; }
    [[nodiscard]] QVariantMap wakeStrip() const { return m_wakeStrip; }

    // Reads the services now, as each poll does.
    void refresh();

Q_SIGNALS:
    void verifyChanged();
    void trustChanged();
    void gateChanged();
    void sileroChanged();
    void microphoneChanged();
    void levelChanged();
    void wakeChanged();

private:
    std::function<GeekHUDVoiceReadings()> m_read;
    std::function<QString()> m_microphoneLabel;
    Clock &m_clock;
    Clock::TimerId m_poll = 0;
    int m_polls = 0;
    QString m_microphoneName;

    QVariantMap m_verify;
    QVariantMap m_trust;
    QVariantMap m_speech;
    QVariantMap m_classifier;
    QVariantMap m_silero;
    QVariantMap m_microphone;
    QVariantMap m_topNonSpeech;
    bool m_microphoneStuck = false;
    double m_level = 0;
    QVariantMap m_wakeStrip;
};
