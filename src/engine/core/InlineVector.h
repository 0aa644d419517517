#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// A vector whose first N elements live inside it, so a small collection needs no allocation. Past N
// every element moves to the heap, which it keeps (with its room) until the vector goes.
template <class T, std::size_t N> class InlineVector {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return spilled_ ? heap_.data() : near_.data(); }
    const T* data() const { return spilled_ ? heap_.data() : near_.data(); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    T& push_back(T value) {
        if (!spilled_ && size_ == N) spill(size_ + 1);
        if (spilled_)
            heap_.push_back(std::move(value));
        else
            near_[size_] = std::move(value);
        return data()[size_++];
    }

    void append(std::span<const T> values) {
        if (!spilled_ && size_ + values.size() > N) spill(size_ + values.size());
        if (spilled_)
            heap_.insert(heap_.end(), values.begin(), values.end());
        else
            std::copy(values.begin(), values.end(), near_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += values.size();
    }

    void clear() {
        if (spilled_)
            heap_.clear();
        else
            std::fill(near_.begin(), near_.begin() + static_cast<std::ptrdiff_t>(size_), T{});
        size_ = 0;
    }

private:
    void spill(std::size_t needed) {
        heap_.reserve(std::max(needed, 2 * N));
        for (std::size_t i = 0; i < size_; ++i)
            heap_.push_back(std::exchange(near_[i], T{}));
        spilled_ = true;
    }

    std::array<T, N> near_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;
    bool spilled_ = false;
};

} // namespace engine
