/*
 * Checks saving, loading, copying and removing of JSON files against real folders on disk. The
 * tests put damaged or odd files in place with raw writes, go through Storage, and then look both
 * at its answers and at what lies in the folder, so a wrong answer and a wrong file both show. The
 * Storage fixture and the table-driven cases work in temporary folders made for the test. Tests
 * that count errors capture the log from a chosen point on, and the environment test changes
 * variables of the whole process and puts them back at its end.
 */
#include "engine/storage/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/harness/temp_dir.h"

namespace fs = std::filesystem;
using engine::Json;
using engine::Storage;

namespace {

// Binary mode keeps the bytes as given. An older file is cut to nothing first, and the stream
// closes on return, so a load that follows finds the whole text.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so compare with
// text that is not empty.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The depth counts the arrays: nested(3) is "[[[]]]", with the innermost one empty.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Valid JSON of exactly `bytes` bytes: a string padded out with letters.
std::string jsonOfSize(std::size_t bytes) {
    // The quotes take 2 of the bytes, so 10 gives 8 letters. Anything below 2 would wrap round to
    // a huge unsigned length.
    return "\"" + std::string(bytes - 2, 'x') + "\"";
}

class StorageTest : public ::testing::Test {
protected:
    // Must stay above storage: members are built in the order they are declared, and storage takes
    // its path from this one.
    engine::TempDir dir{"velmora_storage"};
    Storage storage{dir.path()};
};

TEST_F(StorageTest, SavedTablesLoadBackEqual) {
    const Json values[] = {
        Json::object(),
        {{"GNOGTU", 3}, {"GGTU", {true, false, true}}, {"FurtherData", Json::object()}},
        Json::array({Json::array({1, 2}), "two", 3.5, nullptr}),
        "just text",
        {{"name", "Zoë «ünïcode»"}, {"deep", {{"a", {{"b", {1}}}}}}},
    };
    // The rounds share one file name, so from the second on a save replaces a file. A short value
    // after a longer one, as "just text" after the list, shows that nothing of the old text is
    // left behind.
    for (const Json& value : values) {
        ASSERT_TRUE(storage.save("table.json", value)) << value;
        // An optional without a value is unequal to any value, so a failed load fails this line
        // and does not throw.
        EXPECT_EQ(storage.load("table.json"), value);
    }
    EXPECT_TRUE(storage.exists("table.json"));
    EXPECT_FALSE(fs::exists(dir.path() / "table.json.tmp"));
}

TEST_F(StorageTest, MissingFileIsAbsent) {
    EXPECT_FALSE(storage.exists("nothing.json"));
    EXPECT_EQ(storage.load("nothing.json"), std::nullopt);
}

struct StoredFile {
    const char* label;
    // A function and not plain bytes, because one case puts a folder at the path.
    std::function<void(const fs::path&)> make;
    std::optional<Json> expected;  // nullopt: the file counts as absent
};

// GoogleTest finds this by the argument's namespace and prints the label where it would otherwise
// dump the struct's raw bytes, so it has to stay in the same namespace as StoredFile.
void PrintTo(const StoredFile& f, std::ostream* os) {
    *os << f.label;
}

class StoredFileTest : public ::testing::TestWithParam<StoredFile> {};

TEST_P(StoredFileTest, LoadsOnlyWhatIsWholeAndWithinLimits) {
    engine::TempDir dir{"velmora_storage"};
    Storage storage(dir.path());
    GetParam().make(dir.path() / "data.json");
    EXPECT_EQ(storage.load("data.json"), GetParam().expected);
}

// The text is captured by value, since the returned function runs when the test does, after the
// argument is gone.
auto bytes(std::string text) {
    return [text](const fs::path& path) { writeFile(path, text); };
}

// The limits are tried on both sides: 64 levels load and 65 do not, kMaxFileBytes loads and one
// byte more does not. The case with 100000 levels must end in a plain refusal, where a parser
// calling itself per bracket could run out of stack. The binary text is given its length of 14
// because it contains zero bytes, at which a C string would end.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredFileTest,
    ::testing::Values(
        StoredFile{"truncated", bytes(R"({"consent": true, "userPref": "logg)"), std::nullopt},
        StoredFile{"empty", bytes(""), std::nullopt},
        StoredFile{"only blanks", bytes(" \n\t "), std::nullopt},
        StoredFile{"binary garbage", bytes(std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe{[", 14)), std::nullopt},
        StoredFile{"two documents", bytes("{} {}"), std::nullopt},
        StoredFile{"wrong-type top level is still JSON", bytes("42"), Json(42)},
        StoredFile{"a list", bytes("[1, 2, 3]"), Json::array({1, 2, 3})},
        StoredFile{"64 levels", bytes(nested(64)), Json::parse(nested(64))},
        StoredFile{"65 levels", bytes(nested(65)), std::nullopt},
        StoredFile{"100000 levels", bytes(nested(100000)), std::nullopt},
        StoredFile{"brackets inside strings do not nest",
                   bytes(R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{"])"),
                   Json::array({"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{"})},
        StoredFile{"exactly 4 MiB", bytes(jsonOfSize(Storage::kMaxFileBytes)),
                   Json(std::string(Storage::kMaxFileBytes - 2, 'x'))},
        StoredFile{"4 MiB + 1", bytes(jsonOfSize(Storage::kMaxFileBytes + 1)), std::nullopt},
        StoredFile{"a directory with the name", [](const fs::path& p) { fs::create_directory(p); },
                   std::nullopt}),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores here and wants the names distinct, so
        // two labels must not differ in punctuation alone: "4 MiB + 1" becomes "4_MiB___1".
        std::string name;
        for (char c : std::string(info.param.label))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(StorageTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // The folder exists so that "sub/inner.json" would be writable, and a refusal comes from the
    // name alone.
    fs::create_directory(dir.path() / "sub");
    // The last name is built with its length of 9, otherwise it would end at the zero byte and be
    // the plain name "nul".
    const std::string names[] = {"../escape.json",
                                 "sub/inner.json",
                                 "..",
                                 ".",
                                 "",
                                 "a\\b.json",
                                 "x..json",
                                 std::string("nul\0.json", 9)};
    for (const std::string& name : names) {
        EXPECT_FALSE(storage.save(name, Json::object())) << name;
        EXPECT_EQ(storage.load(name), std::nullopt) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
    }
    // A save that climbed out of the folder would have landed here, beside it.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.json"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "sub"));
}

// Makes the next write into `folder` fail. A read-only folder does that for a normal user;
// root writes through permission bits, so there the temp file's path is taken by a folder.
void makeWritesFail(const fs::path& folder, const std::string& name) {
    ::chmod(folder.c_str(), 0555);
    // Trying a real write tells whether the permission bits bind this user, with no need to ask
    // who the user is.
    const fs::path probe = folder / "probe";
    std::ofstream(probe).put('x');
    if (fs::exists(probe)) {
        fs::remove(probe);
        ::chmod(folder.c_str(), 0755);
        // The file put inside keeps the folder from being deleted by a plain remove or replaced by
        // a rename.
        fs::create_directory(folder / (name + ".tmp"));
        std::ofstream(folder / (name + ".tmp") / "keep").put('x');
    }
}

TEST_F(StorageTest, FailedSaveReportsFailureAndLeavesOldFileWhole) {
    const Json old = {{"day", 4}, {"month", 7}, {"year", 2001}};
    ASSERT_TRUE(storage.save("BD.json", old));
    // The raw bytes are compared later as well as the parsed value, so a rewrite with equal
    // content but other spacing would show too.
    const std::string oldBytes = readFile(dir.path() / "BD.json");

    makeWritesFail(dir.path(), "BD.json");
    EXPECT_FALSE(storage.save("BD.json", {{"day", 1}, {"month", 1}, {"year", 2020}}));

    EXPECT_EQ(readFile(dir.path() / "BD.json"), oldBytes);
    EXPECT_EQ(storage.load("BD.json"), old);
}

TEST_F(StorageTest, SaveIntoAFolderPathThatIsAFileFails) {
    writeFile(dir.path() / "plain", "not a folder");
    Storage blocked(dir.path() / "plain");
    EXPECT_FALSE(blocked.save("data.json", Json::object()));
    EXPECT_EQ(blocked.load("data.json"), std::nullopt);

    // A save folder that cannot be made is reported once, with the reason, however many saves fail.
    engine::LogCapture logged;
    // The capture starts after the saves through blocked, so whatever those logged is outside the
    // count below.
    Storage nowhere(dir.path() / "plain" / "saves");
    Storage copy = nowhere;  // the runtime hands copies to its services
    EXPECT_FALSE(nowhere.save("data_misc.json", Json::array()));
    EXPECT_FALSE(copy.save("gpgsData.json", Json::object()));
    EXPECT_FALSE(nowhere.save("data_misc.json", Json::array()));
    // Three saves failed, one of them through the copy. A count of 1 needs the original and its
    // copy to share the note that the error was reported.
    ASSERT_EQ(logged.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "cannot create the save folder (Not a directory)"));
}

TEST_F(StorageTest, SaveCreatesAMissingFolder) {
    // Two levels are missing, so making just the last folder would not be enough.
    Storage fresh(dir.path() / "a" / "b");
    ASSERT_TRUE(fresh.save("myTableTemp.json", Json::object()));
    EXPECT_EQ(fresh.load("myTableTemp.json"), Json::object());
}

TEST_F(StorageTest, RemoveLeavesNoFile) {
    ASSERT_TRUE(storage.save("data_misc.json", Json::array({1})));
    EXPECT_TRUE(storage.remove("data_misc.json"));
    EXPECT_FALSE(storage.exists("data_misc.json"));
    // Success means that the file is gone afterwards, so removing it again succeeds too, while a
    // refused name is a failure.
    EXPECT_TRUE(storage.remove("data_misc.json"));
    EXPECT_FALSE(storage.remove("../data_misc.json"));
}

// A copy as "<name>.bad" leaves the file in place and replaces an older copy whole; there is no
// copy of what is no regular file, and a copy that cannot be made leaves the older one.
TEST_F(StorageTest, KeepCopyAsBadCopiesAndLeavesTheFile) {
    writeFile(dir.path() / "data_cups.json", "[1, 2");
    writeFile(dir.path() / "data_cups.json.bad", "older");
    EXPECT_TRUE(storage.keepCopyAsBad("data_cups.json"));
    EXPECT_EQ(readFile(dir.path() / "data_cups.json"), "[1, 2");
    EXPECT_EQ(readFile(dir.path() / "data_cups.json.bad"), "[1, 2");

    engine::LogCapture logged;
    EXPECT_FALSE(storage.keepCopyAsBad("data_leagues.json"));
    fs::create_directory(dir.path() / "data_teams.json");
    EXPECT_FALSE(storage.keepCopyAsBad("data_teams.json"));
    EXPECT_FALSE(storage.keepCopyAsBad("../data_cups.json"));
    // A folder with content at the copy's temp name makes the copy fail. The source is changed to
    // "[3]" next, so the old "[1, 2" in the .bad file proves that it was not touched.
    fs::create_directory(dir.path() / "data_cups.json.bad.tmp");
    writeFile(dir.path() / "data_cups.json.bad.tmp" / "keep", "x");
    writeFile(dir.path() / "data_cups.json", "[3]");
    EXPECT_FALSE(storage.keepCopyAsBad("data_cups.json"));
    EXPECT_EQ(readFile(dir.path() / "data_cups.json.bad"), "[1, 2");
    EXPECT_FALSE(fs::exists(dir.path() / "data_leagues.json.bad"));
    EXPECT_FALSE(fs::exists(dir.path() / "data_teams.json.bad"));
    // Four calls were refused above but three errors are expected, so the count is not simply one
    // per refusal.
    EXPECT_EQ(logged.count(engine::LogLevel::Error), 3);
}

TEST(StorageDir, EnvironmentOverridesTheDataFolder) {
    const char* before = std::getenv(Storage::kDirEnv);
    // Copied at once, because changing the environment may invalidate the pointer from getenv. The
    // pointer itself is later tested for null only, to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    const char* xdgBefore = std::getenv("XDG_DATA_HOME");
    const std::string xdgSaved = xdgBefore ? xdgBefore : "";
    ::setenv(Storage::kDirEnv, "/tmp/velmora-saves", 1);
    // The override is the folder itself, whereas the application name is appended to XDG_DATA_HOME
    // below.
    EXPECT_EQ(Storage::defaultDir("velmora"), fs::path("/tmp/velmora-saves"));
    ::unsetenv(Storage::kDirEnv);
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(Storage::defaultDir("velmora"), fs::path("/srv/data/velmora"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // XDG says to ignore a relative one
    // The last two parts are checked and no more, since what comes before "share" depends on the
    // user's home.
    EXPECT_EQ(Storage::defaultDir("velmora").filename(), "velmora");
    EXPECT_EQ(Storage::defaultDir("velmora").parent_path().filename(), "share");
    ::unsetenv("XDG_DATA_HOME");
    if (xdgBefore) ::setenv("XDG_DATA_HOME", xdgSaved.c_str(), 1);
    if (before) ::setenv(Storage::kDirEnv, saved.c_str(), 1);
}

TEST(JsonAssets, AssetFilesDecodeWithTheSameLimits) {
    engine::TempDir dir{"velmora_storage"};
    writeFile(dir.path() / "emitter.json", R"({"maxParticles": 40, "colors": [1, 0.5, 0]})");
    writeFile(dir.path() / "deep.json", nested(65));
    EXPECT_EQ(engine::loadJsonFile(dir.path() / "emitter.json"),
              Json({{"maxParticles", 40}, {"colors", {1, 0.5, 0}}}));
    // One level past the limit that stored files have, so both ways of loading must refuse at the
    // same depth.
    EXPECT_EQ(engine::loadJsonFile(dir.path() / "deep.json"), std::nullopt);
    EXPECT_EQ(engine::loadJsonFile(dir.path() / "missing.json"), std::nullopt);
    EXPECT_EQ(engine::parseJson("[1, 2"), std::nullopt);
    EXPECT_EQ(engine::parseJson("{\"a\": 1}"), Json({{"a", 1}}));
}

}  // namespace
