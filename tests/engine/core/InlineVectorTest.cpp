/*
 * Compares InlineVector with std::vector while elements are added singly and in runs, then checks
 * that clearing releases them. Small inline capacities of 3 and 2 let a few elements force the
 * move to the heap.
 */
#include "engine/core/InlineVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Filled one by one and in runs, across the point where the elements leave for the heap.
TEST(InlineVectorTest, KeepsOrderAcrossTheInlineLimit) {
    struct Case {
        std::vector<int> runs; // lengths appended in turn, 1 meaning push_back
    };
    // The runs stop exactly at the limit of 3, cross it by push_back or by append, or start beyond
    // it. For example {2, 3} appends from 2 elements to 5.
    for (const Case& c :
         {Case{{1, 1, 1}}, Case{{1, 1, 1, 1}}, Case{{2, 3}}, Case{{3, 1}}, Case{{5}}, Case{{1, 4, 1}}}) {
        InlineVector<int, 3> values;
        std::vector<int> expected;
        int next = 0;
        for (const int length : c.runs) {
            std::vector<int> run;
            for (int i = 0; i < length; ++i)
                run.push_back(next++);
            if (length == 1)
                values.push_back(run[0]);
            else
                values.append(run);
            expected.insert(expected.end(), run.begin(), run.end());
        }
        EXPECT_EQ(std::vector<int>(values.begin(), values.end()), expected) << expected.size();
        EXPECT_EQ(values.back(), expected.back());
        values.clear();
        EXPECT_TRUE(values.empty());
        // The vector must be usable again after clear, whichever storage it had reached.
        values.push_back(7);
        EXPECT_EQ(std::vector<int>(values.begin(), values.end()), std::vector<int>{7});
    }
}

TEST(InlineVectorTest, LetsGoOfWhatItHeldWhenCleared) {
    // One element stays inline and three exceed the capacity of 2.
    for (const int count : {1, 3}) {
        auto held = std::make_shared<int>(1);
        InlineVector<std::shared_ptr<int>, 2> values;
        for (int i = 0; i < count; ++i)
            values.push_back(held);
        // One reference per element plus the local one; a higher count would mean the move to the
        // heap left copies behind.
        EXPECT_EQ(held.use_count(), count + 1);
        values.clear();
        EXPECT_EQ(held.use_count(), 1) << count;
    }
}

} // namespace
} // namespace engine
