// A colony to and from its save-file JSON. In this file:
//   The persisted fields  every record's members, in the order both directions walk them
//   Writing               records and trees as one line of text, floats in their shortest form
//   Reading               type checks, constructor values for missing members, the refusals
//   SaveJson              the entry points

#include "game/save_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/float_bits.h"
#include "base/float_chars.h"
#include "persist/logger.h"
#include "sim/save_data.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// ---- The persisted fields of every record, in declaration order: the one list that both the
// writer and the reader walk, so that the file's member names and order cannot drift apart.

template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

template <class V, Is<GameClock> T>
void Fields(V& v, T& x) {
    v("seconds", x.seconds);
    v("minutes", x.minutes);
    v("hours", x.hours);
}

template <class V, Is<XP> T>
void Fields(V& v, T& x) {
    v("Level", x.Level);
    v("Value", x.Value);
    v("ObjectivesCompleted", x.ObjectivesCompleted);
    v("ConstructedBuildings", x.ConstructedBuildings);
    v("TradeIncome", x.TradeIncome);
    v("WorkersHired", x.WorkersHired);
}

template <class V, Is<SpaceshipSlot> T>
void Fields(V& v, T& x) {
    v("ResourceType", x.ResourceType);
    v("Stored", x.Stored);
    v("Capacity", x.Capacity);
    v("TotalTraded", x.TotalTraded);
}

template <class V, Is<Spaceship> T>
void Fields(V& v, T& x) {
    v("Index", x.Index);
    v("State", x.State);
    v("TimeTotal", x.TimeTotal);
    v("TimeRemain", x.TimeRemain);
    v("FuelAmount", x.FuelAmount);
    v("CreditPenalty", x.CreditPenalty);
    v("UpgradeSlotCapacity", x.UpgradeSlotCapacity);
    v("UpgradeFuelCapacity", x.UpgradeFuelCapacity);
    v("UpgradeFuelConsumption", x.UpgradeFuelConsumption);
    v("UpgradeTime", x.UpgradeTime);
    v("SlotsBuy", x.SlotsBuy);
    v("SlotsSell", x.SlotsSell);
    v("IsSpaceshipContract", x.IsSpaceshipContract);
}

template <class V, Is<Alert> T>
void Fields(V& v, T& x) {
    v("Type", x.Type);
    v("ResourceType", x.ResourceType);
    v("BuildingIndex", x.BuildingIndex);
    v("BuildingID", x.BuildingID);
    v("BuildingCount", x.BuildingCount);
}

template <class V, Is<LogEntry> T>
void Fields(V& v, T& x) {
    v("Kind", x.Kind);
    v("Time", x.Time);
    v("Label", x.Label);
    v("Args", x.Args);
    v("ArgsAreLabels", x.ArgsAreLabels);
    v("Text", x.Text);
    v("Alert", x.Alert);
}

template <class V, Is<Building> T>
void Fields(V& v, T& x) {
    v("ID", x.ID);
    v("Index", x.Index);
    v("Count", x.Count);
    v("Alert", x.Alert);
    v("WorkerBusy", x.WorkerBusy);
    v("Level", x.Level);
    v("State", x.State);
    v("Maintenance", x.Maintenance);
    v("IsBusy", x.IsBusy);
    v("TimeTotal", x.TimeTotal);
    v("TimeRemain", x.TimeRemain);
    v("Stored", x.Stored);
}

template <class V, Is<SaveData> T>
void Fields(V& v, T& x) {
    v("Time", x.Time);
    v("Spaceship0", x.Spaceship0);
    v("Spaceship1", x.Spaceship1);
    v("Spaceship2", x.Spaceship2);
    v("Buildings", x.Buildings);
    v("Alerts", x.Alerts);
    v("Xp", x.Xp);
    v("credit", x.credit);
    v("buildMenuFlashSet", x.buildMenuFlashSet);
    v("buildMenuFlashItem", x.buildMenuFlashItem);
    v("msgIndex", x.msgIndex);
    v("objectiveSet", x.objectiveSet);
    v("objectiveStates", x.objectiveStates);
    v("pinsExplained", x.pinsExplained);
    v("Log", x.Log);
    v("History", x.history);
}

