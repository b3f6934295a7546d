#pragma once

// Runs work on a thread of its own that lacks the capabilities which let root pass over file
// modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so that a directory of mode 555 or
// 000 refuses the test's writes whoever runs it. Capabilities belong to a thread, so the rest of
// the test process keeps its own; for other users the thread has none to drop.

#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// False when the capabilities could not be dropped; work has not run then.
inline bool runWithFileModesEnforced(const std::function<void()>& work) {
    bool ran = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            data[capability / 32].effective &= ~(1u << (capability % 32));
        if (::syscall(SYS_capset, &header, data) != 0)
            return;
        work();
        ran = true;
    }).join();
    return ran;
}
