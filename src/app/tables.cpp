/*
 * Writes two plain-text tables to a stream: the terrain grid as one character per cell, then the
 * building catalogue with one line per building. Both are read straight from the rules data, and
 * columns line up through fixed format widths. Nothing is changed or kept between calls.
 */
#include "app/tables.h"

#include <fmt/format.h>

#include "rules/building_data.h"
#include "rules/core.h"

namespace {
// Joins the stats as "name value" pairs with commas; an empty list gives "-" so the column is
// never blank.
std::string Stats(const std::vector<BuildingStat>& stats) {
    std::string s;
    for (const auto& st : stats) {
        if (!s.empty()) s += ", ";
        s += fmt::format("{} {}", Enums::Name(st.ResourceType), st.Value);
    }
    return s.empty() ? "-" : s;
}
}  // namespace

void PrintTables(std::ostream& out) {
    out << "Terrain (. rock, + land, W water, M mineral, I iron, P pantenite ore)\n";
    out << "     ";
    for (int x = 0; x < Core::gridXCount; ++x) out << fmt::format("{:>3}", x);
    out << '\n';
    // The grid is indexed row first. A cell takes three characters to match the {:>3} column
    // numbers, and the five-character row label matches the indent above them.
    for (int y = 0; y < Core::gridYCount; ++y) {
        out << fmt::format("{:>3}  ", y);
        for (int x = 0; x < Core::gridXCount; ++x) {
            // A code without a case below prints as '?'.
            char c = '?';
            switch (Core::grid[y][x]) {
                case 0: c = '.'; break;
                case 1: c = '+'; break;
                case 6: c = 'W'; break;
                case 7: c = 'M'; break;
                case 8: c = 'I'; break;
                case 9: c = 'P'; break;
            }
            out << "  " << c;
        }
        out << '\n';
    }
    out << '\n';
    // These widths must match the row format below. They are minimums, so a longer text is not cut
    // but pushes the rest of its line right.
    out << fmt::format("{:<2} {:<22} {:>3} {:>4} {:>5} {:<30} {:<28} {:<18} {:>4} {:>5} {:>5} {:>6} {:>7}\n", "#",
                       "ID", "Lvl", "Jobs", "CPU", "Inputs per cycle", "Outputs per cycle", "Storage", "Time",
                       "CPU+", "Tools", "Concr.", "Credits");
    for (const auto& row : BuildingDatas::list()) {
        const std::string storage = row->Storage.ResourceType == Enums::Resource::None
                                        ? "-"
                                        : fmt::format("{} {}", Enums::Name(row->Storage.ResourceType),
                                                      row->Storage.Value);
        out << fmt::format("{:<2} {:<22} {:>3} {:>4} {:>5} {:<30} {:<28} {:<18} {:>4} {:>5} {:>5} {:>6} {:>7}\n",
                           row->SpriteIndex, row->ID, row->LevelUnlocked, row->ConsumptionWorker,
                           row->ConsumptionCPU, Stats(row->Consumptions), Stats(row->Productions), storage,
                           row->ConstructionTime, row->ConstructionCPU, row->ConstructionTools,
                           row->ConstructionConcrete, row->ConstructionCredit);
    }
}
