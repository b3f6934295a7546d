/*
 * Points the services at the builder's own members; images_ takes bundle_, so bundle_ has to be
 * declared before it.
 */
#include "AppServicesBuilder.h"

AppServicesBuilder::AppServicesBuilder(RunLoop& runLoop)
    : runLoop_(runLoop), bundle_(Bundle::mainBundle()), images_(bundle_) {}

AppServices AppServicesBuilder::build() {
    AppServices services;
    services.runLoop = &runLoop_;
    services.settings = &settings_;
    services.bundle = &bundle_;
    services.images = &images_;
    services.album = &album_;
    return services;
}
