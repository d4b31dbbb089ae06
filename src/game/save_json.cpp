// A colony to and from its save-file JSON. In this file:
//   The persisted fields  every record's members, in the order both directions walk them
//   Writing               records and trees as one line of text, floats in their shortest form
//   The text as a flat tree  the quick reading of a save file, and what the reader asks of a value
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
#include <cstring>
#include <deque>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/float_bits.h"
#include "base/float_chars.h"
#include "persist/logger.h"
#include "persist/save_checksum.h"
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
//
// A save is written on every autosave, and a full colony is some ten thousand members: the text
// goes straight into one buffer. Each member first makes room for its lead-in and its longest
// number, then writes without further checks; only texts make room for their own length.

class Out {
public:
    // The room a member makes: its lead-in (a name of up to 28 bytes) and then 32 bytes for the
    // longest number or word, which a kept float's whole slot fits in.
    static constexpr size_t kScalar = 64;

    explicit Out(std::string& text, size_t expected) : text_(text) {
        const size_t size = text_.size();
        text_.resize(std::max(size + expected, text_.capacity()));
        p_ = text_.data() + size;
        end_ = text_.data() + text_.size();
    }
    ~Out() { text_.resize(Size()); }  // the text ends where the writing did
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    size_t Size() const { return static_cast<size_t>(p_ - text_.data()); }
    char* At(size_t offset) { return text_.data() + offset; }

    void Room(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) [[unlikely]]
            Grow(n);
    }
    // After Room.
    void Put(char c) { *p_++ = c; }
    void Put(const char* s, size_t n) {
        std::memcpy(p_, s, n);
        p_ += n;
    }
    template <size_t N>
    void Put(const char (&s)[N]) {
        Put(s, N - 1);
    }
    char*& Cursor() { return p_; }

    void Text(const std::string& s) {
        Room(s.size() + 2);
        if (!IsPlain(s.data(), s.size())) return Escaped(s);
        Put('"');
        Put(s.data(), s.size());
        Put('"');
    }

    void Integer(int64_t v) { p_ = WriteInteger(p_, v); }
    void Integer(uint64_t v) { p_ = WriteUnsigned(p_, v); }

    // The digits as std::to_chars writes them; a colony's whole numbers are mostly below a
    // thousand (slots, states, counts, levels), which take no division loop.
    [[gnu::always_inline]] static char* WriteUnsigned(char* p, uint64_t v) {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        if (v < 10) {
            *p = static_cast<char>('0' + v);
            return p + 1;
        }
        if (v < 100) {
            std::memcpy(p, kPairs + 2 * v, 2);
            return p + 2;
        }
        if (v < 1000) {
            *p = static_cast<char>('0' + v / 100);
            std::memcpy(p + 1, kPairs + 2 * (v % 100), 2);
            return p + 3;
        }
        return WriteLong(p, v);
    }
    [[gnu::noinline]] static char* WriteLong(char* p, uint64_t v) { return std::to_chars(p, p + 24, v).ptr; }
    [[gnu::always_inline]] static char* WriteInteger(char* p, int64_t v) {
        if (v >= 0) return WriteUnsigned(p, static_cast<uint64_t>(v));
        *p = '-';
        return WriteUnsigned(p + 1, uint64_t{0} - static_cast<uint64_t>(v));
    }

    void Float(float f) {
        if (std::isnan(f)) f = 0.0f;
        if (std::isinf(f)) f = std::copysign(std::numeric_limits<float>::max(), f);
        if (f == 0.0f && std::signbit(f)) {
            Put("-0.0");  // "-0" would read back as the integer 0
            return;
        }
        // A colony's floats repeat (full stores, whole maintenance, staffed jobs): the last text of
        // each of a few hundred values is kept, so most skip the writing and the reading back.
        struct Kept {
            uint32_t bits = 0;
            uint8_t size = 0;  // 0: nothing kept
            char text[27];
        };
        thread_local std::array<Kept, 512> kept{};
        const uint32_t bits = base::FloatBits(f);
        Kept& slot = kept[(bits * 2654435761u) >> 23];
        if (slot.size != 0 && slot.bits == bits) {
            std::memcpy(p_, slot.text, sizeof slot.text);  // Room covers the whole slot
            p_ += slot.size;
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
        Put(buffer, size);
    }
    void Float(double value) {
        constexpr double kMax = std::numeric_limits<float>::max();
        Float(std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, -kMax, kMax)));
    }

