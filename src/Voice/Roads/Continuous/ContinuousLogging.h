#pragma once

#include <QLoggingCategory>

// The capture steps of the always-on road, one line per begin, end and activity.
Q_DECLARE_LOGGING_CATEGORY(lcContinuousCapture)