template <class T>
concept Record = Is<T, GameClock> || Is<T, XP> || Is<T, SpaceshipSlot> || Is<T, Spaceship> || Is<T, Alert> ||
                 Is<T, LogEntry> || Is<T, Building> || Is<T, SaveData>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

// ---- Writing

bool IsPlainText(const std::string& s) {
    for (const char c : s)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

void AppendString(std::string& out, const std::string& s) {
    if (IsPlainText(s)) {
        out += '"';
        out += s;
        out += '"';
        return;
    }
    // Escapes, and replaces bytes that are not UTF-8 rather than failing the save.
    out += ordered_json(s).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

bool ReadsBackAs(const char* first, const char* last, float f) {
    double d = 0.0;
    return float_chars::FromChars(first, last, d).ec == std::errc() && static_cast<float>(d) == f;
}

void AppendFloat(std::string& out, float f) {
    if (std::isnan(f)) f = 0.0f;
    if (std::isinf(f)) f = std::copysign(std::numeric_limits<float>::max(), f);
    if (f == 0.0f && std::signbit(f)) {
        out += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    // A colony's floats repeat (full stores, whole maintenance, staffed jobs): the last text of
    // each of a few hundred values is kept, so most skip the writing and the reading back.
    struct Text {
        uint32_t bits = 0;
        uint8_t size = 0;  // 0: nothing kept
        char text[27];
    };
    thread_local std::array<Text, 512> kept{};
    const uint32_t bits = base::FloatBits(f);
    Text& slot = kept[(bits * 2654435761u) >> 23];
    if (slot.size != 0 && slot.bits == bits) {
        out.append(slot.text, slot.size);
        return;
    }
    char buffer[48];
    char* end = float_chars::ToChars(buffer, buffer + sizeof buffer, f).ptr;
    // Readers parse numbers as doubles. For a rare few floats (7.038531e-26) the shortest text
    // rounds to a double that then rounds to the neighbouring float; those get more digits.
    for (int precision = 9; precision <= 17 && !ReadsBackAs(buffer, end, f); ++precision)
        end = float_chars::ToChars(buffer, buffer + sizeof buffer, f, std::chars_format::general, precision).ptr;
    const auto size = static_cast<size_t>(end - buffer);
    if (size < sizeof slot.text) {
        slot.bits = bits;
        slot.size = static_cast<uint8_t>(size);
        std::copy(buffer, end, slot.text);
    }
    out.append(buffer, end);
}

void AppendFloat(std::string& out, double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    AppendFloat(out, std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, -kMax, kMax)));
}

template <class T>
void AppendInteger(std::string& out, T value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The history. A day of every minute would outgrow the save file's budget, so the last hour keeps
// every minute and the day before it every fifth: "Minutes" says how many minutes that older part
// covers, each kept sample (the newest of its five minutes; the oldest group may be shorter)
// standing for all of them when read back. Then one member per series, oldest first, each a
// list of whole numbers: the change from the one before (the first from 0), a run of unchanged
// samples as 0 and the count of the further unchanged ones.
constexpr int kHistoryRecent = 60;
constexpr int kHistoryStride = 5;

void WriteHistory(std::string& out, const History& history) {
    const int older = std::max(0, history.Size() - kHistoryRecent);
    std::vector<int> kept;  // the samples written, oldest first
    for (int end = older; end > 0; end -= kHistoryStride) kept.push_back(end - 1);
    std::reverse(kept.begin(), kept.end());
    for (int i = older; i < history.Size(); ++i) kept.push_back(i);

    out += "{\"Minutes\":";
    AppendInteger(out, older);
    for (int series = 0; series < History::kSeries; ++series) {
        out += ",\"";
        out += History::Name(series);
        out += "\":[";
        const auto value = [&](size_t k) { return int64_t{history.At(kept[k])[static_cast<size_t>(series)]}; };
        int64_t previous = 0;
        for (size_t k = 0; k < kept.size();) {
            if (k > 0) out += ',';
            if (value(k) != previous) {
                AppendInteger(out, value(k) - previous);
                previous = value(k);
                ++k;
                continue;
            }
            size_t run = 1;
            while (k + run < kept.size() && value(k + run) == previous) ++run;
            out += "0,";
            AppendInteger(out, run - 1);
            k += run;
        }
        out += ']';
    }
    out += '}';
}

// Writes a record's members straight into the text, in field order.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        if (omitDefaults_ && IsDefault(field)) return;
        // The member's lead-in in one append: a full colony writes some ten thousand of them.
        char lead[48];
        size_t n = 0;
        if (!first_) lead[n++] = ',';
        first_ = false;
        lead[n++] = '"';
        const size_t size = std::char_traits<char>::length(name);
        if (size + 4 > sizeof lead) {
            out_.append(lead, n);
            out_ += name;
            out_ += "\":";
        } else {
            std::copy(name, name + size, lead + n);
            n += size;
            lead[n++] = '"';
            lead[n++] = ':';
            out_.append(lead, n);
        }
        Write(out_, field);
    }

    static void Write(std::string& out, float v) { AppendFloat(out, v); }
    static void Write(std::string& out, int v) { AppendInteger(out, v); }
    static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
    static void Write(std::string& out, const std::string& v) { AppendString(out, v); }
    template <Enumeration E>
    static void Write(std::string& out, E v) {
        AppendInteger(out, static_cast<int32_t>(v));
    }
    static void Write(std::string& out, const History& history) { WriteHistory(out, history); }
    // A log entry leaves out what it does not use (most are alerts with no text, or texts with no
    // alert): a full log stays small, and a missing member reads as its constructor value.
    static void Write(std::string& out, const LogEntry& entry) {
        out += '{';
        Writer writer(out);
        writer.omitDefaults_ = true;
        Fields(writer, entry);
        out += '}';
    }
    template <Record T>
    static void Write(std::string& out, const T& record) {
        out += '{';
        Writer writer(out);
        Fields(writer, record);
        out += '}';
    }
    template <class List>
        requires requires(const List& l) { l.begin(); }
    static void Write(std::string& out, const List& list) {
        out += '[';
        bool first = true;
        for (const auto& entry : list) {
            if (!first) out += ',';
            first = false;
            Write(out, entry);
        }
        out += ']';
    }

private:
    template <class T>
    static bool IsDefault(const T& v) {
        if constexpr (std::is_same_v<T, Alert>)
            return v.Type == Enums::AlertType::NONE && v.ResourceType == Enums::Resource::None &&
                   v.BuildingIndex == 0 && v.BuildingID.empty() && v.BuildingCount == 0;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
            return v == T{};
        else if constexpr (requires { v.empty(); })
            return v.empty();
        else
            return false;
    }

    std::string& out_;
    bool first_ = true;
    bool omitDefaults_ = false;
};

