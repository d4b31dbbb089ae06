/*
 * Logs an event by reading the whole file, adding one JSON line and writing everything back. Line
 * builds that text and asks IsSecretKey about each key before its value is added. No state is held
 * between calls except the file itself.
 */
#include "services/analytics_log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "persist/helper.h"
#include "persist/logger.h"

AnalyticsLog::AnalyticsLog() = default;

AnalyticsLog::~AnalyticsLog() = default;

bool AnalyticsLog::IsSecretKey(const std::string& key) {
    std::string k = key;
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches anywhere in the lowered key, so "UserEmail" is dropped, and so is "author" because
    // it contains "auth".
    for (const char* word : {"password", "passwd", "secret", "token", "auth", "credential", "apikey", "api_key",
                             "session_id", "email"})
        if (k.find(word) != std::string::npos) return true;
    return false;
}

std::string AnalyticsLog::Line(const std::string& name, const std::vector<AnalyticsValue>& values) {
    nlohmann::ordered_json line;
    line["event"] = name;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (IsSecretKey(key)) continue;
        if (const float* f = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity.
            if (std::isfinite(*f))
                fields[key] = *f;
            else
                fields[key] = nullptr;
        } else {
            fields[key] = std::get<std::string>(value);
        }
    }
    line["values"] = std::move(fields);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where the default
    // handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::CustomEvent(const std::string& name, const std::vector<AnalyticsValue>& values) {
    std::string text;
    if (Helper::DataFileExists(kFile)) {
        if (auto old = Helper::ReadDataFile(kFile, kMaxBytes)) {
            text = std::move(*old);
            if (!text.empty() && text.back() != '\n') text.push_back('\n');  // a line cut short stays apart
        } else {
            // Too long (or unreadable): kept aside whole, and a new log begins.
            Helper::CopyDataFile(kFile, kOldFile);
        }
    }
    // After a move to kOldFile text is still empty, so this line alone becomes the new log.
    text += Line(name, values) + "\n";
    if (!Helper::WriteDataFile(text, kFile)) Logger::Error("AnalyticsLog: event " + name + " not written");
}
