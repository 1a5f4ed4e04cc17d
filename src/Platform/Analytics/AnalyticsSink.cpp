#include "Platform/Analytics/AnalyticsSink.h"
