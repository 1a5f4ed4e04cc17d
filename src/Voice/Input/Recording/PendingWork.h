// Background work of the recorder that several callers may wait for, any number of times: done
// once, with an optional failure text.
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class PendingWork final : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] bool isDone() const { return m_done; }
    // Empty when the work succeeded.
    [[nodiscard]] QString failure() const { return m_failure; }
    // Main thread; only the first call counts.
    void finish(const QString &failure = {});

    // Resumes at once when the work is done already.
    [[nodiscard]] static QCoro::Task<> waitFor(std::shared_ptr<PendingWork> work);

Q_SIGNALS:
    void finished();

private:
    bool m_done = false;
    QString m_failure;
};
