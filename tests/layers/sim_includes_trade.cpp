// Must not build: the colony does not reach the ships layer above it.
#include "trade/cargo.h"
