/*
 * Lists EGL's devices afresh for each question and tells them apart by their extension strings.
 * The EGL functions are looked up at run time. A failed listing becomes an empty list, which the
 * callers answer with no software device and no hardware.
 */
#include "EGLDevices.h"

#include <cstring>
#include <vector>

namespace {

constexpr EGLint kMostDevices = 16;

std::vector<EGLDeviceEXT> listed() {
    auto query =
        reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    std::vector<EGLDeviceEXT> devices(kMostDevices);
    EGLint count = 0;
    if (!query || !query(kMostDevices, devices.data(), &count) || count < 0) {
        // Reading the error also clears it, so a later check does not see this failure.
        eglGetError(); // no devices to tell of: the callers treat it as none
        return {};
    }
    devices.resize(static_cast<std::size_t>(count));
    return devices;
}

bool isSoftware(EGLDeviceEXT device) {
    auto query = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(
        eglGetProcAddress("eglQueryDeviceStringEXT"));
    // A device whose extensions cannot be read counts as hardware.
    const char* extensions = query ? query(device, EGL_EXTENSIONS) : nullptr;
    return extensions && std::strstr(extensions, "EGL_MESA_device_software");
}

} // namespace

EGLDeviceEXT EGLDevices::software() {
    for (EGLDeviceEXT device : listed())
        if (isSoftware(device))
            return device;
    return EGL_NO_DEVICE_EXT;
}

bool EGLDevices::hasHardware() {
    for (EGLDeviceEXT device : listed())
        if (!isSoftware(device))
            return true;
    return false;
}
