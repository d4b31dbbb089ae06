// The message log: what the player was told in this colony, newest last.

#include <algorithm>
#include <utility>

#include "persist/labels.h"
#include "sim/alerts.h"
#include "sim/colony.h"

std::string LogEntry::Shown() const {
    if (Kind == AlertRaised) return AlertDescription(Alert.Type, Alert.ResourceType);
    if (Label.empty()) return Text;
    if (Args.empty()) return Labels::Get(Label);
    const auto arg = [this](size_t i) { return ArgsAreLabels ? Labels::Get(Args[i]) : Args[i]; };
    if (Args.size() == 1) return Labels::Get(Label, arg(0));
    return Labels::Get(Label, arg(0), arg(1));
}

std::string LogEntry::TimeString() const {
    // The clock's own parts, so the log writes time exactly as the game does elsewhere.
    GameClock clock;
    const float whole = Time > 0.0f ? std::min(Time, 3.6e9f) : 0.0f;  // not a number: 0
    clock.hours = static_cast<float>(static_cast<long>(whole) / 3600);
    clock.minutes = static_cast<float>(static_cast<long>(whole) / 60 % 60);
    clock.seconds = static_cast<float>(static_cast<long>(whole) % 60);
    return clock.TimeString();
}

void LogEntry::Reset() {
    Kind = Message;
    Time = 0.0f;
    Label.clear();
    Args.clear();
    ArgsAreLabels = false;
    Text.clear();
    Alert.Clear();
}

void Colony::AddLogEntry(LogEntry entry) {
    entry.Time = data.Time.TotalSeconds();  // the colony's whole play time, so a reload keeps the order
    ++logVersion_;
    data.Log.Push() = std::move(entry);
}

LogEntry& Colony::NewLogEntry() {
    // Written in the slot it takes: an alert is logged many times a cycle, and the slot's strings
    // keep their storage from the entry that held it.
    ++logVersion_;
    LogEntry& entry = data.Log.Push();
    entry.Reset();
    entry.Time = data.Time.TotalSeconds();
    return entry;
}
