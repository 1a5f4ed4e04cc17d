// The applications the user has lately had in front, and those dictations were for, by id:
// diagnostic text loses them wherever they stand, so an event naming the window the user left for
// does not carry its name out, nor a report the application a dictation was for.
#pragma once

#include <QMutex>
#include <QStringList>

class ApplicationsInSight
{
public:
    // Of each kind: enough for the one in front and those passed through lately.
    static constexpr qsizetype remembered = 16;

    // Any thread: an application brought to the front. The oldest goes once more than
    // `remembered` have been.
    void note(const QString &applicationID);
    // Any thread: the application a dictation is for. Kept apart from those in front, so that any
    // number of them coming forward since never lets its name out.
    void noteDictated(const QString &applicationID);
    // Any thread: the applications noted of both kinds, each kind newest first, those dictated
    // into first.
    [[nodiscard]] QStringList applications() const;

private:
    // Puts `applicationID` first in `recent`, which keeps the newest `remembered`.
    void remember(QStringList &recent, const QString &applicationID);

    mutable QMutex m_lock;
    QStringList m_inFront;
    QStringList m_dictated;
};
