#include "contacts/Notification.h"

void Notification::closeAll()
{
    // No alert can be open yet: nothing raises one.
}
