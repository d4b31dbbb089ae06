#pragma once
// How an alert reads. Its pictures and colours are the screen's (ui/alert_look.h).

#include <string>

#include "rules/enums.h"

std::string AlertDescription(Enums::AlertType type, Enums::Resource resource);
