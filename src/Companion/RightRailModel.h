// The right rail's state: its figures read from the local store and kept until the next
// recompute, which happens when the rail comes on screen, when the application becomes active
// (at most once a minute) and after every saved dictation; never while drawing.
#pragma once

#include "Companion/RightRailFigures.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Clock;
class DictationRecordWriter;
class ModelContainer;
class UITrace;

class RightRailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString totalWordsLabel READ totalWordsLabel NOTIFY figuresChanged)
    Q_PROPERTY(QString wpmLabel READ wpmLabel NOTIFY figuresChanged)
    Q_PROPERTY(QString daysLabel READ daysLabel NOTIFY figuresChanged)
    Q_PROPERTY(QString daysUnit READ daysUnit NOTIFY figuresChanged)
    Q_PROPERTY(double voiceProfileProgress READ voiceProfileProgress NOTIFY figuresChanged)
    Q_PROPERTY(QString voiceProfileSubtitle READ voiceProfileSubtitle NOTIFY figuresChanged)
    Q_PROPERTY(QString voiceProfileStatus READ voiceProfileStatus NOTIFY figuresChanged)

public:
    // Activations closer together than this recompute once.
    static constexpr qint64 activationThrottleMs = 60'000;

    explicit RightRailModel(QObject *parent = nullptr);
    RightRailModel(ModelContainer *store, DictationRecordWriter *records, UITrace *trace, Clock &clock,
                   QObject *parent = nullptr);

    [[nodiscard]] const RightRailFigures &figures() const { return m_figures; }
    [[nodiscard]] QString totalWordsLabel() const;
    [[nodiscard]] QString wpmLabel() const { return m_figures.wpmLabel(); }
    [[nodiscard]] QString daysLabel() const { return QString::number(m_figures.daysCount); }
    [[nodiscard]] QString daysUnit() const;
    [[nodiscard]] double voiceProfileProgress() const { return m_figures.voiceProfileProgress(); }
    [[nodiscard]] QString voiceProfileSubtitle() const;
    [[nodiscard]] QString voiceProfileStatus() const;

    // The rail came on screen.
    Q_INVOKABLE void appeared();
    // The application came to the front.
    void applicationDidBecomeActive();
    // A dictation and its day totals were saved.
    void dictationDidPersist();

Q_SIGNALS:
    void figuresChanged();

private:
    void recompute();
    [[nodiscard]] QList<UsageDayStatsSnapshot> fetchUsageDays() const;
    [[nodiscard]] QList<DictationStatsSnapshot> fetchRecentDictations() const;
    [[nodiscard]] std::optional<QDateTime> fetchFirstDictationDate() const;
    [[nodiscard]] bool unlocked() const { return m_figures.voiceProfileProgress() >= 1.0; }

    QPointer<ModelContainer> m_store;
    UITrace *m_trace = nullptr;
    Clock &m_clock;
    RightRailFigures m_figures;
    // When the last activation- or dictation-driven recompute started.
    std::optional<qint64> m_lastRecomputeAtMs;
};
