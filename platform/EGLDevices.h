#pragma once

// The devices EGL can draw on (EGL_EXT_device_enumeration): Mesa's software device (llvmpipe)
// and any GPU. Asking does not load a GL driver.

#include <EGL/egl.h>
#include <EGL/eglext.h>

class EGLDevices {
public:
    // Mesa's software device, or EGL_NO_DEVICE_EXT when EGL lists none.
    static EGLDeviceEXT software();
    // Whether EGL lists a device other than the software one: then the GPU draws, not llvmpipe.
    static bool hasHardware();
};
