#include "settings.h"

QString DescriptionAddress()
{
    return QString::fromUtf8(MIRTOVA_DESCRIPTION_ADDRESS);
}
