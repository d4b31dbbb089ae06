// Must not build: persist is the bottom of the core.
#include "rules/core.h"
