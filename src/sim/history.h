#pragma once
// The colony's history: once a minute of scene play, a sample of the figures the HUD and the
// resources menu show (credit, workers, the indicators, each resource's stock, production and
// consumption per cycle), kept for the last 24 hours of play. Each figure is held as the whole
// number the screen rounds it to (resources in tenths), so what is saved and read back is exactly
// what was recorded. Recording reads the colony and changes nothing of it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/enums.h"

struct SaveData;
class Resources;
struct KPI;

class History {
public:
    static constexpr int kCapacity = 1440;  // a day of minutes

    // The resources with a stock, production and consumption series, in the resources menu's order.
    static constexpr std::array<Enums::Resource, 14> kResources = {
        Enums::Resource::Workers,  Enums::Resource::CPU,       Enums::Resource::Electricity,
        Enums::Resource::Mineral,  Enums::Resource::Concrete,  Enums::Resource::Iron,
        Enums::Resource::Tools,    Enums::Resource::Water,     Enums::Resource::Food,
        Enums::Resource::Oxygen,   Enums::Resource::Hydrogen,  Enums::Resource::Fuel,
        Enums::Resource::PanteniteOre, Enums::Resource::Pantenite};

    // The colony-wide series; the resources' three each follow them.
    enum Series : int {
        Credit,
        WorkersBusy,
        Workers,
        Happiness,
        Water,
        Oxygen,
        Food,
        CarbonDioxide,
        Education,
        Health,
        kColonySeries
    };
    enum class Figure { Stored, Production, Consumption };
    static constexpr int kSeries = kColonySeries + 3 * static_cast<int>(kResources.size());

    // A resource's series; -1 for a resource without one.
    static int SeriesOf(Enums::Resource type, Figure figure);
    // The save file's name of a series: "Credit", "Water.Stored".
    static std::string Name(int series);
    // The stored whole numbers are the figure times this.
    static float Scale(int series) { return series >= kColonySeries ? 10.0f : 1.0f; }

    using Sample = std::array<int32_t, kSeries>;
    // The colony's figures of this moment, rounded as the screen shows them.
    static Sample Take(const SaveData& data, const Resources& resources, const KPI& kpi);

    // Appends a sample; past kCapacity the oldest goes.
    void Add(const Sample& sample);
    void Clear();
    int Size() const { return static_cast<int>(ring_.size()); }
    // Sample i, 0 the oldest.
    const Sample& At(int i) const;
    // A sample's figure in the screen's units.
    float Value(int series, int i) const { return static_cast<float>(At(i)[static_cast<size_t>(series)]) / Scale(series); }
    // The newest n samples of a series (fewer when fewer are kept), oldest first, in the screen's units.
    std::vector<float> Last(int series, int n) const;

private:
    std::vector<Sample> ring_;
    int oldest_ = 0;  // where the oldest sample sits once the ring is full
};
