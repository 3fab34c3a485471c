// The extras', goal rush's and jolt's sounds are in the recipe book under the names the match
// plays them by, each its own sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "recipe.h"

using namespace assetgen;

namespace {

// Indexes the fixture data's sound recipes by file name, then makes each listed sound and checks
// its length, its loudest sample and that it differs from the sounds made before it. The fixture
// folder must therefore hold a recipe for every name in the list.
TEST(ExtrasSounds, EveryNamedSoundHasItsOwnRecipe) {
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR));
    std::map<std::string, const SoundRecipe*> byName;
    // The map points into book.sounds, so the book must outlive it and stay unchanged. If two
    // recipes shared a file name, the later one would be tested.
    for (const SoundRecipe& r : book.sounds) byName[r.file] = &r;
    const char* names[] = {"extra_activated_own.mp3",
                           "extra_invisiball_own.mp3",
                           "extra_powerstick_own.mp3",
                           "extra_slowmotion_own.mp3",
                           "extra_quickmotion_own.mp3",
                           "extra_shield2_own.mp3",
                           "extra_teammate_own.mp3",
                           "extra_phantomballs_own.mp3",
                           "extra_bigball2_own.mp3",
                           "extra_smallball1_own.mp3",
                           "extra_largegoal1_own.mp3",
                           "extra_minigoal1_own.mp3",
                           "extra_teleport_own.mp3",
                           "extra_crazy_ball_own.mp3",
                           "extra_slippery_own.mp3",
                           "soundnew_light_in_dark_spell_04_GOAL RUSH.mp3",
                           "soundnew_water_blast_projectile_spell_01_GOAL RUSH BOOM.mp3",
                           "sound_electricity1_own.mp3"};
    std::vector<Pcm> made;
    for (const char* name : names) {
        // This must stop the test: for an absent name, byName[name] on the next line would insert
        // a null pointer and call through it.
        ASSERT_TRUE(byName.count(name)) << name;
        const Pcm p = byName[name]->make();
        EXPECT_GT(p.seconds(), 0.2f) << name;
        EXPECT_LT(p.seconds(), 2.5f) << name << ": heard two or three times at once, it must stay short";
        float peak = 0;
        for (float s : p.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // Only sample-for-sample copies fail. Each pair is compared once, which makes 153
        // comparisons for the 18 names.
        for (const Pcm& other : made) EXPECT_NE(other.samples, p.samples) << name << " repeats another sound";
        made.push_back(p);
    }
}

}  // namespace
