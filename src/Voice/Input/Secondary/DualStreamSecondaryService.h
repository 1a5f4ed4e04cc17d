// The secondary, echo-cancelled capture stream beside the ambient listener. The listening-mode
// routing only needs to know whether it runs or captures and to stop it; the continuous road
// starts it and takes its utterance files.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class DualStreamSecondaryService
{
public:
    virtual ~DualStreamSecondaryService() = default;

    [[nodiscard]] virtual bool isRunning() const = 0;
    // An utterance is armed and being written.
    [[nodiscard]] virtual bool isCapturing() const = 0;
    virtual void stop(const QString &reason) = 0;

    // Brings the stream up; the outcome shows in isRunning() and lastError().
    virtual void start() { }
    // Opens an utterance file at `path` that begins with the last moments before the call; false
    // (with lastError() saying why) when no capture could be armed.
    [[nodiscard]] virtual bool armCapture(const QString &path)
    {
        Q_UNUSED(path)
        return false;
    }
    // Closes the armed utterance file: its path when it is complete, none when there is no usable
    // copy and the caller keeps to its raw recording.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> finalizeCapture() { co_return std::nullopt; }
    [[nodiscard]] virtual std::optional<QString> lastError() const { return std::nullopt; }

protected:
    DualStreamSecondaryService() = default;
    DualStreamSecondaryService(const DualStreamSecondaryService &) = default;
    DualStreamSecondaryService &operator=(const DualStreamSecondaryService &) = default;
};
