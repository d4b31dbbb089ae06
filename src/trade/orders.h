#pragma once
// The ships' per-second advance and the contract orders.

#include <vector>

#include "sim/save_data.h"

class Colony;
class Random;

// Ticks ships 0, 1 and 2 in this order.
void UpdateSpaceships(Colony& colony);
// A new contract order of ten sell slots, sized by the colony level; draws from random.
std::vector<SpaceshipSlot> GetSpaceshipOrder(int level, Random& random);
