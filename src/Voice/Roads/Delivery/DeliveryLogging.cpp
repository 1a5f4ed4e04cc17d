/*
 * Defines, once for the whole program, the category its header declares.
 */
#include "Voice/Roads/Delivery/DeliveryLogging.h"

Q_LOGGING_CATEGORY(lcDelivery, "nolvar.voice.delivery")
