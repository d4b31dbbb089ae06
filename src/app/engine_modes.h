#pragma once
// The command-line modes that run scenes: --demo, --script, --screenshot, --gallery.

#include "app/options.h"

// Whether the options ask for one of these modes.
bool WantsEngine(const Options& options);
// Runs the mode; the process's exit status (0, or 1 after a message on standard error).
int RunEngine(const Options& options);
