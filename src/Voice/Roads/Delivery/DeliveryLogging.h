// The console category of dictation delivery and its bookkeeping.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDelivery)
