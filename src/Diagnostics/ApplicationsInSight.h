// The applications the user has lately had in front, by id: diagnostic text loses them wherever
// they stand, so an event naming the window the user left for does not carry its name out.
#pragma once

#include <QMutex>
#include <QStringList>

class ApplicationsInSight
{
public:
    // Enough for the dictation's window, the one in front and those passed through in between.
    static constexpr qsizetype remembered = 16;

    // Any thread. The newest first; the oldest goes once more than `remembered` have been seen.
    void note(const QString &applicationID);
    // Any thread: the applications noted, newest first.
    [[nodiscard]] QStringList applications() const;

private:
    mutable QMutex m_lock;
    QStringList m_recent;
};
