// The logging category of text delivery into other applications.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTextDelivery)
