/*
 * Checks how MyUtils finds an audio source by its clip's name and how it picks random elements.
 * Each test builds a headless app first, since the sources live in its world and the random picks
 * follow its seed.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/headless/headless_app.h"
#include "util/my_utils.h"

namespace {

using brimmora::MyUtils;

TEST(MyUtils, ASourceByTheExactNameOfItsClip) {
    engine::HeadlessApp app;
    auto& object = app.world().createObject("speakers");
    auto& first = object.addComponent<engine::AudioSource>(engine::makeAudioClip("click", 1));
    auto& twin = object.addComponent<engine::AudioSource>(engine::makeAudioClip("click", 1));
    auto& silent = object.addComponent<engine::AudioSource>();
    // The source without a clip comes first, so the search must pass over it; of the two "click"
    // sources the earlier in the list wins.
    std::vector<engine::Handle<engine::AudioSource>> list{&silent, &first, &twin};
    EXPECT_EQ(MyUtils::GetElementAtName(list, "click"), &first);
    EXPECT_EQ(MyUtils::GetElementAtName(list, "Click"), nullptr);
    EXPECT_EQ(MyUtils::GetElementAtName(list, ""), nullptr);
    EXPECT_EQ(MyUtils::GetElementAtName({}, "click"), nullptr);
    // The list keeps its handle to the destroyed source; after the step the search skips it and
    // reaches the twin.
    app.world().destroy(first);
    app.step();
    EXPECT_EQ(MyUtils::GetElementAtName(list, "click"), &twin);
}

TEST(MyUtils, ARandomElementCoversEveryIndexAndNoneOfAnEmptyCollection) {
    engine::HeadlessApp app;
    std::vector<int> empty;
    EXPECT_EQ(MyUtils::RandomElement(empty), nullptr);

    std::array<int, 4> values{10, 11, 12, 13};
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        int* picked = MyUtils::RandomElement(values);
        ASSERT_NE(picked, nullptr);
        ++seen[*picked];
    }
    ASSERT_EQ(seen.size(), 4u);
    // 4000 draws over 4 values average 1000 each with a standard deviation of about 27, so 150 is
    // more than five deviations.
    for (const auto& [value, times] : seen) EXPECT_NEAR(times, 1000, 150) << value;

    std::list<std::string> one{"only"};
    EXPECT_EQ(*MyUtils::RandomElement(one), "only");
}

TEST(MyUtils, TheSameSeedPicksTheSameElements) {
    auto picks = [](std::uint64_t seed) {
        engine::HeadlessApp app({.seed = seed});
        std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) out.push_back(*MyUtils::RandomElement(values));
        return out;
    };
    EXPECT_EQ(picks(7), picks(7));
    // 16 picks from 8 values allow 8^16 sequences, so a chance match is negligible.
    EXPECT_NE(picks(7), picks(8));
}

}  // namespace
