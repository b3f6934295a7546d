#pragma once

// The whole program for a benchmark, as a start leaves it: its services on a manual run loop, the
// controller launched, the opening transition over. Empty when no board can be made.

#include "AppServicesBuilder.h"
#include "ManualRunLoop.h"
#include "MurvaleAppDelegate.h"

#include <memory>

class LaunchedProgram {
public:
    LaunchedProgram();
    MurvaleAppDelegate* controller() const { return controller_.get(); }

private:
    ManualRunLoop runLoop_;
    AppServicesBuilder parts_{runLoop_};
    std::unique_ptr<MurvaleAppDelegate> controller_;
};
