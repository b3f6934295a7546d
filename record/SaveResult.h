#pragma once

// What a save of the drawing did: saved both files or found no path list to save; or the
// Failure. A failed save leaves the files as they were.

#include "Expected.h"

enum class Saved { Both, NothingToSave };

using SaveResult = Expected<Saved>;
