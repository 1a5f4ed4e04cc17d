#include "App/Container/Container.h"

Container &Container::shared()
{
    // Never destroyed: every service lives until the process exits.
    static Container *instance = new Container;
    return *instance;
}
