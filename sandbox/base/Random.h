#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

/// A small generator (SplitMix64) that gives the same numbers with every standard library.
/// Each user has a stream of its own, so that a web request cannot change a deal.
class Random {
public:
    Random(std::uint64_t seed, std::string_view stream) : state_(seed) {
        for (const char letter : stream) {
            state_ = next() ^ static_cast<unsigned char>(letter);
        }
    }

    /// From low to high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    std::chrono::milliseconds between(std::chrono::milliseconds low, std::chrono::milliseconds high) {
        return std::chrono::milliseconds(
            between(static_cast<int>(low.count()), static_cast<int>(high.count())));
    }

    std::size_t index(std::size_t size) { return next() % size; }

    template <class Item>
    void shuffle(std::vector<Item>& items) {
        for (std::size_t left = items.size(); left > 1; --left) {
            std::swap(items[left - 1], items[index(left)]);
        }
    }

    std::string digits(std::size_t length) { return text("0123456789", length); }
    std::string token() { return text("0123456789abcdef", 32); }

private:
    std::string text(std::string_view alphabet, std::size_t length) {
        std::string result;
        while (result.size() < length) {
            result += alphabet[index(alphabet.size())];
        }
        return result;
    }

    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace sandbox