private:
    // No byte needs an escape: printable ASCII but the quote and the backslash. Eight at a time,
    // as a colony's texts are its building names.
    static bool IsPlain(const char* s, size_t n) {
        constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        const auto zeroByte = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
        const auto plain = [&](size_t at) {
            uint64_t x;
            std::memcpy(&x, s + at, 8);
            const uint64_t below = (x - 0x20 * kOnes) & ~x;  // a byte under 0x20
            return ((x | below | zeroByte(x ^ (0x7f * kOnes)) | zeroByte(x ^ ('"' * kOnes)) |
                     zeroByte(x ^ ('\\' * kOnes))) & kHighs) == 0;
        };
        if (n >= 8) {
            // The last eight bytes overlap the ones before rather than going one at a time.
            for (size_t at = 0; at + 8 < n; at += 8)
                if (!plain(at)) return false;
            return plain(n - 8);
        }
        for (size_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
        }
        return true;
    }

    static bool ReadsBackAs(const char* first, const char* last, float f) {
        double d = 0.0;
        return float_chars::FromChars(first, last, d).ec == std::errc() && static_cast<float>(d) == f;
    }

    // Escapes, and replaces bytes that are not UTF-8 rather than failing the save.
    void Escaped(const std::string& s) {
        const std::string text = ordered_json(s).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        Room(text.size());
        Put(text.data(), text.size());
    }

    [[gnu::noinline]] void Grow(size_t n) {
        const size_t size = Size();
        text_.resize(std::max(2 * text_.size(), size + n));
        p_ = text_.data() + size;
        end_ = text_.data() + text_.size();
    }

    std::string& text_;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

// An object or a list: each member or entry is written with a comma before it, and the opening
// takes the first one's place when it is closed.
class Opened {
public:
    Opened(Out& out, char open, char close) : out_(out), start_(out.Size()), open_(open), close_(close) {}
    void Close() {
        out_.Room(2);
        if (out_.Size() == start_) out_.Put(open_);
        else *out_.At(start_) = open_;
        out_.Put(close_);
    }

private:
    Out& out_;
    size_t start_;
    char open_;
    char close_;
};

// The history. A day of every minute would outgrow the save file's budget, so the last hour keeps
// every minute and the day before it every fifth: "Minutes" says how many minutes that older part
// covers, each kept sample (the newest of its five minutes; the oldest group may be shorter)
// standing for all of them when read back. Then one member per series, oldest first, each a
// list of whole numbers: the change from the one before (the first from 0), a run of unchanged
// samples as 0 and the count of the further unchanged ones.
constexpr int kHistoryRecent = 60;
constexpr int kHistoryStride = 5;

void WriteHistory(Out& out, const History& history) {
    // Each series' lead-in, made once: ,"Water.Stored":
    static const std::array<std::string, History::kSeries> leads = [] {
        std::array<std::string, History::kSeries> l;
        for (int s = 0; s < History::kSeries; ++s) l[static_cast<size_t>(s)] = ",\"" + History::Name(s) + "\":";
        return l;
    }();
    const int older = std::max(0, history.Size() - kHistoryRecent);
    // The samples written, oldest first: the newest of each older group of five, then the last hour.
    std::array<const History::Sample*, History::kCapacity> kept;
    size_t count = 0;
    for (int i = older > 0 ? (older - 1) % kHistoryStride : older; i < older; i += kHistoryStride)
        kept[count++] = &history.At(i);
    for (int i = older; i < history.Size(); ++i) kept[count++] = &history.At(i);

    out.Room(Out::kScalar);
    out.Put("{\"Minutes\":");
    out.Integer(int64_t{older});
    for (int series = 0; series < History::kSeries; ++series) {
        const auto s = static_cast<size_t>(series);
        const std::string& lead = leads[s];
        // Each entry is at most a change of eleven digits, or a run's 0 and its count, and a comma.
        out.Room(lead.size() + 2 + 26 * count);
        out.Put(lead.data(), lead.size());
        char*& p = out.Cursor();
        char* const open = p;  // the first entry's comma becomes the list's opening
        int64_t previous = 0;
        for (size_t k = 0; k < count;) {
            *p++ = ',';
            const int64_t value = (*kept[k])[s];
            if (value != previous) {
                p = Out::WriteInteger(p, value - previous);
                previous = value;
                ++k;
                continue;
            }
            // Runs are long (a series that does not move): the scan walks the kept samples' pointers.
            const History::Sample* const* next = &kept[k + 1];
            const History::Sample* const* const last = kept.data() + count;
            while (next != last && (**next)[s] == previous) ++next;
            const auto run = static_cast<size_t>(next - &kept[k]);
            *p++ = '0';
            *p++ = ',';
            p = Out::WriteUnsigned(p, run - 1);
            k += run;
        }
        if (p == open) *p++ = ',';
        *open = '[';
        *p++ = ']';
    }
    out.Put('}');
}

