#pragma once

#include <array>

// The star points that a level asks for each of its stars. One star wins the level.
class StarThresholds
{
public:
    static constexpr int kStarCount = 3;

    StarThresholds() = default;
    StarThresholds(int pairCount, int star1Percent, int star2Percent);

    // The points needed for that many stars; 0 for none.
    int PointsFor(int stars) const { return m_points[stars]; }
    int PairCount() const { return PointsFor(kStarCount); }
    int StarsFor(int points) const;

    // How far the points are on the way to that star from the one before: 0 there, 1 on arrival, more beyond.
    float ProgressTowards(int star, int points) const;

private:
    std::array<int, kStarCount + 1> m_points{};
};
