/*
 * Checks that objects of the SDK count their references across interfaces, and that errors cross
 * its noexcept methods, with one test object that has two interfaces and reports its own end
 * through a flag of the test.
 */
#include "sdk/data_dictionary.h"
#include "sdk/land_registry.h"
#include "sdk/services.h"
#include "sdk/shape.h"
#include "sdk/units.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

class Probe : public Implements<IMorvatUserBreak, IGeoPartList> {
public:
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }

    Status Requested(bool&) noexcept override
    {
        // The method is noexcept, so an exception that left it would end the program; Guard has to
        // catch it inside.
        return Guard([] { throw Error("olmadı"); });
    }
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = 7; });
    }

private:
    bool& destroyed_;
};

TEST(Ref, AnObjectLivesAsLongAsAnyOfItsInterfacesIsHeld)
{
    bool destroyed = false;
    Ref<IMorvatUserBreak> first = MakeRef<Probe>(destroyed);
    Ref<IGeoPartList> second = first.As<IGeoPartList>();
    // Identity is judged by IUnknown: both interfaces must lead to the same pointer.
    EXPECT_EQ(first.As<IUnknown>(), second.As<IUnknown>());
    EXPECT_THROW(first.As<IMorvat2>(), Error);

    // From here on the second interface alone keeps the object alive.
    first = nullptr;
    EXPECT_EQ(Ask(*second, &IGeoPartList::GetCount), 7);
    EXPECT_FALSE(destroyed);
    second = nullptr;
    EXPECT_TRUE(destroyed);
}

TEST(Status, AFailureReachesTheCallerWithItsMessage)
{
    bool destroyed = false;
    const auto probe = MakeRef<Probe>(destroyed);
    EXPECT_THAT([&] { Ask(*probe, &IMorvatUserBreak::Requested); }, testing::ThrowsMessage<Error>("olmadı"));
}

TEST(Guid, HasTheUsualTextForm)
{
    EXPECT_EQ(IHighlighterSource::kId.Text(), "{C41FF1DE-88BC-4298-84C5-C6C869A410C2}");
}

} // namespace
} // namespace mv
