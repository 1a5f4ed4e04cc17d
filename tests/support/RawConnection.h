// A raw SQLite connection to a store file beside the store's own, for fixtures and for holding
// locks the store must run into.
#pragma once

#include <QString>
#include <QVariant>

class RawConnection
{
public:
    explicit RawConnection(const QString &path);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    [[nodiscard]] bool isOpen() const;
    // Warns with the statement and the driver's error when it fails.
    bool exec(const QString &sql);
    // The first column of the first row, or an invalid value.
    [[nodiscard]] QVariant scalar(const QString &sql);

private:
    QString m_name;
};
