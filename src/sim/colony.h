#pragma once
// One game: the colony as its save file holds it, and what a colony scene keeps beside it (the
// totals, the indicators, the experience waiting to be poured, the message box and its queue,
// the scene's play-time clock, the random generator). The colony scene makes one and hands it
// to what needs it; tests make their own, as many as they like.
//
// The rule halves of the sim layer act on it here: storage accounting (accounting.cpp), building
// alerts (alerts.cpp), the production cycle and maintenance (colony.cpp). What happens is told to
// the listener set with SetEvents.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/enums.h"
#include "rules/resources.h"
#include "sim/action_result.h"
#include "sim/events.h"
#include "sim/kpi.h"
#include "sim/random.h"
#include "sim/save_data.h"
#include "sim/services_port.h"
#include "sim/time_manager.h"

class Colony {
public:
    explicit Colony(std::optional<uint32_t> seed = std::nullopt);
    Colony(const Colony&) = delete;
    Colony& operator=(const Colony&) = delete;

    SaveData data;  // empty (no slots) until StartNew or Load
    Resources resources;
    KPI kpi;
    Random random;
    ServicePorts services;
    TimeManager sceneTime{*this};  // the scene's play-time clock
    float xpQueue = 0.0f;          // experience granted but not yet poured

    // A listener may read any total, so the cycle's pending sums are settled first.
    ColonyEvents& events() {
        if (cycle_.unsettled) SettleCycleSums();
        return *events_;
    }
    // nullptr: nobody listens.
    void SetEvents(ColonyEvents* events) { events_ = events ? events : &quiet_; }

    // A new colony (logs "GAME_STARTED_T0").
    void StartNew();
    // A loaded colony replaces this one's record; a credit out of range is brought within
    // SaveData's bounds with a log line.
    void Load(std::unique_ptr<SaveData> loaded);
    bool HasData() const { return !data.Buildings.empty(); }

    // ---- Experience
    // One grant: objectives and construction count 1 per grant, trade and workers the amount.
    // A type outside the four adds nothing. The counter moves at once; the points wait in
    // xpQueue until the HUD pours them.
    void AddXp(Enums::ExperienceType type, float _amount);

    // ---- The message box
    // Shows a text, or queues it while another is shown. Each text asked for goes into the log.
    void ShowMessage(const std::string& text);
    // The same for a label with its arguments; the log keeps the id.
    void ShowLabel(const std::string& id, const std::vector<std::string>& args = {});
    // The player closed the shown text: the next queued one shows, else the box closes.
    void CloseMessage();
    bool IsMessageShown() const { return messageShown_; }
    const std::string& ShownMessage() const { return shownMessage_; }
    // A tip (a label id) goes to the message box once per colony scene.
    void ShowTip(const std::string& id);
    // A warning for the banner (with a resource's help when given).
    void Warn(const std::string& text, Enums::Resource help = Enums::Resource::None);
    // The same for a label, with the label whose text stands for its "XX0" when given; the log
    // keeps the ids.
    void WarnLabel(const std::string& id, Enums::Resource help = Enums::Resource::None,
                   const std::string& argLabel = {});
    // An entry at the scene clock's time; the oldest beyond SaveData::LogLength goes (log.cpp).
    void AddLogEntry(LogEntry entry);
    // A blank entry at the log's end, its time set, for the caller to fill in place.
    LogEntry& NewLogEntry();
    // Moves on with every entry added, so a screen can tell a full log that changed from one that
    // did not.
    uint64_t LogVersion() const { return logVersion_; }
    // The refusal of a spending check, as the player is told it.
    static ActionResult Refusal(const Shortfall& shortfall, const std::string& reason);
    // A refusal whose warning is a label, with the label whose text stands for its "XX0".
    static ActionResult RefusedWith(const std::string& reason, const std::string& id,
                                    Enums::Resource help = Enums::Resource::None, const std::string& argLabel = {});

    // ---- Accounting (accounting.cpp)
    float UpdateStorages(Enums::Resource type, float signed_value);
    void UpdateResources();
    void UpdateWorkers();
    void UpdateResource(Enums::Resource type);
    // Whether the colony may take on workers; a refusal shows its message and answers the alert.
    ActionResult CanHireWorkers();
    void FireWorkers();

    // A sample of this moment's figures into the history (the scene clock's minute).
    void RecordHistory() { data.history.Add(History::Take(data, resources, kpi)); }

    // ---- Building alerts (alerts.cpp)
    void SetBuildingAlert(int buildingIndex, Enums::AlertType msgType, Enums::Resource resourceType);
    void ClearBuildingAlert(int index, Enums::AlertType msgType);
    // The player's off switch: raised even when the same stop is still among the recent alerts.
    void RaiseAlert(int buildingIndex, Enums::AlertType msgType, Enums::Resource resourceType, bool always);

    // ---- The loop's sim work (colony.cpp)
    // One second of every building's clock.
    void TickBuildings();
    void ProductionCycle();
    void SpreadMaintenance();

private:
    ColonyEvents quiet_;
    ColonyEvents* events_ = &quiet_;
    void Display(const std::string& text);
    uint64_t logVersion_ = 0;
    bool messageShown_ = false;
    std::string shownMessage_;
    std::vector<std::string> messageQueue_;
    std::vector<std::string> shownTips_;