// A record's persisted fields as bytes, every member its writer writes: floats by their bits, so
// that -0.0 and 0.0 (which are written apart) differ. Kept as bytes rather than as a copy of the
// record, since copying a building moves the version the colony's indexes rebuild on.
class FieldBytes {
public:
    explicit FieldBytes(std::string& bytes) : bytes_(bytes) {}

    template <size_t N, class T>
    void operator()(const char (&)[N], const T& field) {
        if constexpr (std::is_same_v<T, float>) Raw(base::FloatBits(field));
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_enum_v<T>) Raw(field);
        else if constexpr (std::is_same_v<T, std::string>) {
            Raw(field.size());
            bytes_.append(field);
        } else if constexpr (Record<T>) Fields(*this, field);
        else static_assert(sizeof(T) == 0, "a member the kept texts cannot compare");
    }

private:
    template <class T>
    void Raw(const T& v) {
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    std::string& bytes_;
};

// Whether a record's fields are the ones FieldBytes made those bytes of, read in the same order
// without making the record's own bytes.
class SameBytes {
public:
    explicit SameBytes(const std::string& bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    bool Same() const { return same_ && p_ == end_; }

    template <size_t N, class T>
    void operator()(const char (&)[N], const T& field) {
        if (!same_) return;
        if constexpr (std::is_same_v<T, float>) Raw(base::FloatBits(field));
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_enum_v<T>) Raw(field);
        else if constexpr (std::is_same_v<T, std::string>) {
            Raw(field.size());
            Bytes(field.data(), field.size());
        } else if constexpr (Record<T>) Fields(*this, field);
        else static_assert(sizeof(T) == 0, "a member the kept texts cannot compare");
    }

private:
    template <class T>
    void Raw(const T& v) {
        Bytes(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void Bytes(const char* s, size_t n) {
        same_ = static_cast<size_t>(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
        p_ += same_ ? n : 0;
    }
    const char* p_;
    const char* end_;
    bool same_ = true;
};

// Writes a record's members straight into the text, in field order. A sparse writer leaves out
// the members at their constructor value.
template <bool kSparse>
class Writer {
public:
    explicit Writer(Out& out, SaveJson::Kept* kept = nullptr) : out_(out), kept_(kept) {}

    template <size_t N, class T>
    void operator()(const char (&name)[N], const T& field) {
        static_assert(N + 3 <= Out::kScalar - 32, "a member name longer than the room a member makes");
        if constexpr (kSparse)
            if (IsDefault(field)) return;
        out_.Room(Out::kScalar);
        char*& p = out_.Cursor();
        p[0] = ',';
        p[1] = '"';
        std::memcpy(p + 2, name, N - 1);
        p[N + 1] = '"';
        p[N + 2] = ':';
        p += N + 3;
        if constexpr (std::is_same_v<T, std::vector<Building>>)
            if (kept_) return WriteKept(out_, field, *kept_);
        Write(out_, field);
    }

    // The buildings as Write writes them, each copied from its kept text when its fields are the same.
    static void WriteKept(Out& out, const std::vector<Building>& buildings, SaveJson::Kept& kept) {
        kept.fields.resize(buildings.size());
        kept.texts.resize(buildings.size());
        Opened opened(out, '[', ']');
        for (size_t i = 0; i < buildings.size(); ++i) {
            out.Room(Out::kScalar);
            out.Put(',');
            std::string& text = kept.texts[i];
            if (!text.empty()) {
                SameBytes same(kept.fields[i]);
                Fields(same, buildings[i]);
                if (same.Same()) {
                    out.Room(text.size());
                    out.Put(text.data(), text.size());
                    continue;
                }
            }
            const size_t start = out.Size();
            Write(out, buildings[i]);
            text.assign(out.At(start), out.Size() - start);
            kept.fields[i].clear();
            FieldBytes bytes(kept.fields[i]);
            Fields(bytes, buildings[i]);
        }
        opened.Close();
    }

    // After Room(Out::kScalar), which a member makes: numbers and words.
    static void Write(Out& out, float v) { out.Float(v); }
    static void Write(Out& out, int v) { out.Integer(int64_t{v}); }
    static void Write(Out& out, bool v) {
        if (v) out.Put("true");
        else out.Put("false");
    }
    template <Enumeration E>
    static void Write(Out& out, E v) {
        out.Integer(int64_t{static_cast<int32_t>(v)});
    }
    static void Write(Out& out, const std::string& v) { out.Text(v); }
    static void Write(Out& out, const History& history) { WriteHistory(out, history); }
    // A log entry leaves out what it does not use (most are alerts with no text, or texts with no
    // alert): a full log stays small, and a missing member reads as its constructor value.
    static void Write(Out& out, const LogEntry& entry) {
        Opened object(out, '{', '}');
        Writer<true> writer(out);
        Fields(writer, entry);
        object.Close();
    }
    template <Record T>
    static void Write(Out& out, const T& record) {
        Opened object(out, '{', '}');
        Writer<false> writer(out);  // a record within a sparse one is written whole
        Fields(writer, record);
        object.Close();
    }
    // Most buildings have no alert: that text is written once and copied.
    static void Write(Out& out, const Alert& alert) {
        static const std::string none = [] {
            std::string text;
            {
                Out o(text, 256);
                Write<Alert>(o, Alert{});
            }
            return text;
        }();
        if (!IsDefault(alert)) return Write<Alert>(out, alert);
        out.Room(none.size());
        out.Put(none.data(), none.size());
    }
    template <class List>
        requires requires(const List& l) { l.begin(); }
    static void Write(Out& out, const List& list) {
        Opened opened(out, '[', ']');
        for (const auto& entry : list) {
            out.Room(Out::kScalar);
            out.Put(',');
            Write(out, entry);
        }
        opened.Close();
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

    Out& out_;
    SaveJson::Kept* kept_;
};

void DumpTo(const ordered_json& j, Out& out) {
    switch (j.type()) {
        case ordered_json::value_t::object: {
            Opened object(out, '{', '}');
            for (auto it = j.begin(); it != j.end(); ++it) {
                out.Room(1);
                out.Put(',');
                out.Text(it.key());
                out.Room(1);
                out.Put(':');
                DumpTo(it.value(), out);
            }
            object.Close();
            break;
        }
        case ordered_json::value_t::array: {
            Opened list(out, '[', ']');
            for (const auto& entry : j) {
                out.Room(1);
                out.Put(',');
                DumpTo(entry, out);
            }
            list.Close();
            break;
        }
        case ordered_json::value_t::string: out.Text(j.get_ref<const std::string&>()); break;
        case ordered_json::value_t::number_float: out.Room(Out::kScalar); out.Float(j.get<double>()); break;
        case ordered_json::value_t::number_integer: out.Room(Out::kScalar); out.Integer(j.get<int64_t>()); break;
        case ordered_json::value_t::number_unsigned: out.Room(Out::kScalar); out.Integer(j.get<uint64_t>()); break;
        default: {
            const std::string text = j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            out.Room(text.size());
            out.Put(text.data(), text.size());
            break;
        }
    }
}

// ---- The text as a flat tree
//
// nlohmann's tree costs most of a load: a map and an allocation per member. A save file is read
// into this one instead: its nodes in a few vectors, its texts pointing into the file's own bytes.
// It takes only what it can read exactly as nlohmann would (no escapes, no name twice in one
// object, no numbers beyond its quick forms, no deep nesting); anything else, valid or not, is
// left to nlohmann's tree, so both readings accept, refuse, mend and log alike.

class Tree {
public:
    enum class Kind : uint8_t { Null, Boolean, Unsigned, Integer, Float, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        uint32_t count = 0;           // entries or members
        uint32_t keySize = 0;
        uint32_t textSize = 0;
        const char* key = nullptr;    // the member's name, within an object
        const char* text = nullptr;   // a string's bytes
        const Node* kids = nullptr;   // a list's entries, an object's members
        uint32_t first = 0;           // where the kids are, until they are linked
        union {
            bool boolean;
            uint64_t whole;  // an unsigned or an integer, as its bits
            double real;
        };
        uint64_t keyHash = 0;

        Node() : whole(0) {}
        bool is_null() const { return kind == Kind::Null; }
        bool is_boolean() const { return kind == Kind::Boolean; }
        bool is_number_unsigned() const { return kind == Kind::Unsigned; }
        bool is_number_integer() const { return kind == Kind::Unsigned || kind == Kind::Integer; }
        bool is_number_float() const { return kind == Kind::Float; }
        bool is_string() const { return kind == Kind::String; }
        bool is_array() const { return kind == Kind::Array; }
        bool is_object() const { return kind == Kind::Object; }
        // As nlohmann's size(): members, entries, or 1 for a value (0 for null).
        size_t size() const {
            return kind == Kind::Array || kind == Kind::Object ? count : kind == Kind::Null ? 0 : 1;
        }
        const Node& operator[](size_t i) const { return kids[i]; }
    };

    // False when the text is not one this tree takes; then nothing is to be read from it.
    bool Parse(std::string_view text) {
        p_ = text.data();
        end_ = text.data() + text.size();
        nodes_.clear();
        pending_.clear();
        nodes_.reserve(text.size() / 10 + 16);
        pending_.reserve(1024);
        if (!Value(root_, 0)) return false;
        SkipSpace();
        if (p_ != end_) return false;
        // The kids' places are known only once every node has been placed.
        for (Node& n : nodes_) Link(n);
        Link(root_);
        return true;
    }
    const Node& Root() const { return root_; }

private:
    static constexpr int kMaxDepth = 64;

    void Link(Node& n) {
        if ((n.kind == Kind::Array || n.kind == Kind::Object) && n.count > 0)
            n.kids = nodes_.data() + n.first;
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Value(Node& n, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Container(n, depth, Kind::Object);
            case '[': return Container(n, depth, Kind::Array);
            case '"': {
                n.kind = Kind::String;
                size_t size = 0;
                if (!String(n.text, size, nullptr)) return false;
                n.textSize = static_cast<uint32_t>(size);
                return true;
            }
            case 't': n.kind = Kind::Boolean; n.boolean = true; return Word("true");
            case 'f': n.kind = Kind::Boolean; n.boolean = false; return Word("false");
            case 'n': n.kind = Kind::Null; return Word("null");
            default: return Number(n);
        }
    }

    bool Word(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // Bytes up to the closing quote: printable ASCII or well-formed UTF-8, as nlohmann takes them;
    // an escape is left to nlohmann.
    bool String(const char*& text, size_t& size, uint64_t* hash) {
        const char* start = ++p_;
        uint64_t h = 14695981039346656037ull;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                text = start;
                size = static_cast<size_t>(p_ - start);
                ++p_;
                if (hash) *hash = h;
                return true;
            }
            if (c >= 0x20 && c < 0x80 && c != '\\') {
                h = (h ^ c) * 1099511628211ull;
                ++p_;
                continue;
            }
            if (c < 0xC2 || c > 0xF4) return false;
            const int more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            if (end_ - p_ <= more) return false;
            const auto b1 = static_cast<unsigned char>(p_[1]);
            const unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
            if (b1 < low || b1 > high) return false;
            for (int k = 2; k <= more; ++k)
                if ((static_cast<unsigned char>(p_[k]) & 0xC0) != 0x80) return false;
            for (int k = 0; k <= more; ++k) h = (h ^ static_cast<unsigned char>(p_[k])) * 1099511628211ull;
            p_ += more + 1;
        }
        return false;
    }

    // Whole numbers of up to 18 digits, which no 64-bit type overflows on; longer ones, and
    // fractions that read as no finite double, are nlohmann's.
    bool Number(Node& n) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        const auto digit = [&] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
        if (!digit()) return false;
        uint64_t value = 0;
        const char* digits = p_;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (digit()) value = value * 10 + static_cast<uint64_t>(*p_++ - '0');
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
            whole = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
            whole = false;
        }
        if (whole) {
            if (p_ - digits > 18) return false;
            n.kind = negative ? Kind::Integer : Kind::Unsigned;
            n.whole = negative ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : value;
            return true;
        }
        double d = 0.0;
        const auto read = float_chars::FromChars(start, p_, d);
        if (read.ec != std::errc() || read.ptr != p_ || !std::isfinite(d)) return false;
        n.kind = Kind::Float;
        n.real = d;
        return true;
    }

    bool Container(Node& n, int depth, Kind kind) {
        if (depth >= kMaxDepth) return false;
        ++p_;
        n.kind = kind;
        const size_t mark = pending_.size();
        const char close = kind == Kind::Object ? '}' : ']';
        SkipSpace();
        if (p_ != end_ && *p_ == close) {
            ++p_;
            return true;
        }
        for (;;) {
            Node kid;
            if (kind == Kind::Object) {
                SkipSpace();
                if (p_ == end_ || *p_ != '"') return false;
                size_t size = 0;
                if (!String(kid.key, size, &kid.keyHash)) return false;
                kid.keySize = static_cast<uint32_t>(size);
                SkipSpace();
                if (p_ == end_ || *p_ != ':') return false;
                ++p_;
            }
            if (!Value(kid, depth + 1)) return false;
            pending_.push_back(kid);
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != close) return false;
            ++p_;
            break;
        }
        const size_t count = pending_.size() - mark;
        if (kind == Kind::Object && HasTwin(mark)) return false;
        n.count = static_cast<uint32_t>(count);
        n.first = static_cast<uint32_t>(nodes_.size());
        nodes_.insert(nodes_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end());
        pending_.resize(mark);
        return true;
    }

