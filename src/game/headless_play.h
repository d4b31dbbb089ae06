#pragma once
// What a headless run prints when it ends.

#include <string>

#include "sim/save_data.h"

namespace HeadlessPlay {
// "play time 00:20:00, credit 24000, level 1, buildings: 3 started, 0 paused, 0 stopped, 0 constructing"
std::string Summary(const SaveData& data);
}  // namespace HeadlessPlay
