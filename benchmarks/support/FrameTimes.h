#pragma once
// Times of single frames, gathered one by one, for their median and 99th percentile.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::duration d) { micros_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
    // The time below which `part` (0..1) of the frames lie, nearest rank; 0 without frames.
    double quantile(double part) const {
        if (micros_.empty()) return 0;
        std::vector<double> sorted = micros_;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(part * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }

private:
    std::vector<double> micros_;
};

}  // namespace bench
