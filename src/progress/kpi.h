#pragma once
// The colony indicators: percentages from 0 to 100, recomputed with the colony totals.
// Each indicator counts only from its colony level; before that it reads 100.

#include <string>

#include "rules/enums.h"

struct KPI {
    static float Happiness;
    static float Water;
    static float Oxygen;
    static float Food;
    static float CarbonDioxide;
    static float Education;
    static float Health;

    static void Calculate(int _Level);

    // A life-support resource: 100 while it runs no deficit, else the fill of its storages.
    static float CalculateKPI(Enums::Resource _resType);
    // A service: how many of the colony's workers the available buildings of this type serve.
    static float CalculateKPI(Enums::Building type, float provideToXWorkers);

    static std::string Note(Enums::Resource _resType);
    static std::string Note(const std::string& buildingID, int provideToXWorkers);

    static void Reset();  // every indicator back to 0
};
