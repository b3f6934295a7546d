#pragma once

// Gives memory the program has freed back to the system. glibc keeps freed blocks in its heaps
// (one per thread that allocated) for reuse, so after a large structure goes, such as the
// gallery's pictures made on worker threads, the process would still hold the pages.

class FreedMemory {
public:
    static void giveBack();
};