void DumpTo(const ordered_json& j, std::string& out) {
    switch (j.type()) {
        case ordered_json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString(out, it.key());
                out += ':';
                DumpTo(it.value(), out);
            }
            out += '}';
            break;
        }
        case ordered_json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& entry : j) {
                if (!first) out += ',';
                first = false;
                DumpTo(entry, out);
            }
            out += ']';
            break;
        }
        case ordered_json::value_t::string: AppendString(out, j.get_ref<const std::string&>()); break;
        case ordered_json::value_t::number_float: AppendFloat(out, j.get<double>()); break;
        case ordered_json::value_t::number_integer: AppendInteger(out, j.get<int64_t>()); break;
        case ordered_json::value_t::number_unsigned: AppendInteger(out, j.get<uint64_t>()); break;
        default: out += j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); break;
    }
}

// ---- Reading

class Reader {
public:
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    void ReadColony(const json& root, SaveData& data) {
        if (!root.is_object()) return Fail("is not a JSON object");
        // A colony without its map or one of its ships cannot be played.
        for (const char* required : {"Spaceship0", "Spaceship1", "Spaceship2", "Buildings"})
            if (!root.contains(required)) return FailAt(required, "is missing");
        buildings_ = &data.Buildings;  // read before the colony's alerts, which name their slots
        Read(root, data);
        // A ship's Index only picks its picture, and its place says which ship it is.
        Spaceship* ships[] = {&data.Spaceship0, &data.Spaceship1, &data.Spaceship2};
        for (int i = 0; i < 3 && Ok(); ++i)
            if (ships[i]->Index != i) {
                Mended(fmt::format("Spaceship{}.Index", i), ships[i]->Index, i);
                ships[i]->Index = i;
            }
    }

