// The home page's newest dictations (at most 80), newest first, as plain copies of the stored
// records, each row marked with its local day so the page can head every day's rows. Re-read
// when the page comes on screen, whenever the store's dictations change or a dictation is saved,
// and when the application comes to the front (at most once a minute).
#pragma once

#include "Models/UserCalendar.h"

#include <QLocale>

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class Clock;
class DictationRecordWriter;
class ModelContainer;
class PasteService;
class UITrace;

// What a row shows of one stored dictation.
struct DictationSnapshot {
    QUuid id;
    QDateTime createdAt;
    QString polishedText;
    QString hostApplicationID;
    bool delivered = true;
    // Not delivered: its paste was refused and the text left on the clipboard instead.
    bool leftOnClipboard = false;

    friend bool operator==(const DictationSnapshot &, const DictationSnapshot &) = default;
};

class RecentDictationsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The first read has finished: from then on an empty list means there is nothing to show.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    static constexpr int fetchLimit = 80;
    static constexpr qint64 activationThrottleMs = 60'000;

    enum Role {
        IdRole = Qt::UserRole + 1,
        PolishedTextRole,
        HostRole,
        // Empty, "Command" or the application's short name.
        SourceLabelRole,
        // The time of day in the interface language ("3:07 PM", "15:07").
        TimeTextRole,
        DayKeyRole,
        // "Today", "Yesterday" or the date in the interface language.
        DayHeadingRole,
        IsTodayRole,
        // The first row of its day: the page heads it with the day.
        StartsDayRole,
        // False for a dictation the application quit before finishing, or whose paste was refused.
        DeliveredRole,
        // Empty for a delivered row, else the line saying why it was not delivered (and where its
        // text went).
        UndeliveredTextRole,
    };

    explicit RecentDictationsModel(QObject *parent = nullptr);
    // Dates and times are written in `formats`, the system's locale, whatever the interface language.
    RecentDictationsModel(ModelContainer *store, DictationRecordWriter *records, PasteService *paste, UITrace *trace,
                          Clock &clock, UserCalendar calendar = UserCalendar::current(),
                          QLocale formats = QLocale::system(), QObject *parent = nullptr);

    // The name the desktop gives an application id (running or installed), empty when it gives
    // none; the page's own constructor asks the per-app settings.
    using ApplicationNames = std::function<QString(const QString &applicationID)>;
    void setApplicationNames(ApplicationNames names) { m_applicationNames = std::move(names); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const QList<DictationSnapshot> &snapshots() const { return m_rows; }

    // The list came on screen: which days read "Today" and "Yesterday" is fixed now, until it
    // comes on screen again, and the rows are read.
    Q_INVOKABLE void appeared();
    // The line a row not delivered shows, in the interface language.
    [[nodiscard]] static QString undeliveredText(const DictationSnapshot &row);
    // Puts the row's text on the clipboard (and in the clipboard history); nothing is pasted. A row
    // with no text has nothing to copy.
    Q_INVOKABLE void copy(int row);
    void applicationDidBecomeActive();
    void dictationDidPersist();

    // The snapshots grouped by their local day, newest day first; rows keep their order.
    [[nodiscard]] static QList<DictationSnapshot> groupedByDay(const QList<DictationSnapshot> &rows,
                                                               const UserCalendar &calendar);
    // "Today" or "Yesterday" (in the interface language) for those keys, else the date of the key
    // written in `formats` (the key itself when it names no date).
    [[nodiscard]] static QString headerLabel(const QString &dayKey, const QString &todayKey,
                                             const QString &yesterdayKey, const UserCalendar &calendar,
                                             const QLocale &formats);

Q_SIGNALS:
    void loadedChanged();
    void countChanged();

private:
    void refresh(const QString &traceName);
    [[nodiscard]] QList<DictationSnapshot> fetch() const;
    [[nodiscard]] QString dayKey(int row) const;

    QPointer<ModelContainer> m_store;
    PasteService *m_paste = nullptr;
    UITrace *m_trace = nullptr;
    Clock &m_clock;
    ApplicationNames m_applicationNames;
    UserCalendar m_calendar;
    QLocale m_formats;
    QList<DictationSnapshot> m_rows;
    QStringList m_dayKeys;
    bool m_loaded = false;
    QString m_todayKey;
    QString m_yesterdayKey;
    std::optional<qint64> m_lastRefreshAtMs;
};
