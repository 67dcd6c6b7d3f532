/*
 * Hands out the one process-wide emitter by address; callers must not delete it.
 */
#include "contacts/NotificationEvents.h"

NotificationEvents *NotificationEvents::instance()
{
    static NotificationEvents events;
    return &events;
}
