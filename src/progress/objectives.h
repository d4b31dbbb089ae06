#pragma once
// Objective definitions: numbered sets of four, read once from the text asset "Objectives".

#include <optional>
#include <string>
#include <vector>

#include "rules/enums.h"

class Colony;

struct Objective {
    Enums::Objective Type = Enums::Objective::NONE;  // a number the enumeration lacks is kept and never met
    std::string ID;  // a building type, resource or ship state name, by Type
    int Number = 0;  // the target; SPACESHIP_STATE ignores it
    int Set = 0;     // written by Objectives::Get
    int Index = 0;   // written by Objectives::Get
};

struct ObjectiveSet {
    std::vector<Objective> objs;
};

struct ObjectiveSetCollection {
    // Made without a file: four sets of four placeholders that never complete.
    ObjectiveSetCollection();
    std::vector<ObjectiveSet> sets;

    // The objectives file: {"sets": [{"objs": [{"Type", "ID", "Number", "Set", "Index"}]}]}.
    // Members left out keep their defaults (a file without "sets" keeps the placeholders). A
    // member of the wrong kind rejects the whole file: nothing, with the reason in `reason`.
    static std::optional<ObjectiveSetCollection> Parse(const std::string& text, std::string& reason);
    // Data faults that do not stop the game, one line each: a set with fewer than four
    // objectives, a type the enumeration lacks, an ID that names nothing of the kind the type needs.
    std::vector<std::string> Faults() const;
};

struct Objectives {
    // The parsed asset, read and checked on first use (faults go to the error log); nothing when
    // the asset is missing or cannot be parsed. Read once per process: a failure is not retried.
    static const std::optional<ObjectiveSetCollection>& Collection();

    // Entry _Index of set _Set with Set and Index written. Past the data (no collection, a set
    // the file does not hold, an entry the set lacks) it is a NONE objective, which is never met.
    static Objective Get(int _Set, int _Index);
    // Whether the file holds set _Set.
    static bool HasSet(int _Set);

    // What a numeric objective's test compares with Number in this colony (the current count,
    // stock, capacity or trade-ship total); 0 for SPACESHIP_STATE, NONE and unknown types.
    static float CurrentValue(const Objective& obj, const Colony& colony);
    // Whether the objective's condition holds in this colony now. An ID that names nothing of
    // the kind its type needs is never met.
    static bool IsMet(const Objective& obj, const Colony& colony);
    // The objectives menu's line for the current colony: the title "M<set>-<index>", for numeric
    // types followed by " (<current>/<Number>)" with the current value truncated. With a file,
    // a set past its last one reads "OBJECTIVES_ALL_DONE" in line 0 and nothing in the others;
    // without a file every line is empty.
    static std::string Label(const Objective& obj, const Colony& colony);

    // Tests: use this collection from now on (nothing: as if the asset were missing).
    static void SetCollection(std::optional<ObjectiveSetCollection> collection);
    // Tests: forget the collection, so that the next use reads the asset again.
    static void Reset();
};
