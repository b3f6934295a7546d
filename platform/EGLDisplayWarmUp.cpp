/*
 * Runs EAGLContext::prepareDisplay once on its own thread and shares the result with whoever
 * waits.
 */
#include "EGLDisplayWarmUp.h"

#include "EAGLContext.h"

EGLDisplayWarmUp::EGLDisplayWarmUp()
    : ready_(std::async(std::launch::async, &EAGLContext::prepareDisplay).share()) {}

EGLDisplayWarmUp::~EGLDisplayWarmUp() {
    wait();
}

bool EGLDisplayWarmUp::wait() const {
    return ready_.get();
}
