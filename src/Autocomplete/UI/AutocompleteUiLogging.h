// The log category of the dropdown's views.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAutocompleteUi)
