// The entry point of the sound module: the program loads Qt Multimedia (and the audio libraries
// under it) through it once its first frame is shown.

#include "QtSoundOutput.h"

extern "C" __attribute__((visibility("default"))) SoundOutput* murvale_sound_output_create() {
    return new QtSoundOutput; // the caller owns it
}
