#include "ColorFantasy.h"

namespace {

constexpr double kStep = 0.05;
constexpr float kHandOver = 0.95f;

// While `lead` is full: raise `rising` until it is full too and then hand over, unless `falling`
// still has to drain first.
void rollChannel(float lead, float& falling, float& rising, float& handOver) {
    if (lead < 1.0f)
        return;
    if (falling <= 0.0f) {
        if (rising < 1.0f) {
            rising = static_cast<float>(rising + kStep);
            if (rising > 1.0f)
                rising = 1.0f;
        } else {
            handOver = kHandOver;
        }
    } else {
        falling = static_cast<float>(falling - kStep);
        if (falling <= 0.0f)
            falling = 0.0f;
    }
}

} // namespace

void advanceRollingColor(RollingColor& c) {
    rollChannel(c.red, c.blue, c.green, c.red);
    rollChannel(c.green, c.red, c.blue, c.green);
    rollChannel(c.blue, c.green, c.red, c.blue);
}
