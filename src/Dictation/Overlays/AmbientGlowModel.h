// What the glow strip's view draws, frame by frame: the look of the visible phase and where each
// layer's gradient and the highlight band sit now. It ticks only while the strip should move, at
// the phase's frame rate, and takes the ambient microphone's level at most every 80 ms.
#pragma once

#include "Core/Clock.h"
#include "Dictation/Overlays/AmbientGlowLook.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AmbientListenerService;
class AppState;

class AmbientGlowModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The glow controller builds it")

    // Three lists of three colours, layers A to C.
    Q_PROPERTY(QVariantList layerColors READ layerColors NOTIFY lookChanged)
    Q_PROPERTY(QVariantList layerOpacities READ layerOpacities NOTIFY lookChanged)
    Q_PROPERTY(double highlightOpacity READ highlightOpacity NOTIFY lookChanged)
    // Unit x of each layer's gradient start and end, and of the highlight's centre.
    Q_PROPERTY(QVariantList layerStarts READ layerStarts NOTIFY frameChanged)
    Q_PROPERTY(QVariantList layerEnds READ layerEnds NOTIFY frameChanged)
    Q_PROPERTY(double pulse READ pulse NOTIFY frameChanged)

public:
    static constexpr qint64 levelThrottleMs = 80;

    // `ambient` may be null (no microphone feed); `appActive` says whether the application is the
    // active one, and `appActiveChanged()` is called when that changes.
    AmbientGlowModel(AppState &appState, AmbientListenerService *ambient, Clock &clock,
                     std::function<bool()> appActive, QObject *parent = nullptr);
    ~AmbientGlowModel() override;

    [[nodiscard]] DictationPhase::Kind visiblePhase() const;
    [[nodiscard]] AmbientGlowLook look() const;
    [[nodiscard]] bool isAnimating() const { return m_frameTimer != 0; }
    // Milliseconds between frames while animating; 0 while still.
    [[nodiscard]] qint64 frameIntervalMs() const { return m_frameTimer != 0 ? m_frameIntervalMs : 0; }
    [[nodiscard]] float audioLevel() const { return m_audioLevel; }
    // Seconds since 1 January 2001 UTC of the frame shown.
    [[nodiscard]] double frameSeconds() const { return m_seconds; }

    [[nodiscard]] QVariantList layerColors() const;
    [[nodiscard]] QVariantList layerOpacities() const;
    [[nodiscard]] double highlightOpacity() const;
    [[nodiscard]] QVariantList layerStarts() const;
    [[nodiscard]] QVariantList layerEnds() const;
    [[nodiscard]] double pulse() const;

public Q_SLOTS:
    void appActiveChanged();

Q_SIGNALS:
    void lookChanged();
    void frameChanged();

private:
    void update();
    void drawFrame();
    void levelArrived(float level);
    void deliverLevel();

    AppState &m_appState;
    Clock &m_clock;
    std::function<bool()> m_appActive;
    float m_audioLevel = 0;
    float m_pendingLevel = 0;
    Clock::TimerId m_levelTimer = 0;
    Clock::TimerId m_frameTimer = 0;
    qint64 m_frameIntervalMs = 0;
    double m_seconds = 0;
};
