#include "chat/Collage.h"

QList<int> collageRows(int)
{
    return {};
}

QList<QRect> collageLayout(const QList<QSize> &, int, int)
{
    return {};
}
