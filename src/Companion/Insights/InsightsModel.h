// The insights page's state: the window of the last thirty days fixed when the page is built,
// the dictations (newest 2,000) and usage rows inside it read again on every change the store
// announces, and the figures that need a pass over them recomputed only when the page comes on
// screen and when the number of dictations or of usage rows changes.
#pragma once

#include "Companion/Insights/InsightsFigures.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class ModelContainer;
class UITrace;

class InsightsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Neither a dictation nor a usage row in the window.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY liveChanged)
    Q_PROPERTY(QString totalWordsText READ totalWordsText NOTIFY figuresChanged)
    Q_PROPERTY(QString minutesSavedText READ minutesSavedText NOTIFY figuresChanged)
    Q_PROPERTY(QString sessionsText READ sessionsText NOTIFY liveChanged)
    Q_PROPERTY(QString sessionsLabel READ sessionsLabel NOTIFY liveChanged)
    // Each entry {label, valueText, fraction}.
    Q_PROPERTY(QVariantList topApps READ topApps NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList topTones READ topTones NOTIFY figuresChanged)
    // Thirty cells, oldest first, each {dayKey, tooltip, heat (0 none … 3 full)}; read against
    // today's date each time.
    Q_PROPERTY(QVariantList heatCells READ heatCells NOTIFY liveChanged)

public:
    static constexpr int dictationLimit = 2000;
    static constexpr int windowDays = 30;

    explicit InsightsModel(QObject *parent = nullptr);
    InsightsModel(ModelContainer *store, UITrace *trace, Clock &clock, UserCalendar calendar = UserCalendar::current(),
                  QObject *parent = nullptr);

    [[nodiscard]] bool isEmpty() const { return m_dictations.isEmpty() && m_usageDays.isEmpty(); }
    [[nodiscard]] const InsightsFigures &figures() const { return m_figures; }
    [[nodiscard]] int sessions() const { return int(m_dictations.size()); }
    [[nodiscard]] QString totalWordsText() const { return InsightsFigures::formatCount(m_figures.totalWords); }
    [[nodiscard]] QString minutesSavedText() const { return InsightsFigures::prettyMinutes(m_figures.minutesSaved); }
    [[nodiscard]] QString sessionsText() const { return InsightsFigures::formatCount(sessions()); }
    [[nodiscard]] QString sessionsLabel() const;
    [[nodiscard]] QVariantList topApps() const { return entries(m_figures.topApps); }
    [[nodiscard]] QVariantList topTones() const { return entries(m_figures.topTones); }
    [[nodiscard]] QVariantList heatCells() const;
    [[nodiscard]] QList<HeatmapBucket> buckets() const;

    // The page came on screen.
    Q_INVOKABLE void appeared();

Q_SIGNALS:
    void liveChanged();
    void figuresChanged();

private:
    void reload();
    void recompute(const QString &traceName);
    [[nodiscard]] static QVariantList entries(const QList<InsightsEntry> &list);

    QPointer<ModelContainer> m_store;
    UITrace *m_trace = nullptr;
    Clock &m_clock;
    UserCalendar m_calendar;
    QDateTime m_windowStart;
    QString m_startDayKey;
    QList<InsightsDictation> m_dictations;
    QList<InsightsUsageDay> m_usageDays;
    InsightsFigures m_figures;
};
