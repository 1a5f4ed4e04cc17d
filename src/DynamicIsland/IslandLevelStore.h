// The fast-changing numbers of a recording and of armed always-on listening, kept apart from the
// island state so that their ticks redraw only the meters: the elapsed time moves once a second,
// each level only by at least 0.01.
#pragma once

#include <QObject>

class IslandLevelStore final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double listeningElapsed READ listeningElapsed NOTIFY listeningElapsedChanged)
    Q_PROPERTY(float listeningLevel READ listeningLevel NOTIFY listeningLevelChanged)
    Q_PROPERTY(float armedLevel READ armedLevel NOTIFY armedLevelChanged)

public:
    using QObject::QObject;

    [[nodiscard]] double listeningElapsed() const { return m_listeningElapsed; }
    [[nodiscard]] float listeningLevel() const { return m_listeningLevel; }
    [[nodiscard]] float armedLevel() const { return m_armedLevel; }

    void updateListening(double elapsed, float level);
    void updateArmed(float level);
    // All three back to 0, each announced even when it already was 0.
    void reset();

Q_SIGNALS:
    void listeningElapsedChanged();
    void listeningLevelChanged();
    void armedLevelChanged();

private:
    double m_listeningElapsed = 0;
    float m_listeningLevel = 0;
    float m_armedLevel = 0;
};
