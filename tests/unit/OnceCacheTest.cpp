/*
 * Checks that OnceCache makes a key's value once even when callers race, so all of them get the
 * same pointer. A null result or a thrown exception is not kept, and the next Get makes the value
 * again. A cache built with a capacity empties itself when full rather than dropping single
 * entries.
 */
#include "base/OnceCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using kestrine::OnceCache;

TEST(OnceCache, ManyCallersOfOneKeyShareOneMaking) {
    OnceCache<int> cache;
    std::atomic<int> made{0};
    std::vector<std::shared_ptr<const int>> seen(8);
    std::vector<std::thread> threads;
    for (auto& result : seen) {
        // Each thread writes only its own element of seen. The 50 ms sleep keeps the first making
        // busy while the other seven threads arrive.
        threads.emplace_back([&] {
            result = cache.Get("key", [&] {
                ++made;
                std::this_thread::sleep_for(std::chrono::milliseconds(50)); // others wait
                return std::make_shared<const int>(7);
            });
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(made, 1);
    for (const auto& result : seen)
        EXPECT_EQ(result, seen[0]);
    EXPECT_EQ(*seen[0], 7);

    // After Clear the key is made again, so the new pointer differs from the one kept in seen.
    cache.Clear();
    EXPECT_NE(cache.Get("key", [] { return std::make_shared<const int>(7); }), seen[0]);
}

TEST(OnceCache, NothingAndFailuresAreNotKept) {
    OnceCache<int> cache;
    int made = 0;
    auto nothing = [&] {
        ++made;
        return std::shared_ptr<const int>();
    };
    EXPECT_EQ(cache.Get("key", nothing), nullptr);
    EXPECT_EQ(cache.Get("key", nothing), nullptr);
    EXPECT_EQ(made, 2); // tried again

    // A throwing maker makes Get return nullptr instead of passing the exception on.
    EXPECT_EQ(
        cache.Get("key", []() -> std::shared_ptr<const int> { throw std::runtime_error("x"); }),
        nullptr);
    EXPECT_EQ(*cache.Get("key", [] { return std::make_shared<const int>(1); }), 1);
}

TEST(OnceCache, AFullCacheStartsAgain) {
    OnceCache<int> cache(2);
    int made = 0;
    auto make = [&] { return std::make_shared<const int>(++made); };
    cache.Get("a", make);
    cache.Get("b", make);
    EXPECT_EQ(*cache.Get("a", make), 1); // kept
    // With capacity 2 already holding a and b, adding c empties the cache. So a is made again:
    // made counts 1 for a, 2 for b, 3 for c, 4 for a.
    cache.Get("c", make);                // full: starts again with c
    EXPECT_EQ(*cache.Get("a", make), 4);
}
