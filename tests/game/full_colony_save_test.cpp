// tests/data/full_colony/save0.dat, the full colony that headless play is measured on, is a save
// the game loads as it is: every buildable slot built and running, level 30, the three ships in
// their places, nothing mended.

#include <gtest/gtest.h>

#include "game/save_fixture.h"

namespace {

class FullColonySave : public SaveFileTest {};

TEST_F(FullColonySave, LoadsAsAFullColonyWithNothingMended) {
    std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
    logs.clear();
    auto loaded = SaveDataManager::LoadGame(false);
    ASSERT_NE(loaded, nullptr);
    // The load's one line, and no mend.
    for (const std::string& line : logs) EXPECT_NE(line.find("GAME_LOADED"), std::string::npos) << line;
    const SaveData& data = *loaded;
    ASSERT_EQ(data.Buildings.size(), static_cast<size_t>(Core::GridTotal));
    int built = 0;
    for (int i = 0; i < Core::GridTotal; ++i) {
        const int cell = Core::Cell(i);
        if (cell != 1 && (cell < 6 || cell > 9)) continue;
        EXPECT_FALSE(data.Buildings[static_cast<size_t>(i)].ID.empty()) << "slot " << i;
        EXPECT_EQ(data.Buildings[static_cast<size_t>(i)].State, Enums::BuildingState::STARTED) << "slot " << i;
        ++built;
    }
    EXPECT_GT(built, 300);
    EXPECT_EQ(data.Xp.Level, 30);
    const Spaceship* ships[] = {&data.Spaceship0, &data.Spaceship1, &data.Spaceship2};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ships[i]->Index, i);
    EXPECT_TRUE(data.Spaceship0.IsSpaceshipContract && data.Spaceship1.IsSpaceshipContract);
    EXPECT_FALSE(data.Spaceship2.IsSpaceshipContract);
}

}  // namespace
