/*
 * Scales a random real to the range and floors it, drawing from one generator seeded on first use.
 */
#include "game/utils/MathUtils.h"

#include "game/utils/NumUtil.h"

#include <cmath>
#include <random>

int MathUtils::random(int max, int min) {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Subtracting as doubles keeps a wide range from overflowing int.
    double span = static_cast<double>(max) - static_cast<double>(min);
    return NumUtil::toInt32(std::floor(unit(engine) * span) + min);
}
