#pragma once
// The colony indicators: percentages from 0 to 100, recomputed with the colony totals.
// Each indicator counts only from its colony level; before that it reads 100.

#include <array>
#include <string>

#include "rules/enums.h"
#include "rules/resources.h"

struct SaveData;

struct KPI {
    float Happiness = 0.0f;
    float Water = 0.0f;
    float Oxygen = 0.0f;
    float Food = 0.0f;
    float CarbonDioxide = 0.0f;
    float Education = 0.0f;
    float Health = 0.0f;

    void Calculate(int _Level, const SaveData& data, const Resources& resources);
    // The same with the three services' available buildings already counted (carbon dioxide
    // removers, medical clinics, technology institutes), as the colony keeps their slots.
    void Calculate(int _Level, const std::array<int, 3>& services, const Resources& resources);
    // The ids of those three, in that order.
    static const std::array<std::string, 3>& ServiceIds();
    // Unhappy workers: the tip about them is due.
    bool Unhappy() const { return Happiness < 50.0f && Happiness > 0.0f; }

    // A life-support resource: 100 while it runs no deficit, else the fill of its storages.
    static float CalculateKPI(const Resources& resources, Enums::Resource _resType);
    // A service: how many of the colony's workers the available buildings of this type serve.
    static float CalculateKPI(const SaveData& data, const Resources& resources, Enums::Building type,
                              float provideToXWorkers);

    static std::string Note(const Resources& resources, Enums::Resource _resType);
    static std::string Note(const SaveData& data, const std::string& buildingID, int provideToXWorkers);
};
