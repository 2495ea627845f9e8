#pragma once

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace engine {

// Splits [0, count) into a few bands and calls work(first, end) for each, on threads of their own but for the first,
// which the caller does. For work on a picture on the CPU whose bands share nothing they write, so that the result is
// the same on one core or many.
template <class Work>
void ForEachBand(int count, Work work) {
    constexpr unsigned mostBands = 4;  // the drawing in software has threads of its own
    const int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostBands));
    const auto edge = [&](int band) { return static_cast<int>(static_cast<long long>(count) * band / bands); };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(
            std::async(std::launch::async, [&work, from = edge(band), to = edge(band + 1)] { work(from, to); }));
    }
    work(0, edge(1));
    for (std::future<void>& other : others) other.get();
}

}  // namespace engine
