/*
 * Turns percentages of a level's pairs into star thresholds and rates points against them.
 */
#include "data/tables/StarThresholds.h"

#include <cmath>

namespace
{

// Rounds up: 50 percent of 35 pairs is 17.5, so it takes 18.
int PercentOf(int pairCount, int percent)
{
    return static_cast<int>(std::ceil(static_cast<float>(pairCount * percent) / 100.0f));
}

} // namespace

StarThresholds::StarThresholds(int pairCount, int star1Percent, int star2Percent)
    : m_points{0, PercentOf(pairCount, star1Percent), PercentOf(pairCount, star2Percent), pairCount}
{}

int StarThresholds::StarsFor(int points) const
{
    int stars = kStarCount;
    while (stars > 0 && points < PointsFor(stars))
        --stars;
    return stars;
}

float StarThresholds::ProgressTowards(int star, int points) const
{
    const int way = PointsFor(star) - PointsFor(star - 1);
    // Equal neighbouring thresholds leave no distance to divide by, so the star counts as reached
    // or not.
    if (way <= 0)
        return points >= PointsFor(star) ? 1.0f : 0.0f;
    return static_cast<float>(points - PointsFor(star - 1)) / static_cast<float>(way);
}