    // The slots whose catalogue row stores each resource, in slot order. The storage walks visit
    // only these, which gives exactly what a walk over all 484 slots gives. Rebuilt whenever a
    // building record has been created, copied or re-linked since (Building::LinkVersion).
    static constexpr int kResourceNumbers = 22;  // Enums::Resource numbers 0 to 21
    struct StorageIndex {
        bool built = false;
        uint64_t version = 0;
        size_t size = 0;
        std::array<std::vector<int>, kResourceNumbers> slots;
    };
    StorageIndex storageIndex_;
    const std::vector<int>* StorageSlots(Enums::Resource type) {
        const int n = static_cast<int>(type);
        if (n < 0 || n >= kResourceNumbers) return nullptr;
        const StorageIndex& index = storageIndex_;
        if (!index.built || index.version != Building::LinkVersion() || index.size != data.Buildings.size())
            RebuildStorageIndex();
        return &storageIndex_.slots[n];
    }
    void RebuildStorageIndex();

    // During a production cycle only the storage walks change what is stored, so each resource
    // keeps its slots' amounts and their running sums (in slot order) for the cycle: a walk stops
    // once the amount is used up and leaves the sums stale from the first slot it changed. They
    // are re-added, in slot order, only when the total is read (a check the order of float sums
    // cannot answer, a listener, the cycle's end), which gives the full walks' figures to the
    // bit. Set up afresh at each cycle's start.
    struct CycleStores {
        bool active = false;
        bool unsettled = false;  // some type's total waits to be re-added
        uint64_t version = 0;
        std::array<bool, kResourceNumbers> ready{};
        std::array<bool, kResourceNumbers> fast{};   // every slot holds zero or more
        std::array<bool, kResourceNumbers> stale{};  // Resource::Stored waits for the sums
        std::array<size_t, kResourceNumbers> staleFrom{};  // sums[j] holds for j up to this
        std::array<float, kResourceNumbers> total{};  // the last exact total
        std::array<bool, kResourceNumbers> rose{};    // some amount rose since total
        std::array<bool, kResourceNumbers> fell{};    // some amount fell since total
        std::array<size_t, kResourceNumbers> anchor{};  // a slot that last held enough for an input
        std::array<std::vector<float>, kResourceNumbers> stored;
        std::array<std::vector<float>, kResourceNumbers> capacity;  // the catalogue row's
        std::array<std::vector<float>, kResourceNumbers> sums;  // sums[j]: the first j slots
    };
    CycleStores cycle_;
    void ProductionCycleWalk();
    bool CycleUpdateStorages(Enums::Resource type, const std::vector<int>& slots, float& signed_value);
    // The walk over the kept amounts of a type whose slots hold zero or more.
    void CycleWalk(Enums::Resource type, const std::vector<int>& slots, float& signed_value);
    // UpdateStorages for the cycle's own walks, straight to the kept amounts when they serve.
    float CycleStore(Enums::Resource type, float signed_value);
    void SettleCycleSum(int n);
    void SettleCycleSums();
    // Resources::CanConsume and CanStore as on the exact totals; a stale total is re-added only
    // when the order of float sums leaves the answer open.
    bool CycleCanConsume(Enums::Resource type, float negative_value);
    bool CycleCanStore(Enums::Resource type, float positive_value);
    // Makes the type's Resource::Stored exact for a reader.
    void CycleSettle(Enums::Resource type) {
        const int n = static_cast<int>(type);
        if (n >= 0 && n < kResourceNumbers && cycle_.stale[n]) SettleCycleSum(n);
    }

    struct Flow;
    void ApplyFlow(Enums::Resource type, const Flow& flow);
    void SetWorkers(float busy, float jobs);

    // The recount keeps each of its sums as the terms in slot order (a slot's term for every sum
    // the full walk adds it to) with their running sums, so a recount re-adds a sum only from its
    // first term that changed, to the bit what the full walk gives. A slot's terms change only
    // with its state, workers, upkeep, amount stored or record: its key holds the first four and
    // whether the slot is empty, and the table is rebuilt whenever Building::LinkVersion moves, as
    // the catalogue row decides which terms a slot has. The table also keeps the sums that only
    // the rows decide, and the slots of a few types found by name (an ID changes with its row).
    enum class RecountKind : uint8_t { Consumption, Production, Stored, Storage, CpuStorage, CpuStored, Busy };
    struct RecountTerm {
        RecountKind kind;
        Enums::Resource type;
        uint16_t sum;  // index into Recount::sums
        uint32_t pos;  // place among that sum's terms
    };
    struct RecountKey {
        Enums::BuildingState state;
        bool idEmpty;
        uint32_t busy, maintenance, stored;  // float bits
        bool operator==(const RecountKey&) const = default;
    };
    struct RecountSum {
        std::vector<float> terms;
        std::vector<float> sums;  // sums[j]: the first j terms
        size_t changed = 0;       // the first term changed since sums were made
        float Total() const { return sums.back(); }
    };
    struct Recount {
        bool built = false;
        uint64_t version = 0;
        size_t size = 0;
        std::vector<RecountKey> keys;
        std::vector<uint32_t> firstTerm;  // slot i's terms: firstTerm[i] to firstTerm[i + 1]
        std::vector<RecountTerm> terms;
        std::vector<RecountSum> sums;
        std::array<float, kResourceNumbers> consumptionCapacity{};
        std::array<float, kResourceNumbers> productionCapacity{};
        float jobs = 0.0f;
        // The slots of the types whose available buildings are counted: the indicators' three
        // services, then the maintenance centres.
        std::array<std::vector<int>, 4> counted;
    };
    Recount recount_;
    Recount& RecountTable();    // built for the present records
    Recount& RecountFigures();  // with every sum brought up to date
    void RebuildRecount();
    int AvailableCounted(size_t k);  // of Recount::counted[k]
};
