#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function, which only works outside a namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

void initTemidorResources()
{
    static const bool registered = (registerResources(), true);
    (void)registered;
}
