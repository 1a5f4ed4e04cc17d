// The logging category of the on-device model runtime.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOnnx)
