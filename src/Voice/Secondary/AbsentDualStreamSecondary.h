// The secondary stream until its engine exists: never running, stopping does nothing.
#pragma once

#include "Voice/Secondary/DualStreamSecondaryService.h"

class AbsentDualStreamSecondary final : public DualStreamSecondaryService
{
public:
    [[nodiscard]] bool isRunning() const override { return false; }
    [[nodiscard]] bool isCapturing() const override { return false; }
    void stop(const QString &) override { }
};
