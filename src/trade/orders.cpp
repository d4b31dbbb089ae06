// Contract orders and the ships' per-second advance.

#include <array>

#include "trade/orders.h"

#include "sim/colony.h"
#include "trade/ship_math.h"

using R = Enums::Resource;

namespace {
// The goods of an order's first, second and third line; None leaves the line out.
using Lines = std::array<R, 3>;

// Goods left out of a row are value-initialised, so None has to be the enumerator with value 0 for
// the short rows to work.
constexpr Lines kLowLevel[] = {{R::Mineral}, {R::Iron}};
constexpr Lines kMidLevel[] = {{R::Iron, R::Tools}, {R::Mineral, R::Concrete}, {R::Water}};
constexpr Lines kHighLevel[] = {
    {R::Mineral, R::Iron, R::Tools}, {R::Iron, R::Mineral, R::Concrete}, {R::Oxygen, R::Hydrogen, R::Fuel},
    {R::Water, R::Food}};
// Pantenite stands twice on purpose of weight: two of the six indexes lead to it.
constexpr Lines kTopLevel[] = {
    {R::Mineral, R::Iron, R::Tools}, {R::Iron, R::Mineral, R::Concrete}, {R::Oxygen, R::Hydrogen, R::Fuel},
    {R::Pantenite},                  {R::Water, R::Food},                {R::Pantenite}};

template <size_t N>
const Lines& Draw(Random& random, const Lines (&choices)[N]) {
    // N is one past the last index, so Range has to leave out its upper bound here.
    return choices[random.Range(0, static_cast<int>(N))];
}
}  // namespace

// The ships draw on the same stores, so when fuel is short a lower-numbered ship takes its portion
// first.
void UpdateSpaceships(Colony& colony) {
    colony.data.Spaceship0.Tick(colony);
    colony.data.Spaceship1.Tick(colony);
    colony.data.Spaceship2.Tick(colony);
}

std::vector<SpaceshipSlot> GetSpaceshipOrder(int level, Random& random) {
    const int above = ShipMath::Wrap(int64_t{level} + 2);
    // All three amount levels are drawn before the goods, even when only one line is used.
    const int a = random.Range(level, above);
    const int b = random.Range(level, above);
    const int c = random.Range(level, above);
    // The factor belongs to the line, not to the good: if a is drawn as 11 at level 10, the first
    // line asks for 35 * 11 = 385.
    const std::array<int, 3> amounts = {ShipMath::Wrap(35 * int64_t{a}), ShipMath::Wrap(25 * int64_t{b}),
                                        ShipMath::Wrap(15 * int64_t{c})};

    std::vector<SpaceshipSlot> order(Spaceship::SlotCount);
    // The bounds are inclusive: level 9 still draws from the low table, level 10 from the middle
    // one, and level 24 is the first of the top.
    const Lines& goods = level <= 9    ? Draw(random, kLowLevel)
                         : level <= 15 ? Draw(random, kMidLevel)
                         : level <= 23 ? Draw(random, kHighLevel)
                                       : Draw(random, kTopLevel);
    for (size_t i = 0; i < goods.size(); ++i) {
        if (goods[i] == R::None) continue;
        order[i].ResourceType = goods[i];
        order[i].Capacity = static_cast<float>(amounts[i]);
    }
    return order;
}
