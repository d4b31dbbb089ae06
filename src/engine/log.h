#pragma once
// The engine's own diagnostics (missing assets, bad layouts, audio device trouble). They go to
// standard error as "regolith: <message>"; tests and the application may redirect them.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Log {
    static void Warn(std::string_view message);

    // With a sink set, lines go there instead of standard error. Returns the previous sink.
    using Sink = std::function<void(const std::string& line)>;
    static Sink SetSink(Sink sink);
};

}  // namespace engine
