// The positions that the progress bars take while it lives, each bar from the moment that it is first shown.
#pragma once

#include <memory>
#include <vector>

class ProgressPositions {
public:
    ProgressPositions();
    ~ProgressPositions();
    ProgressPositions(const ProgressPositions&) = delete;
    ProgressPositions& operator=(const ProgressPositions&) = delete;

    // In the order in which they were shown; a position set twice in a row counts once.
    const std::vector<int>& Positions() const;

private:
    class Follower;
    std::unique_ptr<Follower> follower_;
};
