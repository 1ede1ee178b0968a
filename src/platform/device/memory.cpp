#include "platform/device/memory.h"

#include <malloc.h>

namespace scrapline {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace scrapline
