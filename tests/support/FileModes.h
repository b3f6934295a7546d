#pragma once

// Runs work on a thread of its own that lacks the capabilities which let root pass over file
// modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so that a directory of mode 555 or
// 000 refuses the test's writes whoever runs it. Capabilities belong to a thread, so the rest of
// the test process keeps its own; for other users the thread has none to drop.

#include <algorithm>
#include <functional>
#include <iterator>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Drops the three from the calling thread's effective set, so that the threads it starts
// meanwhile lack them for good; the calling thread gets them back when this goes.
class FileModesEnforcedForNewThreads {
public:
    FileModesEnforcedForNewThreads() {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(reduced));
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    FileModesEnforcedForNewThreads(const FileModesEnforcedForNewThreads&) = delete;
    FileModesEnforcedForNewThreads& operator=(const FileModesEnforcedForNewThreads&) = delete;
    ~FileModesEnforcedForNewThreads() {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    bool isEnforced() const { return dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
    bool dropped_ = false;
};

// False when the capabilities could not be dropped; work has not run then.
inline bool runWithFileModesEnforced(const std::function<void()>& work) {
    bool ran = false;
    std::thread([&] {
        const FileModesEnforcedForNewThreads enforced;
        if (!enforced.isEnforced())
            return;
        work();
        ran = true;
    }).join();
    return ran;
}
