// Must not build: the law windows' layer cannot see the application's headers.
#include "app/windows.h"

void Probe()
{
    CreateWindows();
}
