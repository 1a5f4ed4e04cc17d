// The ambient speech gate's voiced and silent changes, as the ambient listener publishes them.
#pragma once

#include <QObject>

enum class AmbientActivity { voiced, silent };

class AmbientActivityFeed final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Main thread.
    void publish(AmbientActivity value) { Q_EMIT activity(value); }

Q_SIGNALS:
    void activity(AmbientActivity value);
};
