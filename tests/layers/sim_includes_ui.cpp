// Must not build: the core never sees the screen.
#include "ui/hud_manager.h"
