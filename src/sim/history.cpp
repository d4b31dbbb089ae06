/*
 * Turns the colony's figures into samples of whole numbers and keeps the newest in a ring. Take
 * places each rounded figure at its series number, Add stores the sample, and At and Last turn an
 * age into a place in the ring. Series numbers, names and samples share one layout, so the Series
 * enum, kColonyNames and kResources must stay in step.
 */
#include "sim/history.h"

#include <cmath>
#include <limits>

#include "rules/resources.h"
#include "sim/kpi.h"
#include "sim/save_data.h"

namespace {
int32_t Round(float value, float scale) {
    const double v = std::round(static_cast<double>(value) * scale);
    if (!(v == v)) return 0;  // not a number
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // Clamped first, because casting a double that does not fit an int32_t is undefined. A stock
    // of 12.34 at scale 10 is kept as 123.
    return static_cast<int32_t>(v > kMax ? kMax : v < -kMax ? -kMax : v);
}

constexpr const char* kColonyNames[History::kColonySeries] = {
    "Credit", "WorkersBusy", "Workers", "Happiness", "Water", "Oxygen", "Food", "CarbonDioxide", "Education", "Health"};
constexpr const char* kFigureNames[3] = {"Stored", "Production", "Consumption"};
}  // namespace

int History::SeriesOf(Enums::Resource type, Figure figure) {
    // Water is at index 7, so its Production is 10 + 3 * 7 + 1 = 32. Name undoes this: 22 / 3
    // gives 7 and 22 % 3 gives 1.
    for (size_t i = 0; i < kResources.size(); ++i)
        if (kResources[i] == type) return kColonySeries + 3 * static_cast<int>(i) + static_cast<int>(figure);
    return -1;
}

std::string History::Name(int series) {
    if (series < 0 || series >= kSeries) return {};
    if (series < kColonySeries) return kColonyNames[series];
    const int n = series - kColonySeries;
    return Enums::Name(kResources[static_cast<size_t>(n / 3)]) + "." + kFigureNames[n % 3];
}

History::Sample History::Take(const SaveData& data, const Resources& resources, const KPI& kpi) {
    Sample s{};
    s[Credit] = Round(data.credit, 1);
    s[WorkersBusy] = Round(resources.WorkersBusy, 1);
    s[Workers] = Round(resources.Workers(), 1);
    const float indicators[] = {kpi.Happiness, kpi.Water,     kpi.Oxygen, kpi.Food,
                                kpi.CarbonDioxide, kpi.Education, kpi.Health};
    // The list above must follow the enum's order from Happiness to Health, since i is added to
    // Happiness.
    for (size_t i = 0; i < std::size(indicators); ++i) s[Happiness + i] = Round(indicators[i], 1);
    for (Enums::Resource type : kResources) {
        const Resource& r = resources.Get(type);
        s[static_cast<size_t>(SeriesOf(type, Figure::Stored))] = Round(r.Stored, 10);
        s[static_cast<size_t>(SeriesOf(type, Figure::Production))] = Round(r.Production, 10);
        s[static_cast<size_t>(SeriesOf(type, Figure::Consumption))] = Round(r.Consumption, 10);
    }
    return s;
}

void History::Add(const Sample& sample) {
    if (Size() < kCapacity) {
        ring_.push_back(sample);
        return;
    }
    // Once full, the new sample replaces the oldest, and the next one becomes the oldest, with
    // slot 1439 followed by 0.
    ring_[static_cast<size_t>(oldest_)] = sample;
    oldest_ = (oldest_ + 1) % kCapacity;
}

void History::Clear() {
    ring_.clear();
    oldest_ = 0;
}

const History::Sample& History::At(int i) const {
    // Needs at least one sample, or the modulo divides by zero. In a full ring with oldest_ at 5,
    // i = 1439 lands on slot 4, the newest.
    return ring_[static_cast<size_t>((oldest_ + i) % Size())];
}

std::vector<float> History::Last(int series, int n) const {
    std::vector<float> values;
    if (series < 0 || series >= kSeries) return values;
    const int count = n < Size() ? n : Size();
    values.reserve(static_cast<size_t>(count));
    // With 100 samples kept and n = 60 this reads 40 to 99.
    for (int i = Size() - count; i < Size(); ++i) values.push_back(Value(series, i));
    return values;
}
