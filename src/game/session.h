#pragma once
// What outlives one colony scene within a run of the game: the save files (their last failure
// decides the exit status), the colony last played (it goes on in the next scene when no save can
// be read, as it would had it never left memory), the services the colony reports to, the
// generator's seed and the scene settings.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/save_data_manager.h"
#include "sim/save_data.h"
#include "sim/services_port.h"

struct GameSession {
    SaveDataManager saves;
    std::unique_ptr<SaveData> lastColony;
    std::optional<uint32_t> seed;  // each colony's generator; nothing: seeded from the system
    bool resetGame = false;        // delete the save files before the next load; used once
    // Off for play that nobody watches (--headless --seconds): the slots get no pictures or
    // buttons, so a frame costs little; the rules and the loop are the same.
    bool withMapViews = true;
    // The games service and analytics for the whole run; nullptr: none.
    GamesPort* games = nullptr;
    AnalyticsPort* analytics = nullptr;
};
