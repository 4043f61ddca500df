#pragma once

// Values worked out once per key and shared: the first caller for a key makes the value, any
// other caller for that key meanwhile waits for it, and later callers get the same object. For
// results that cost a child process (what an FFmpeg build offers, what an input file holds).

#include <cstddef>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace kestrine {

template <typename Value>
class OnceCache {
public:
    using Shared = std::shared_ptr<const Value>;

    // At most limit keys are kept; when full, the cache starts again empty.
    explicit OnceCache(std::size_t limit = std::numeric_limits<std::size_t>::max())
        : limit_(limit) {}

    // The value for key, made by make() (which returns a Shared) when the key is new. A null
    // result, or a make that throws, gives null and is not kept: a later call tries again.
    template <typename Make>
    Shared Get(const std::string& key, Make&& make) {
        std::promise<Shared> promise;
        std::shared_future<Shared> entry;
        {
            std::lock_guard lock(mutex_);
            if (auto it = entries_.find(key); it != entries_.end()) {
                entry = it->second;
            } else {
                if (entries_.size() >= limit_)
                    entries_.clear();
                entries_.emplace(key, promise.get_future().share());
            }
        }
        if (entry.valid())
            return entry.get();
        Shared value;
        try {
            value = std::forward<Make>(make)();
        } catch (...) {
            value = nullptr;
        }
        promise.set_value(value);
        if (!value) {
            std::lock_guard lock(mutex_);
            entries_.erase(key);
        }
        return value;
    }

    // Forgets every value (callers still waiting get theirs).
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_future<Shared>> entries_;
    std::size_t limit_;
};

} // namespace kestrine
