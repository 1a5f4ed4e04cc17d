// The secondary, echo-cancelled capture stream beside the ambient listener. The listening-mode
// routing only needs to know whether it runs or captures and to stop it; the continuous road
// starts it and takes its utterance files.
#pragma once

#include <QString>

class DualStreamSecondaryService
{
public:
    virtual ~DualStreamSecondaryService() = default;

    [[nodiscard]] virtual bool isRunning() const = 0;
    // An utterance is armed and being written.
    [[nodiscard]] virtual bool isCapturing() const = 0;
    virtual void stop(const QString &reason) = 0;

protected:
    DualStreamSecondaryService() = default;
    DualStreamSecondaryService(const DualStreamSecondaryService &) = default;
    DualStreamSecondaryService &operator=(const DualStreamSecondaryService &) = default;
};
