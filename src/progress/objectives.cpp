/*
 * Turns the JSON text asset into numbered sets of objectives and answers, for a given colony, how
 * far an objective has come and whether it is met. The first Collection() call runs Load, which
 * reads the asset, has Parse build the sets and logs what Faults finds; Get and HasSet then look
 * entries up in that one collection. For resource types IsMet and Label both take their number
 * from CurrentValue, so the menu and the test agree. The shared state is `collection` and
 * `loaded`, which SetCollection and Reset replace.
 */
#include "progress/objectives.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

#include "persist/helper.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "sim/colony.h"

using O = Enums::Objective;
using nlohmann::json;

namespace {

// The shipped file is a few kilobytes.
constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

// Empty has two meanings that only `loaded` tells apart: not read yet, or read and unusable.
std::optional<ObjectiveSetCollection> collection;
bool loaded = false;

bool FitsInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

// Reads one member into `out` when present; false (with the reason) when it has the wrong kind.
bool ReadInt(const json& object, const char* member, int& out, const std::string& where, std::string& reason) {
    const auto it = object.find(member);
    if (it == object.end()) return true;
    if (!FitsInt(*it)) {
        reason = where + ": " + member + " is not a 32-bit whole number";
        return false;
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
}

// On failure `obj` may be partly filled, so the caller has to drop it. Type is stored without a
// check against the enumeration; Faults reports an unknown one later.
bool ReadObjective(const json& j, Objective& obj, const std::string& where, std::string& reason) {
    if (!j.is_object()) {
        reason = where + " is not an object";
        return false;
    }
    int type = 0;
    if (!ReadInt(j, "Type", type, where, reason)) return false;
    obj.Type = static_cast<O>(type);
    if (const auto id = j.find("ID"); id != j.end()) {
        if (!id->is_string()) {
            reason = where + ": ID is not a text";
            return false;
        }
        obj.ID = id->get<std::string>();
    }
    // Set and Index are written whenever an objective is fetched, so any value will do.
    return ReadInt(j, "Number", obj.Number, where, reason);
}

// The kind of name an objective's ID must hold; nullptr for types that read no ID.
const char* IdKind(O type) {
    switch (type) {
        case O::BUILDING_COUNT: return "building type";
        case O::RES_STORED:
        case O::RES_STORAGE:
        case O::SPACESHIP_TOTAL_BOUGHT:
        case O::SPACESHIP_TOTAL_SOLD: return "resource";
        case O::SPACESHIP_STATE: return "spaceship state";
        case O::NONE: break;
    }
    return nullptr;
}

// Faults calls this only for types the enumeration defines, so the default branch sees just the
// four resource types. NONE must give true here: IdKind returns nullptr for it, and Faults would
// otherwise append that null pointer to its message.
bool IdNames(O type, const std::string& id) {
    switch (type) {
        case O::BUILDING_COUNT: return Enums::Parse<Enums::Building>(id).has_value();
        case O::SPACESHIP_STATE: return Enums::Parse<Enums::SpaceshipState>(id).has_value();
        case O::NONE: return true;
        default: return Enums::Parse<Enums::Resource>(id).has_value();
    }
}

// Stops at the first slot for the resource; amounts in later slots of the same resource are not
// added.
float FirstTraded(const std::vector<SpaceshipSlot>& slots, Enums::Resource type) {
    for (const auto& slot : slots)
        if (slot.ResourceType == type) return slot.TotalTraded;
    return 0.0f;
}

// The resource an objective is about, or nothing when its ID names none.
std::optional<Enums::Resource> ResourceOf(const Objective& obj) { return Enums::Parse<Enums::Resource>(obj.ID); }

long long Truncated(float v) {
    if (!(std::fabs(v) < 9.0e18f)) return 0;  // NaN or beyond any count the game can reach
    return static_cast<long long>(v);
}

// `loaded` is set before anything can fail, so that a missing or broken asset is not read again at
// each lookup.
void Load() {
    loaded = true;
    collection.reset();
    const auto text = Helper::ReadAssetFile("Objectives", kMaxBytes);
    if (!text) return;
    std::string reason;
    collection = ObjectiveSetCollection::Parse(*text, reason);
    if (!collection) {
        Logger::Error("Objectives: the file cannot be used: " + reason);
        return;
    }
    for (const auto& fault : collection->Faults()) Logger::Error("Objectives: " + fault);
}

}  // namespace

// Parse starts from this object, so a file holding {} keeps sets 0 to 3 and HasSet is true for
// them, whereas {"sets": []} leaves no set at all and Label reads "OBJECTIVES_ALL_DONE" from set 0
// on.
ObjectiveSetCollection::ObjectiveSetCollection() {
    Objective placeholder;
    placeholder.Type = O::BUILDING_COUNT;
    placeholder.Number = 1;
    sets.assign(4, ObjectiveSet{std::vector<Objective>(4, placeholder)});
}

std::optional<ObjectiveSetCollection> ObjectiveSetCollection::Parse(const std::string& text, std::string& reason) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    const auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    ObjectiveSetCollection result;
    const auto sets = j.find("sets");
    if (sets == j.end()) return result;
    if (!sets->is_array()) {
        reason = "sets is not a list";
        return std::nullopt;
    }
    // Drops the placeholders; otherwise the file's first set would land at index 4, and the
    // messages below, numbered by the current size, would be off too.
    result.sets.clear();
    for (const auto& s : *sets) {
        const std::string where = "set " + std::to_string(result.sets.size());
        if (!s.is_object()) {
            reason = where + " is not an object";
            return std::nullopt;
        }
        ObjectiveSet set;
        if (const auto objs = s.find("objs"); objs != s.end()) {
            if (!objs->is_array()) {
                reason = where + ": objs is not a list";
                return std::nullopt;
            }
            for (const auto& o : *objs) {
                Objective obj;
                if (!ReadObjective(o, obj, where + " objective " + std::to_string(set.objs.size()), reason))
                    return std::nullopt;
                set.objs.push_back(std::move(obj));
            }
        }
        result.sets.push_back(std::move(set));
    }
    return result;
}

