// Must not build: rules sit below the colony.
#include "sim/colony.h"
