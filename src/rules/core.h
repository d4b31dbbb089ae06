#pragma once
// Tuning constants, the fixed terrain of the colony and the terrain rule.

#include <array>
#include <cstdint>
#include <string>

struct Core {
    static constexpr float STARTING_CREDITS = 30000.0f;
    static constexpr float OBJ_REWARD_BASE = 500.0f;
    static constexpr float OBJ_REWARD_MULTIPLIER = 300.0f;
    static constexpr float SHAREHOLDER_DIVIDEND_BASE = 1000.0f;
    static constexpr float SHAREHOLDER_DIVIDEND_MULTIPLIER = 250.0f;
    static constexpr float XP_MULTIPLIER_OBJECTIVES = 500.0f;
    static constexpr float XP_MULTIPLIER_BUILDINGS = 150.0f;
    static constexpr float XP_MULTIPLIER_TRADE = 0.5f;
    static constexpr float XP_MULTIPLIER_WORKERS = 150.0f;
    static constexpr int SPACESHIP_SLOT_CAPACITY = 500;
    static constexpr int SPACESHIP_SLOT_WORKER_CAPACITY = 20;
    static constexpr int SPACESHIP_SLOT_CAPACITY_UPGRADE = 250;
    static constexpr int SPACESHIP_FUEL_CAPACITY = 400;
    static constexpr int SPACESHIP_FUEL_CAPACITY_UPGRADE = 100;
    static constexpr float SPACESHIP_FUEL_CONSUMPTION = 2.0f;
    static constexpr float SPACESHIP_FUEL_CONSUMPTION_UPGRADE = 0.25f;
    static constexpr int SPACESHIP_REFUEL_SPEED = 5;
    static constexpr int SPACESHIP_TRAVEL_TIME = 120;
    static constexpr int SPACESHIP_TRAVEL_TIME_UPGRADE = 10;
    static constexpr int TRADE_BUY_POOL = 10000;
    static constexpr int TRADE_SELL_POOL = 99000;
    static constexpr int TIPS_COUNT = 10;
    static constexpr int LEVEL_MAX = 20;
    static constexpr int LOW_MAINTENANCE_ALERT_LIMIT = 50;

    static constexpr int gridYCount = 22;
    static constexpr int gridXCount = 22;
    static constexpr int GridTotal = gridYCount * gridXCount;

    // Cell values: 0 rock, 1 free land, 6 water, 7 mineral, 8 iron, 9 pantenite ore.
    static const std::array<std::array<int32_t, gridXCount>, gridYCount> grid;

    // The terrain value of a slot (row = index / 22, column = index % 22).
    static int32_t Cell(int index);

    // Whether a building of this type may stand on this slot's terrain (occupation is not checked).
    // An identifier that names no building type answers false and logs an error.
    static bool CanConstruct(int index, const std::string& buildingID);
};
