// The applications installed on this computer (XDG desktop entries), for the user to pick one.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class InstalledAppsScanner final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    struct InstalledApp {
        QString applicationID;
        QString displayName;
        QString bundleURL;
        // The entry's Icon= value: a theme name or a file path; may be empty.
        QString icon;

        [[nodiscard]] QString id() const { return applicationID; }
        friend bool operator==(const InstalledApp &, const InstalledApp &) = default;
    };

    // `folders`: the applications folders in precedence order (empty: the desktop's own).
    explicit InstalledAppsScanner(QStringList folders = {}, QObject *parent = nullptr);

    // One complete scan on the calling thread; the list is replaced whole at its end.
    void refresh();
    // The same scan on a worker thread, published here when it ends; a scan started later
    // supersedes one still running, whose result is dropped.
    void refreshInBackground();
    [[nodiscard]] const QList<InstalledApp> &apps() const { return m_apps; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }

    // What a scan of `folders` finds, sorted by name; touches nothing but the files.
    [[nodiscard]] static QList<InstalledApp> scan(const QStringList &folders, const QString &locale);

Q_SIGNALS:
    void appsChanged();
    void isLoadingChanged();

private:
    void setLoading(bool loading);
    void publish(const QList<InstalledApp> &apps);
    [[nodiscard]] QStringList folders() const;

    QStringList m_folders;
    QList<InstalledApp> m_apps;
    bool m_isLoading = false;
    quint64 m_generation = 0;
};
