#pragma once

#include <memory>

#include "engine/rooms/link/Link.h"

namespace engine {

// How bad a simulated network is, in each direction. The same seed gives the same delays and losses.
struct NetworkConditions {
    double latency = 0;  // seconds
    double jitter = 0;   // up to this many seconds more
    double loss = 0;     // 0..1; a lost reliable message comes a round trip late
    std::uint32_t seed = 1;
};

// A network inside the process, on a clock of its own, with one listening end and any number of callers. Its links may
// outlive it. A link that is destroyed without closing just falls silent, like a process that was killed.
class MemoryNetwork {
public:
    explicit MemoryNetwork(const NetworkConditions& conditions = {});

    std::unique_ptr<Link> Listen();
    std::unique_ptr<Link> Dial(const std::string& fromAddress = "local");

    void Advance(double seconds);

    struct Traffic {
        std::size_t messages = 0;
        std::size_t bytes = 0;
    };

    // All that the listening end has sent so far.
    Traffic SentByListener() const;

private:
    struct Medium;
    class End;

    std::shared_ptr<Medium> medium;
};

}  // namespace engine
