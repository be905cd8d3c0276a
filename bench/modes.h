#pragma once

#include "bench/measure.h"

// The measurements that run inside a child process of the benchmark, each in
// a process of its own so that their memory peaks do not mix. Each needs a
// QApplication, which it makes itself.

// The time to handle a typed character, a Next and a whole drill in each
// exercise window, and a key in a bare line edit.
Results measureResponse(int argc, char* argv[], int repetitions, int drills);
