/*
 * Launches only when create() gave a controller, then advances the run loop three seconds before
 * cancelling the transition.
 */
#include "LaunchedProgram.h"

#include "TransitionView.h"
#include "ui_MurvaleWindow.h"

LaunchedProgram::LaunchedProgram() : controller_(MurvaleAppDelegate::create(parts_.build())) {
    if (!controller_)
        return;
    controller_->applicationDidFinishLaunching();
    runLoop_.advanceBy(3.0);
    controller_->form().murvaleContainerView->cancelTransition();
}
