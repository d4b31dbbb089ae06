#pragma once
// What a colony's save file holds: one SaveData record, owned by the game's Colony.
// Field order is the save-file order.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/core.h"
#include "rules/enums.h"
#include "sim/building.h"
#include "sim/history.h"
#include "sim/rings.h"

class Colony;
class Random;

// A clock of whole seconds held in floats.
struct GameClock {
    std::function<void()> eventEveryMin;   // not persisted
    std::function<void()> eventEvery5Min;  // not persisted
    float seconds = 0.0f;
    float minutes = 0.0f;
    float hours = 0.0f;

    // One second on; fires the minute handler, then the five-minute handler.
    void Tick();
    float TotalSeconds() const;
    std::string TimeString() const;  // "01:05:09", "125:00:00"
};

struct XP {
    int Level = 1;
    float Value = 0.0f;
    float ObjectivesCompleted = 0.0f;
    float ConstructedBuildings = 0.0f;
    float TradeIncome = 0.0f;
    float WorkersHired = 0.0f;

    // Thresholds (progress/experience.cpp). The products are taken in 32-bit integers, wrapping
    // as such, and only then turned into floats.
    float UpperLimit() const;  // 550 L^2 + 1000: the total at which this level is left
    float LowerLimit() const;  // 0 at level 1, else the previous level's UpperLimit
    float Ratio() const;       // progress through the current level
    bool CanLevelUp() const;
    bool ValueOverThreshold() const;  // above 90 % of UpperLimit
};

struct SpaceshipSlot {
    Enums::Resource ResourceType = Enums::Resource::None;
    float Stored = 0.0f;
    float Capacity = 0.0f;
    float TotalTraded = 0.0f;
};

struct Spaceship {
    static constexpr int SlotCount = 10;

    int Index = -1;
    Enums::SpaceshipState State = Enums::SpaceshipState::EMPTY;
    int TimeTotal = 0;
    int TimeRemain = 0;
    float FuelAmount = 0.0f;
    float CreditPenalty = 0.0f;
    int UpgradeSlotCapacity = 0;
    int UpgradeFuelCapacity = 0;
    int UpgradeFuelConsumption = 0;
    int UpgradeTime = 0;
    std::vector<SpaceshipSlot> SlotsBuy = std::vector<SpaceshipSlot>(SlotCount);
    std::vector<SpaceshipSlot> SlotsSell = std::vector<SpaceshipSlot>(SlotCount);
    bool IsSpaceshipContract = false;

    // Derived values and the life cycle (src/trade/spaceship.cpp); the steps of the life cycle
    // act on the colony the ship belongs to.
    int TravelTime() const;
    float FuelCapacity() const;
    float FuelConsumption() const;  // per second of flight
    float SlotCapacity() const;
    float SlotAddValue() const;  // what one cargo tap moves
    bool IsRefueling() const;
    bool IsFueled() const;
    bool CanOpenMenu() const;
    bool CanLaunch() const;
    bool IsSellSlotsFull() const;
    // TotalTraded of the first slot of that resource; 0 when there is none.
    float TotalBought(Enums::Resource _resourceType) const;
    float TotalSold(Enums::Resource _resourceType) const;

    void Tick(Colony& colony);  // one second of play
    void StartRefueling();
    void StartLaunch(Colony& colony);
    void Launch(Colony& colony);
    void StartLand(Colony& colony);
    void FinishLand(const Colony& colony);
};

// One line of the message log: a message box text, a tip, a warning or an alert raised, with the
// scene clock's time. A text with a label id keeps the id and its arguments, so the log reads in
// the language chosen when it is shown; a text composed elsewhere keeps its words.
struct LogEntry {
    enum Kinds { Message = 0, Tip = 1, Warning = 2, AlertRaised = 3 };
    int Kind = Message;
    float Time = 0.0f;  // the colony's play time in seconds (SaveData::Time)
    std::string Label;  // empty: Text is shown as it is
    std::vector<std::string> Args;  // at most two, as Labels::Get takes them
    bool ArgsAreLabels = false;     // each argument is itself a label id (a resource's name)
    std::string Text;
    ::Alert Alert;  // an alert entry's alert, its building's slot in BuildingIndex

    // The text in the language now chosen (log.cpp).
    std::string Shown() const;
    // The time as the game writes play time: "00:05:09".
    std::string TimeString() const;
    // A blank entry again, in place: a reused slot's strings keep their storage.
    void Reset();
};

struct SaveData {
    static constexpr int AlertCount = 8;
    static constexpr size_t LogLength = 100;  // the message log keeps the newest entries
    static constexpr int ObjectiveCount = 4;

    GameClock Time;
    Spaceship Spaceship0;
    Spaceship Spaceship1;
    Spaceship Spaceship2;
    std::vector<Building> Buildings;            // entry n is slot n
    NewestFirst<::Alert, AlertCount> Alerts;  // newest first
    XP Xp;
    float credit = Core::STARTING_CREDITS;  // may become negative; kept within CREDIT_MIN and CREDIT_MAX
    int buildMenuFlashSet = 0;
    int buildMenuFlashItem = -1;
    int msgIndex = 0;
    int objectiveSet = 0;
    std::array<int, ObjectiveCount> objectiveStates{};
    bool pinsExplained = false;  // the tip on the pins over buildings has been shown
    OldestFirst<LogEntry, LogLength> Log;  // oldest first; at most LogLength, the oldest's slot reused
    History history;  // the last day of play, a sample a minute

    // Fills this record with the starting colony: three buildings, two contract ships away and
    // the trade ship landed. The caller grants the experience of the three buildings.
    void SetDefaults();

    // The credit stays within these: the widest figures the HUD's credit field shows in full at
    // its font, ten characters ("-9,999,999", and "99,999,992", the largest float below 100
    // million). The debt interest alone would otherwise grow a debt past every float (after some
    // 89 hours of an idle colony). A debt of 10 million grows by some 9 million an hour, far
    // beyond what trade brings in, so the floor changes no game that could still be won back.
    static constexpr float CREDIT_MIN = -9999999.0f;
    static constexpr float CREDIT_MAX = 99999992.0f;
    // Adds a signed change to credit, held within CREDIT_MIN and CREDIT_MAX. A change that is not
    // a number changes nothing.
    void AddCredit(float change);
    // The value held within CREDIT_MIN and CREDIT_MAX; not a number gives 0.
    static float BoundCredit(float value);

    // Buildings of that type that are STARTED or PAUSED.
    int BuildingAvailableCount(const std::string& id) const;
    // The highest Count among buildings of that type; 0 when there is none.
    int BuildingLastCount(const std::string& id) const;

    // The colony's alert list (alerts.cpp): pushes an entry about that slot's building, newest
    // first, dropping the oldest; and whether an entry of this type, resource and slot is listed.
    void AddAlert(Enums::AlertType type, Enums::Resource resourceType, int buildingIndex);
    bool AlertExist(Enums::AlertType type, Enums::Resource resourceType, int buildingIndex) const;
    // The four states of the current set add up to exactly 4.
    bool IsObjectivesCompleted() const;
};
