#include "FreedMemory.h"

#include <malloc.h>

void FreedMemory::giveBack() {
    // Every heap, down to what is in use; only the main heap's top pad stays.
    malloc_trim(0);
}