    template <class T>
    void operator()(const char* name, T& field) {
        if (!Ok()) return;
        const auto it = current_->find(name);
        if (it == current_->end()) return;  // the constructor value stays
        path_.push_back({name, 0});
        Read(*it, field);
        path_.pop_back();
    }

private:
    struct Segment {
        const char* name;  // null for a list entry
        size_t index;
    };

    void Read(const json& j, float& out) {
        constexpr double kMax = std::numeric_limits<float>::max();
        if (j.is_number_unsigned()) {
            out = static_cast<float>(j.get<uint64_t>());
        } else if (j.is_number_integer()) {
            out = static_cast<float>(j.get<int64_t>());
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            if (std::fabs(d) <= kMax)
                out = static_cast<float>(d);
            else if (std::fabs(d) < 0x1.ffffffp127)  // still rounds to the largest float
                out = static_cast<float>(std::copysign(kMax, d));
            else
                Fail("is outside the range of a float");
        } else {
            Fail("is not a number");
        }
    }

    void Read(const json& j, int& out) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v <= uint64_t{std::numeric_limits<int32_t>::max()}) {
                out = static_cast<int>(v);
                return;
            }
        } else if (j.is_number_integer()) {
            const auto v = j.get<int64_t>();
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int>(v);
                return;
            }
        }
        Fail("is not a 32-bit integer");
    }

    void Read(const json& j, bool& out) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            Fail("is not true or false");
    }

    void Read(const json& j, std::string& out) {
        if (j.is_string())
            out = j.get_ref<const std::string&>();
        else if (j.is_null())
            out.clear();
        else
            Fail("is not a text");
    }

    // A damaged history costs only the history: it is dropped with a log line.
    void Read(const json& j, History& out) {
        out.Clear();
        std::string why;
        std::vector<History::Sample> samples;
        bool sized = false;
        int older = 0;
        if (!j.is_object())
            why = "is not an object";
        else if (const auto m = j.find("Minutes"); m != j.end()) {
            if (!m->is_number_integer() || m->get<int64_t>() < 0 || m->get<int64_t>() > History::kCapacity)
                why = "Minutes is not a count of minutes within a day";
            else
                older = static_cast<int>(m->get<int64_t>());
        }
        for (int series = 0; series < History::kSeries && why.empty(); ++series) {
            const std::string name = History::Name(series);
            const auto it = j.find(name);
            if (it == j.end()) continue;  // a series this file does not hold reads 0
            why = ReadSeries(*it, series, samples, sized);
            if (!why.empty()) why = name + " " + why;
        }
        // The older part's kept samples, each standing for its five minutes.
        const int groups = (older + kHistoryStride - 1) / kHistoryStride;
        if (why.empty() && static_cast<int>(samples.size()) < groups)
            why = fmt::format("holds {} samples, fewer than its {} minutes need", samples.size(), older);
        if (why.empty() && older + static_cast<int>(samples.size()) - groups > History::kCapacity)
            why = fmt::format("holds more than {} minutes", History::kCapacity);
        if (!why.empty()) {
            Logger::Error(fmt::format("SaveJson.Read: History.{}; the history is dropped", why));
            return;
        }
        for (int g = 0; g < static_cast<int>(samples.size()); ++g) {
            const int minutes = g >= groups ? 1 : g > 0 ? kHistoryStride : older - kHistoryStride * (groups - 1);
            for (int k = 0; k < minutes; ++k) out.Add(samples[static_cast<size_t>(g)]);
        }
    }

    // One series into the samples (the first series read decides how many there are).
    static std::string ReadSeries(const json& j, int series, std::vector<History::Sample>& samples, bool& sized) {
        if (!j.is_array()) return "is not a list";
        if (j.size() > 2 * static_cast<size_t>(History::kCapacity)) return fmt::format("holds {} entries, too many", j.size());
        std::vector<int32_t> values;
        int64_t value = 0;
        for (size_t k = 0; k < j.size(); ++k) {
            if (!j[k].is_number_integer()) return "holds an entry that is not a whole number";
            const int64_t d = j[k].get<int64_t>();
            int64_t repeat = 1;
            if (d == 0) {
                if (++k >= j.size() || !j[k].is_number_integer()) return "ends a run without its count";
                repeat += j[k].get<int64_t>();
                if (repeat < 1) return "holds a negative run";
            } else {
                if (d < -(int64_t{1} << 32) || d > (int64_t{1} << 32)) return "holds a change out of range";
                value += d;
                if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
                    return "holds a value out of range";
            }
            if (static_cast<int64_t>(values.size()) + repeat > History::kCapacity)
                return fmt::format("holds more than {} samples", History::kCapacity);
            values.insert(values.end(), static_cast<size_t>(repeat), static_cast<int32_t>(value));
        }
        if (!sized) samples.assign(values.size(), History::Sample{});
        sized = true;
        if (values.size() != samples.size())
            return fmt::format("holds {} samples, not {}", values.size(), samples.size());
        for (size_t i = 0; i < values.size(); ++i) samples[i][static_cast<size_t>(series)] = values[i];
        return {};
    }

    template <Enumeration E>
    void Read(const json& j, E& out) {
        int number = 0;
        Read(j, number);
        if (!Ok()) return;
        if (!Enums::IsDefined<E>(number)) return Fail(fmt::format("is {}, which names no value", number));
        out = static_cast<E>(number);
    }

    template <Record T>
    void Read(const json& j, T& out) {
        if (!j.is_object()) return Fail("is not an object");
        const json* outer = current_;
        current_ = &j;
        Fields(*this, out);
        current_ = outer;
        if (Ok()) Check(out);
    }

    template <class T>
    void Read(const json& j, std::vector<T>& out) {
        const size_t want = Length(out);
        if (!ReadLength(j, want)) return;
        std::vector<T> list;
        list.reserve(want);
        for (size_t i = 0; i < want && Ok(); ++i) {
            list.push_back(NewEntry<T>(i));
            ReadEntry(j[i], i, list.back());
        }
        if (Ok()) out = std::move(list);
    }

    template <class T, size_t N>
    void Read(const json& j, std::array<T, N>& out) {
        if (!ReadLength(j, N)) return;
        for (size_t i = 0; i < N && Ok(); ++i) {
            out[i] = T{};
            ReadEntry(j[i], i, out[i]);
        }
    }

    // The message log is the player's record, not the colony: a damaged one is dropped with a log
    // line and the colony still loads. Beyond its length only the newest entries are kept.
    void Read(const json& j, std::vector<LogEntry>& out) {
        Reader inner;
        inner.buildings_ = buildings_;
        inner.path_ = path_;
        std::vector<LogEntry> list;
        if (!j.is_array()) inner.Fail("is not a list");
        for (size_t i = 0; inner.Ok() && i < j.size(); ++i) {
            list.emplace_back();
            inner.ReadEntry(j[i], i, list.back());
        }
        if (!inner.Ok()) {
            Logger::Error("SaveJson.Read: " + inner.Error() + "; the message log is dropped");
            out.clear();
            return;
        }
        if (list.size() > SaveData::LogLength) list.erase(list.begin(), list.end() - SaveData::LogLength);
        out = std::move(list);
    }

    void Read(const json& j, std::vector<std::string>& out) {
        if (!j.is_array() || j.size() > 2) return Fail("is not a list of up to two texts");
        std::vector<std::string> list(j.size());
        for (size_t i = 0; i < j.size() && Ok(); ++i) ReadEntry(j[i], i, list[i]);
        if (Ok()) out = std::move(list);
    }

    bool ReadLength(const json& j, size_t want) {
        if (!j.is_array())
            Fail("is not a list");
        else if (j.size() != want)
            Fail(fmt::format("holds {} entries, not {}", j.size(), want));
        return Ok();
    }

    template <class T>
    void ReadEntry(const json& j, size_t i, T& entry) {
        path_.push_back({nullptr, i});
        Read(j, entry);
        if constexpr (std::is_same_v<T, Building>)
            if (Ok() && entry.Index != static_cast<int>(i)) FailAt("Index", fmt::format("is {}, not {}", entry.Index, i));
        path_.pop_back();
    }

    static size_t Length(const std::vector<Building>&) { return Core::GridTotal; }
    static size_t Length(const std::vector<SpaceshipSlot>&) { return Spaceship::SlotCount; }

    template <class T>
    static T NewEntry(size_t i) {
        if constexpr (std::is_same_v<T, Building>)
            return Building(static_cast<int>(i));
        else
            return T{};
    }

    // Rules that a record of the right shape must still keep, or values mended where the mend is
    // plain.
    //
    // An alert's BuildingIndex off the map: a building's own alert holds 0; an entry of the
    // colony's list holds the slot of the building it names (ID and count), and one whose building
    // is gone no longer counts: it only serves to find the building's entries again.
    void Check(Alert& alert) {
        if (alert.BuildingIndex >= 0 && alert.BuildingIndex < Core::GridTotal) return;
        const bool listed = !path_.empty() && (path_.front().name == std::string_view("Alerts") ||
                                               path_.front().name == std::string_view("Log"));
        int slot = 0;
        if (listed && buildings_ && alert.Type != Enums::AlertType::NONE) {
            const auto it = std::find_if(buildings_->begin(), buildings_->end(), [&](const Building& b) {
                return !b.ID.empty() && b.ID == alert.BuildingID && b.Count == alert.BuildingCount;
            });
            slot = it == buildings_->end() ? -1 : it->Index;
        }
        if (slot < 0) {
            Mended("BuildingIndex", alert.BuildingIndex, "an empty entry: its building is gone");
            alert = Alert{};
            return;
        }
        Mended("BuildingIndex", alert.BuildingIndex, slot);
        alert.BuildingIndex = slot;
    }
    void Check(const LogEntry& entry) {
        if (entry.Kind < LogEntry::Message || entry.Kind > LogEntry::AlertRaised)
            FailAt("Kind", fmt::format("is {}, which names no kind", entry.Kind));
    }
    template <class T>
    void Check(const T&) {}

    template <class V>
    void Mended(std::string_view member, int was, const V& now) {
        Logger::Error(fmt::format("SaveJson.Read: {} is {}, which cannot be; mended to {}", Where(member), was, now));
    }

    void Fail(std::string_view what) { FailAt({}, what); }

    void FailAt(std::string_view member, std::string_view what) {
        if (!Ok()) return;
        error_ = Where(member) + " " + std::string(what);
    }

    // The path of a member below the record being read: "Buildings[7].Alert.Type".
    std::string Where(std::string_view member) const {
        std::string path;
        for (const auto& s : path_) {
            if (s.name) {
                if (!path.empty()) path += '.';
                path += s.name;
            } else {
                path += fmt::format("[{}]", s.index);
            }
        }
        if (!member.empty()) {
            if (!path.empty()) path += '.';
            path += member;
        }
        return path.empty() ? std::string("the colony") : path;
    }

    const json* current_ = nullptr;  // the object whose members are being read
    const std::vector<Building>* buildings_ = nullptr;
    std::vector<Segment> path_;
    std::string error_;
};

}  // namespace

// ---- SaveJson

ordered_json SaveJson::ToJson(const SaveData& data) { return ordered_json::parse(Encode(data)); }

std::string SaveJson::Dump(const ordered_json& tree) {
    std::string out;
    DumpTo(tree, out);
    return out;
}

std::string SaveJson::Encode(const SaveData& data) {
    std::string out;
    out.reserve(160 * 1024);  // a full colony
    Writer::Write(out, data);
    return out;
}

std::unique_ptr<SaveData> SaveJson::Decode(std::string_view text, std::string* error) {
    const auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
    return FromJson(j, error);
}

std::unique_ptr<SaveData> SaveJson::FromJson(const json& tree, std::string* error) {
    auto data = std::make_unique<SaveData>();
    Reader reader;
    reader.ReadColony(tree, *data);
    if (reader.Ok()) return data;
    if (error) *error = reader.Error();
    return nullptr;
}