    // Whether two members of the object being closed may share a name (nlohmann keeps the last).
    bool HasTwin(size_t mark) {
        const size_t count = pending_.size() - mark;
        if (count <= 24) {
            for (size_t a = mark; a < pending_.size(); ++a)
                for (size_t b = a + 1; b < pending_.size(); ++b)
                    if (pending_[a].keyHash == pending_[b].keyHash) return true;
            return false;
        }
        hashes_.clear();
        for (size_t a = mark; a < pending_.size(); ++a) hashes_.push_back(pending_[a].keyHash);
        std::sort(hashes_.begin(), hashes_.end());
        return std::adjacent_find(hashes_.begin(), hashes_.end()) != hashes_.end();
    }

    const char* p_ = nullptr;
    const char* end_ = nullptr;
    Node root_;
    std::vector<Node> nodes_;    // every node but the root, each list's or object's kids together
    std::vector<Node> pending_;  // the kids of the lists and objects still open
    std::vector<uint64_t> hashes_;
};

// What the reader asks of a value, for both trees.
uint64_t Unsigned(const json& j) { return j.get<uint64_t>(); }
int64_t Integer(const json& j) { return j.get<int64_t>(); }
double Double(const json& j) { return j.get<double>(); }
bool Bool(const json& j) { return j.get<bool>(); }
const std::string& Text(const json& j) { return j.get_ref<const std::string&>(); }
const json* Member(const json& j, const char* name, size_t&) {
    const auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

uint64_t Unsigned(const Tree::Node& n) {
    return n.kind == Tree::Kind::Float ? static_cast<uint64_t>(n.real) : n.whole;
}
int64_t Integer(const Tree::Node& n) {
    return n.kind == Tree::Kind::Float ? static_cast<int64_t>(n.real) : static_cast<int64_t>(n.whole);
}
double Double(const Tree::Node& n) {
    return n.kind == Tree::Kind::Float      ? n.real
           : n.kind == Tree::Kind::Unsigned ? static_cast<double>(n.whole)
                                            : static_cast<double>(static_cast<int64_t>(n.whole));
}
bool Bool(const Tree::Node& n) { return n.boolean; }
std::string_view Text(const Tree::Node& n) { return {n.text, n.textSize}; }
// Members are mostly read in the order they were written, so the search starts past the last one
// found.
const Tree::Node* Member(const Tree::Node& n, const char* name, size_t& hint) {
    if (n.kind != Tree::Kind::Object) return nullptr;
    for (size_t k = 0; k < n.count; ++k) {
        const size_t i = (hint + k) % n.count;
        const Tree::Node& m = n.kids[i];
        if (std::strncmp(m.key, name, m.keySize) == 0 && name[m.keySize] == '\0') {
            hint = i + 1;
            return &m;
        }
    }
    return nullptr;
}

// ---- Reading

template <class J>
class Reader {
public:
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    void ReadColony(const J& root, SaveData& data) {
        if (!root.is_object()) return Fail("is not a JSON object");
        // A colony without its map or one of its ships cannot be played.
        for (const char* required : {"Spaceship0", "Spaceship1", "Spaceship2", "Buildings"})
            if (!Member(root, required, hint_)) return FailAt(required, "is missing");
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
        const J* member = Member(*current_, name, hint_);
        if (!member) return;  // the constructor value stays
        path_.push_back({name, 0});
        Read(*member, field);
        path_.pop_back();
    }

private:
    struct Segment {
        const char* name;  // null for a list entry
        size_t index;
    };

    void Read(const J& j, float& out) {
        constexpr double kMax = std::numeric_limits<float>::max();
        if (j.is_number_unsigned()) {
            out = static_cast<float>(Unsigned(j));
        } else if (j.is_number_integer()) {
            out = static_cast<float>(Integer(j));
        } else if (j.is_number_float()) {
            const double d = Double(j);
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

    void Read(const J& j, int& out) {
        if (j.is_number_unsigned()) {
            const auto v = Unsigned(j);
            if (v <= uint64_t{std::numeric_limits<int32_t>::max()}) {
                out = static_cast<int>(v);
                return;
            }
        } else if (j.is_number_integer()) {
            const auto v = Integer(j);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int>(v);
                return;
            }
        }
        Fail("is not a 32-bit integer");
    }

    void Read(const J& j, bool& out) {
        if (j.is_boolean())
            out = Bool(j);
        else
            Fail("is not true or false");
    }

    void Read(const J& j, std::string& out) {
        if (j.is_string())
            out = Text(j);
        else if (j.is_null())
            out.clear();
        else
            Fail("is not a text");
    }

    // A damaged history costs only the history: it is dropped with a log line.
    void Read(const J& j, History& out) {
        out.Clear();
        std::string why;
        std::vector<History::Sample> samples;
        bool sized = false;
        int older = 0;
        size_t hint = 0;
        if (!j.is_object())
            why = "is not an object";
        else if (const J* m = Member(j, "Minutes", hint)) {
            if (!m->is_number_integer() || Integer(*m) < 0 || Integer(*m) > History::kCapacity)
                why = "Minutes is not a count of minutes within a day";
            else
                older = static_cast<int>(Integer(*m));
        }
        for (int series = 0; series < History::kSeries && why.empty(); ++series) {
            const std::string name = History::Name(series);
            const J* it = Member(j, name.c_str(), hint);
            if (!it) continue;  // a series this file does not hold reads 0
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
    static std::string ReadSeries(const J& j, int series, std::vector<History::Sample>& samples, bool& sized) {
        if (!j.is_array()) return "is not a list";
        if (j.size() > 2 * static_cast<size_t>(History::kCapacity)) return fmt::format("holds {} entries, too many", j.size());
        std::vector<int32_t> values;
        int64_t value = 0;
        for (size_t k = 0; k < j.size(); ++k) {
            if (!j[k].is_number_integer()) return "holds an entry that is not a whole number";
            const int64_t d = Integer(j[k]);
            int64_t repeat = 1;
            if (d == 0) {
                if (++k >= j.size() || !j[k].is_number_integer()) return "ends a run without its count";
                repeat += Integer(j[k]);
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
    void Read(const J& j, E& out) {
        int number = 0;
        Read(j, number);
        if (!Ok()) return;
        if (!Enums::IsDefined<E>(number)) return Fail(fmt::format("is {}, which names no value", number));
        out = static_cast<E>(number);
    }

    template <Record T>
    void Read(const J& j, T& out) {
        if (!j.is_object()) return Fail("is not an object");
        const J* outer = current_;
        const size_t outerHint = hint_;
        current_ = &j;
        hint_ = 0;
        Fields(*this, out);
        current_ = outer;
        hint_ = outerHint;
        if (Ok()) Check(out);
    }

    template <class T>
    void Read(const J& j, std::vector<T>& out) {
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

    // A list of fixed length: a std::array, or the alerts' ring (entry 0 the newest).
    template <template <class, size_t> class Fixed, class T, size_t N>
    void Read(const J& j, Fixed<T, N>& out) {
        if (!ReadLength(j, N)) return;
        for (size_t i = 0; i < N && Ok(); ++i) {
            out[i] = T{};
            ReadEntry(j[i], i, out[i]);
        }
    }

    // The message log is the player's record, not the colony: a damaged one is dropped with a log
    // line and the colony still loads. Beyond its length only the newest entries are kept.
    void Read(const J& j, OldestFirst<LogEntry, SaveData::LogLength>& out) {
        Reader inner;
        inner.buildings_ = buildings_;
        inner.path_ = path_;
        std::deque<LogEntry> list;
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
        out.clear();
        for (auto& entry : list) out.Push() = std::move(entry);  // beyond its length, the oldest drop
    }

    void Read(const J& j, std::vector<std::string>& out) {
        if (!j.is_array() || j.size() > 2) return Fail("is not a list of up to two texts");
        std::vector<std::string> list(j.size());
        for (size_t i = 0; i < j.size() && Ok(); ++i) ReadEntry(j[i], i, list[i]);
        if (Ok()) out = std::move(list);
    }

    bool ReadLength(const J& j, size_t want) {
        if (!j.is_array())
            Fail("is not a list");
        else if (j.size() != want)
            Fail(fmt::format("holds {} entries, not {}", j.size(), want));
        return Ok();
    }

    template <class T>
    void ReadEntry(const J& j, size_t i, T& entry) {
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

    const J* current_ = nullptr;  // the object whose members are being read
    size_t hint_ = 0;             // where in it the next member is looked for first
    const std::vector<Building>* buildings_ = nullptr;
    std::vector<Segment> path_;
    std::string error_;
};

}  // namespace

// ---- SaveJson

ordered_json SaveJson::ToJson(const SaveData& data) { return ordered_json::parse(Encode(data)); }

std::string SaveJson::Dump(const ordered_json& tree) {
    std::string text;
    {
        Out out(text, 4096);
        DumpTo(tree, out);
    }
    return text;
}

namespace {

std::string EncodeWith(const SaveData& data, SaveJson::Kept* kept) {
    // Room for the last colony written and a little more: the buffer is cleared before it is
    // written, so it is not made much larger than the text.
    thread_local size_t last = 0;
    std::string text;
    {
        Out out(text, last + last / 16 + 1024);
        Opened object(out, '{', '}');
        Writer<false> writer(out, kept);
        Fields(writer, data);
        object.Close();
    }
    last = text.size();
    return text;
}

}  // namespace

std::string SaveJson::Encode(const SaveData& data) { return EncodeWith(data, nullptr); }

std::string SaveJson::Encode(const SaveData& data, Kept& kept) { return EncodeWith(data, &kept); }

namespace {

template <class J>
std::unique_ptr<SaveData> ReadColony(const J& tree, std::string* error) {
    auto data = std::make_unique<SaveData>();
    Reader<J> reader;
    reader.ReadColony(tree, *data);
    if (reader.Ok()) return data;
    if (error) *error = reader.Error();
    return nullptr;
}

bool CheckSeal(std::string_view text, const Tree::Node& root, std::string* error) {
    size_t hint = root.count > 0 ? root.count - 1 : 0;  // the seal is the last member
    const Tree::Node* seal = Member(root, SaveChecksum::Member, hint);
    if (!seal) return true;
    if (!seal->is_string()) return SaveChecksum::CheckText(text, nullptr, error);
    const std::string_view stored = Text(*seal);
    return SaveChecksum::CheckText(text, &stored, error);
}

}  // namespace

std::unique_ptr<SaveData> SaveJson::Decode(std::string_view text, std::string* error) {
    if (Tree tree; tree.Parse(text)) return ReadColony(tree.Root(), error);
    const auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
    return FromJson(j, error);
}

std::unique_ptr<SaveData> SaveJson::DecodeFile(std::string_view text, std::string* error, Failure* failure) {
    const auto failed = [&](Failure why) {
        if (failure) *failure = why;
        return nullptr;
    };
    if (failure) *failure = Failure::None;
    std::unique_ptr<SaveData> data;
    if (Tree tree; tree.Parse(text)) {
        if (!CheckSeal(text, tree.Root(), error)) return failed(Failure::Damaged);
        data = ReadColony(tree.Root(), error);
    } else {
        const auto j = json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            if (error) *error = "not valid JSON";
            return failed(Failure::NotJson);
        }
        if (!SaveChecksum::Check(text, j, error)) return failed(Failure::Damaged);
        data = FromJson(j, error);
    }
    if (!data) return failed(Failure::NotColony);
    return data;
}

std::unique_ptr<SaveData> SaveJson::FromJson(const json& tree, std::string* error) {
    return ReadColony(tree, error);
}
