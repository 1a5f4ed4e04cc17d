// Spoken end words on the ambient stream: started and stopped by the dictation session, it
// reports the end word it heard.
#pragma once

#include <QObject>

class EndWordWatcherService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void didMatchEndWord(const QString &word);
};
