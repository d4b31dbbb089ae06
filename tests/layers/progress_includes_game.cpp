// Must not build: progress sits below the game loop.
#include "game/game_manager.h"
