/*
 * Records each signal's earlier action as it is replaced, and unwinds that record on restore.
 */
#include "SignalHandlers.h"

#include "Log.h"

#include <cerrno>
#include <cstring>
#include <string>

bool SignalHandlers::install(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = handler_;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction earlier {};
    if (::sigaction(signalNumber, &action, &earlier) != 0) {
        logLine("murvale: cannot catch signal " + std::to_string(signalNumber) + ": " +
                std::strerror(errno));
        return false;
    }
    // Recorded only on success, so restore leaves alone a signal that failed.
    previous_.emplace_back(signalNumber, earlier);
    return true;
}

bool SignalHandlers::installAll(const std::vector<int>& signalNumbers) {
    for (const int signalNumber : signalNumbers)
        if (!install(signalNumber))
            return false;
    return true;
}

void SignalHandlers::restore() {
    // For a signal installed twice, the second entry normally holds handler_ itself, so the first
    // must be written last.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
        ::sigaction(it->first, &it->second, nullptr);
    // Emptied so that the destructor's restore after an explicit one does nothing.
    previous_.clear();
}
