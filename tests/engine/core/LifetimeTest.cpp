/*
 * Checks when objects die: a retired object tests false at once but stays readable until
 * ReleaseRetiredObjects, and services die with their Services, newest first.
 */
#include "engine/core/Object.h"
#include "engine/core/Services.h"

#include <gmock/gmock.h>

#include <functional>

namespace
{
using namespace engine;

struct Counter : Object
{
    int count = 0;
};

TEST(Lifetime, ARetiredObjectTestsFalseAtOnceAndLastsToTheEndOfTheFrame)
{
    Services services;
    Owned<Counter> owned = MakeOwned<Counter>();
    const Handle<Counter> handle = owned.get();
    const std::function<void(int)> add = owned->Guard([counter = owned.get()](int n) { counter->count += n; });

    add(2);
    owned.reset();
    // The guard drops this call, so the count stays at 2 instead of reaching 7.
    add(5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle->count, 2);

    ReleaseRetiredObjects();
    add(5);
    EXPECT_THROW((void)handle->count, std::logic_error);
}

template <int Id>
struct Noted : Service<Noted<Id>>
{
    ~Noted()
    {
        if (deaths)
            deaths->push_back(Id);
    }
    std::vector<int>* deaths = nullptr;
};

TEST(Lifetime, ServicesDieNewestFirstAndStartAfreshInTheNextRun)
{
    std::vector<int> deaths;
    {
        Services services;
        // Noted<2> comes into being first and must die last, hence 1, 2 below.
        Noted<2>::Instance().deaths = &deaths;
        Noted<1>::Instance().deaths = &deaths;
    }
    EXPECT_THAT(deaths, testing::ElementsAre(1, 2));

    Services services;
    EXPECT_EQ(Noted<1>::Instance().deaths, nullptr);
}

} // namespace
