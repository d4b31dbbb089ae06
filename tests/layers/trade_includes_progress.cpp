// Must not build: trade and progress stand side by side on sim.
#include "progress/experience.h"
