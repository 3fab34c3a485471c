/*
 * Tests the saved GpgsData record: a write and read through the storage folder must give back an
 * equal value, and a record with a wrong type, a lost key or cut-off text must read as no value.
 */
#include "core/gpgs_prefs.h"

#include <gtest/gtest.h>

#include "save_folder.h"

using namespace velmora;

class GpgsPrefs : public SaveFolderTest {};

TEST_F(GpgsPrefs, RoundTripsThroughTheFile) {
    GpgsData d{"logged in", false, true, true};
    ASSERT_TRUE(saveGpgsData(d, storage()));
    EXPECT_EQ(readGpgsData(storage()), d);
    // Pins key names and defaults literally, since a round trip alone would still pass if both
    // directions changed together.
    EXPECT_EQ(
        gpgsDataToJson(GpgsData{}),
        (engine::Json{
            {"userPref", "logged out"}, {"firstTime", true}, {"firstCheck", true}, {"consent", false}}));
}

TEST_F(GpgsPrefs, MisshapenRecordsCountAsMissing) {
    const engine::Json good = gpgsDataToJson(GpgsData{});
    const std::vector<std::pair<std::string, engine::Json>> breaks = {
        {"consent", "yes"}, {"consent", 1}, {"userPref", 0}, {"firstTime", nullptr}, {"firstCheck", "true"}};
    for (const auto& [key, value] : breaks) {
        engine::Json bad = good;
        bad[key] = value;
        EXPECT_FALSE(gpgsDataFromJson(bad)) << key;
    }
    engine::Json noConsent = good;
    noConsent.erase("consent");
    EXPECT_FALSE(gpgsDataFromJson(noConsent));
    EXPECT_FALSE(gpgsDataFromJson(engine::Json::array({good})));
    // Ends inside a string, so it fails in parsing, before field types matter.
    writeRaw(kGpgsFile, "{\"userPref\": \"logged");
    EXPECT_FALSE(readGpgsData(storage()));
    storage().remove(kGpgsFile);
    EXPECT_FALSE(readGpgsData(storage()));
}
