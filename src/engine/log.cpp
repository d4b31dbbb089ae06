/*
 * Passes each warning to one shared sink, or writes it to standard error while no sink is set.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {
// Created on first use, so it exists even for warnings raised during static initialisation.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Warn(std::string_view message) {
    std::string line(message);
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    line = "regolith: " + line + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace engine