std::vector<std::string> ObjectiveSetCollection::Faults() const {
    std::vector<std::string> faults;
    for (size_t s = 0; s < sets.size(); ++s) {
        const auto& objs = sets[s].objs;
        const std::string where = "set " + std::to_string(s);
        if (objs.size() < static_cast<size_t>(SaveData::ObjectiveCount))
            faults.push_back(where + " holds " + std::to_string(objs.size()) + " objectives; the game reads four");
        for (size_t i = 0; i < objs.size() && i < static_cast<size_t>(SaveData::ObjectiveCount); ++i) {
            const Objective& obj = objs[i];
            const std::string at = where + " objective " + std::to_string(i);
            if (!Enums::IsDefined<O>(static_cast<int32_t>(obj.Type)))
                faults.push_back(at + " has the unknown type " + std::to_string(static_cast<int32_t>(obj.Type)));
            else if (!IdNames(obj.Type, obj.ID))
                faults.push_back(at + ": \"" + obj.ID + "\" names no " + IdKind(obj.Type));
        }
    }
    return faults;
}

const std::optional<ObjectiveSetCollection>& Objectives::Collection() {
    if (!loaded) Load();
    return collection;
}

Objective Objectives::Get(int _Set, int _Index) {
    Objective obj;
    const auto& c = Collection();
    if (c && _Set >= 0 && static_cast<size_t>(_Set) < c->sets.size()) {
        const auto& objs = c->sets[static_cast<size_t>(_Set)].objs;
        if (_Index >= 0 && static_cast<size_t>(_Index) < objs.size()) obj = objs[static_cast<size_t>(_Index)];
    }
    // Written even when nothing was found: Label needs both numbers to tell that a set lies past
    // the last one and which line it is filling.
    obj.Set = _Set;
    obj.Index = _Index;
    return obj;
}

bool Objectives::HasSet(int _Set) {
    const auto& c = Collection();
    return c && _Set >= 0 && static_cast<size_t>(_Set) < c->sets.size();
}

float Objectives::CurrentValue(const Objective& obj, const Colony& colony) {
    const SaveData& data = colony.data;
    // Handled before ResourceOf, because this type's ID names a building and would not parse as a
    // resource.
    if (obj.Type == O::BUILDING_COUNT) return static_cast<float>(data.BuildingAvailableCount(obj.ID));
    const auto type = ResourceOf(obj);
    if (!type) return 0.0f;
    const Spaceship& tradeShip = data.Spaceship2;
    switch (obj.Type) {
        case O::RES_STORED: return colony.resources.Get(*type).Stored;
        case O::RES_STORAGE: return colony.resources.Get(*type).Storage();
        case O::SPACESHIP_TOTAL_BOUGHT: return FirstTraded(tradeShip.SlotsBuy, *type);
        case O::SPACESHIP_TOTAL_SOLD: return FirstTraded(tradeShip.SlotsSell, *type);
        default: return 0.0f;
    }
}

// Looks only at the present moment, so a stock objective can stop holding once the stock is spent.
// SaveData::CompleteObjective records the first success in objectiveStates and does not ask again.
bool Objectives::IsMet(const Objective& obj, const Colony& colony) {
    const SaveData& data = colony.data;
    switch (obj.Type) {
        case O::BUILDING_COUNT: return data.BuildingAvailableCount(obj.ID) >= obj.Number;
        case O::SPACESHIP_STATE: {
            const auto state = Enums::Parse<Enums::SpaceshipState>(obj.ID);
            return state && data.Spaceship2.State == *state;
        }
        case O::RES_STORED:
        case O::RES_STORAGE:
        case O::SPACESHIP_TOTAL_BOUGHT:
        case O::SPACESHIP_TOTAL_SOLD:
            // The ResourceOf test matters when Number is 0 or less: an ID that names no resource
            // has the value 0, which would otherwise meet the target.
            return ResourceOf(obj) && CurrentValue(obj, colony) >= static_cast<float>(obj.Number);
        case O::NONE: break;
    }
    return false;
}

std::string Objectives::Label(const Objective& obj, const Colony& colony) {
    const auto& c = Collection();
    if (!c) return "";
    if (!HasSet(obj.Set)) return obj.Index == 0 ? Labels::Get("OBJECTIVES_ALL_DONE") : "";
    const std::string title = Labels::Get("M" + std::to_string(obj.Set) + "-" + std::to_string(obj.Index));
    switch (obj.Type) {
        case O::BUILDING_COUNT:
        case O::RES_STORED:
        case O::SPACESHIP_TOTAL_BOUGHT:
        case O::RES_STORAGE:
        case O::SPACESHIP_TOTAL_SOLD: {
            // Cut off, not rounded: with 149.9 in stock and a target of 150 the line shows
            // 149/150, in step with IsMet, which is still false.
            const long long current = Truncated(CurrentValue(obj, colony));
            return title + " (" + std::to_string(current) + "/" + std::to_string(obj.Number) + ")";
        }
        default: return title;
    }
}

void Objectives::SetCollection(std::optional<ObjectiveSetCollection> c) {
    collection = std::move(c);
    loaded = true;
}

void Objectives::Reset() {
    collection.reset();
    loaded = false;
}
