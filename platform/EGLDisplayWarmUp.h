#pragma once

// Opens and initialises the EGL display that EAGLContext uses (loading the GL driver) on a worker
// thread, so that it overlaps the rest of the start-up. EGL keeps the initialised display; the
// first context then finds it ready. Whoever makes that context waits for the warm-up first.

#include <future>

class EGLDisplayWarmUp {
public:
    // Starts the worker at once.
    EGLDisplayWarmUp();
    // Waits for the worker, if nobody has.
    ~EGLDisplayWarmUp();
    EGLDisplayWarmUp(const EGLDisplayWarmUp&) = delete;
    EGLDisplayWarmUp& operator=(const EGLDisplayWarmUp&) = delete;

    // Blocks until the display is initialised or has failed; true when it is ready. Any thread,
    // any number of times.
    bool wait() const;

private:
    std::shared_future<bool> ready_;
};
