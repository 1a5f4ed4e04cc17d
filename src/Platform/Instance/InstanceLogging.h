// The logging category of the copies' bus and the single-instance rule.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInstance)
