// The permission rows under a refused mode switch of the Voice Lab: those the stored mode needs,
// less the ones a live reading found granted, each with its request.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PermissionWatcherService;

class VoiceLabBlockerRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The stored listening mode's raw value; anything unknown reads as keyboard.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    // Each as PermissionPresentation::toVariant draws it, in the watcher's row order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit VoiceLabBlockerRows(QObject *parent = nullptr);
    explicit VoiceLabBlockerRows(PermissionWatcherService *watcher, QObject *parent = nullptr);

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    [[nodiscard]] QVariantList rows() const;

    // The desktop's prompt when it can ask, else its settings for that permission.
    Q_INVOKABLE void request(int permission);

Q_SIGNALS:
    void changed();

private:
    QPointer<PermissionWatcherService> m_watcher;
    QString m_mode;
};
