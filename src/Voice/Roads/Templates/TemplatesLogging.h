// The console category of prompt templates and enrolment scripts.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTemplates)
