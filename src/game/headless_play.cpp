/*
 * Tallies the colony's buildings by state in one pass, then joins the counts to the clock, credit
 * and level as text with no line break at its end.
 */
#include "game/headless_play.h"

#include "persist/format.h"
#include "sim/save_data.h"

using S = Enums::BuildingState;

std::string HeadlessPlay::Summary(const SaveData& data) {
    int started = 0, paused = 0, stopped = 0, constructing = 0;
    for (const auto& b : data.Buildings) {
        switch (b.State) {
            case S::STARTED: ++started; break;
            case S::PAUSED: ++paused; break;
            case S::STOPPED: ++stopped; break;
            case S::CONSTRUCTING: ++constructing; break;
            // A building in any other state goes uncounted, so the four counts can total less than
            // data.Buildings.size().
            default: break;
        }
    }
    return "play time " + data.Time.TimeString() + ", credit " + Format::Number(data.credit, "0") + ", level " +
           std::to_string(data.Xp.Level) + ", buildings: " + std::to_string(started) + " started, " +
           std::to_string(paused) + " paused, " + std::to_string(stopped) + " stopped, " +
           std::to_string(constructing) + " constructing";
}
