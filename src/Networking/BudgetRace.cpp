#include "Networking/BudgetRace.h"
