// Must not build: not even the top of the core sees the engine.
#include "engine/node.h"
