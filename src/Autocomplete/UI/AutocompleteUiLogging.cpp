#include "Autocomplete/UI/AutocompleteUiLogging.h"

Q_LOGGING_CATEGORY(lcAutocompleteUi, "nolvar.autocomplete.ui")
