// The logging category of the sign-in callback relay between running copies.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRelay)
