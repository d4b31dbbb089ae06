/*
 * Holds the 22 by 22 terrain map and decides from it whether a building type may stand on a slot.
 * A slot is one number counted row by row; Cell turns it into a map value, and CanConstruct
 * compares that value with the one the type asks for. The map is constant, so a query changes
 * nothing besides the log.
 */
#include "rules/core.h"

#include "persist/logger.h"
#include "rules/enums.h"

// clang-format off
const std::array<std::array<int32_t, Core::gridXCount>, Core::gridYCount> Core::grid = {{
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,6,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,6,6,6,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,6,0,0,0,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,0,0,1,1,1,6,6,6,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,0,0,0,0,1,1,6,6,1,1,1,1},
    {1,1,1,1,7,7,7,7,1,1,1,0,0,0,1,1,1,1,1,1,1,1},
    {1,1,1,1,7,0,0,7,7,1,1,0,0,0,1,1,1,1,1,1,1,1},
    {1,1,1,1,7,0,0,7,7,1,1,1,1,1,1,1,1,1,0,0,1,1},
    {1,1,1,1,7,7,7,7,7,1,1,1,1,1,1,1,1,1,0,0,0,0},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,8,8,8,1,1,1},
    {1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,8,8,8,8,1,1},
    {1,1,1,1,1,1,1,1,9,1,1,1,1,1,1,0,0,0,8,8,1,1},
    {1,1,1,1,1,1,1,9,0,0,0,0,1,1,1,1,8,1,8,8,1,1},
    {1,1,1,1,1,1,1,9,0,0,0,0,0,0,1,1,1,1,1,1,1,1},
    {1,1,1,1,1,1,1,9,9,1,1,0,0,0,1,1,1,1,1,1,1,1},
    {1,1,1,1,1,1,1,1,0,1,1,0,0,0,1,1,1,1,1,1,1,1},
}};
// clang-format on

int32_t Core::Cell(int index) { return grid[index / gridXCount][index % gridYCount]; }

// Slot 83 is row 3, column 17, and holds 6: WATERMINER is accepted there, while SOLARARRAY, which
// needs 1, is refused.
bool Core::CanConstruct(int index, const std::string& buildingID) {
    // Must come before Cell, which indexes the arrays without a bounds check.
    if (index < 0 || index >= GridTotal) {
        Logger::Error("Core.CanConstruct: slot out of range " + std::to_string(index));
        return false;
    }
    const int32_t v = Cell(index);
    // Rock answers before the name is looked up, so an unknown type on rock is refused without a
    // log entry.
    if (v == 0) return false;
    const auto type = Enums::Parse<Enums::Building>(buildingID);
    if (!type) {
        Logger::Error("Core.CanConstruct: unknown building type [" + buildingID + "]");
        return false;
    }
    // Types not named in the switch keep 1 and so fit free land only.
    int32_t required = 1;
    switch (*type) {
        case Enums::Building::WATERMINER: required = 6; break;
        case Enums::Building::MINERALMINER: required = 7; break;
        case Enums::Building::IRONMINER: required = 8; break;
        case Enums::Building::PANTENITEOREMINER: required = 9; break;
        default: break;
    }
    return v == required;
}
