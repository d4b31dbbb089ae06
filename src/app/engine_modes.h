#pragma once
// The command-line modes that run scenes: the game in a window, --headless --seconds, --script,
// --screenshot, --demo and --gallery.

#include "app/options.h"

// Whether the options ask for one of these modes (everything but --tables).
bool WantsEngine(const Options& options);
// Runs the mode; the process's exit status (0, or 1 after a message on standard error).
int RunEngine(const Options& options);
