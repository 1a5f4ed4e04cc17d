#include "TextDelivery/TextDeliveryLogging.h"

Q_LOGGING_CATEGORY(lcTextDelivery, "nolvar.textdelivery")
