#pragma once

// Random integers for the battle's damage numbers and drops.
class MathUtils {
public:
    // From `min` up to but not including `max`, each with equal chance; `min` when they are equal.
    static int random(int max, int min = 0);
};
