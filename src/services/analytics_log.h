#pragma once
// A local analytics service: every custom event becomes one JSON line in "Analytics.log" in the
// data folder, {"event": name, "values": {key: value, ...}} with the values in their order.
// Values under keys that name credentials are left out, so a careless caller cannot leak one.

#include <string>
#include <vector>

#include "sim/services_port.h"

class AnalyticsLog : public AnalyticsPort {
public:
    static constexpr const char* kFile = "Analytics.log";
    static constexpr const char* kOldFile = "Analytics.old";
    // A longer log moves to kOldFile and a new one begins.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    AnalyticsLog();
    ~AnalyticsLog() override;
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void CustomEvent(const std::string& name, const std::vector<AnalyticsValue>& values) override;

    // The line written for an event, without its end of line.
    static std::string Line(const std::string& name, const std::vector<AnalyticsValue>& values);
    static bool IsSecretKey(const std::string& key);
};
