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

        [[nodiscard]] QString id() const { return applicationID; }
        friend bool operator==(const InstalledApp &, const InstalledApp &) = default;
    };

    // `folders`: the applications folders in precedence order (empty: the desktop's own).
    explicit InstalledAppsScanner(QStringList folders = {}, QObject *parent = nullptr);

    // One complete scan on the calling thread; the list is replaced whole at its end.
    void refresh();
    [[nodiscard]] const QList<InstalledApp> &apps() const { return m_apps; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }

Q_SIGNALS:
    void appsChanged();
    void isLoadingChanged();

private:
    QStringList m_folders;
    QList<InstalledApp> m_apps;
    bool m_isLoading = false;
};
