// The logging category of service health, readiness, permissions and reachability.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHealth)
