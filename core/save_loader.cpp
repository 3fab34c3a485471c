#include "core/save_loader.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/birthdayClass.h"
#include "core/coin_file.h"
#include "core/gpgs_prefs.h"
#include "core/save_file.h"
#include "core/slot_files.h"
#include "engine/core/log.h"
#include "engine/storage/json_number.h"

namespace velmora {

namespace {

using engine::Json;

// Every save file of the game, for the temp files a killed save leaves behind.
constexpr const char* kSaveFileNames[] = {kFirstRunMarkerFile, kBaseFile,    kTeamListsFile,     kCupsFile,
                                          kWorldCupsFile,      kLeaguesFile, kImproveSkillsFile, kTermsFile,
                                          kGpgsFile,           kCoinFile,    kBirthDateFile};

// Every list of three high scores of a training image that isImproveSkills has accepted put
// best first, as ranks 1 to 3 read.
void sortHighScores(Json& skills) {
    for (auto& level : skills["highscoresPerLevel"]) {
        for (auto& row : level) {
            std::vector<int> scores;
            for (const auto& e : row) scores.push_back(engine::intNumber(e).value_or(0));
            std::sort(scores.begin(), scores.end(), std::greater<>());
            row = Json(scores);
        }
    }
}

}  // namespace

Json defaultBaseData() {
    Json base = Json::object();
    base["GNOGTU"] = 18;
    base["GGTU"] = Json(std::vector<int>(18, 2));
    std::vector<int> offered(18, 0);
    for (int i = 0; i < 4; ++i) offered[static_cast<std::size_t>(i)] = 1;
    for (int k = 2; k <= 9; ++k) base["GGTU" + std::to_string(k)] = Json(offered);
    base["FurtherData"] = Json::object();
    return base;
}

Json defaultImproveSkills() {
    Json played = Json::array();
    Json scores = Json::array();
    for (int level = 0; level < 6; ++level) {
        played.push_back(zeroList(5));
        Json perLevel = Json::array();
        for (int i = 0; i < 5; ++i) perLevel.push_back(zeroList(3));
        scores.push_back(perLevel);
    }
    Json skills = Json::object();
    skills["numberOfTrainingsPlayedPerLevel"] = played;
    skills["highscoresPerLevel"] = scores;
    skills["FurtherData1"] = Json::object();
    skills["FurtherData2"] = Json::object();
    skills["FurtherData3"] = Json::object();
    return skills;
}

bool isBaseData(const Json& v) {
    if (!v.is_object()) return false;
    if (!engine::intField(v, "GNOGTU", 0, 18)) return false;
    // 0 not offered, 1 offered for gold, 2 unlocked.
    auto states = v.find("GGTU");
    if (states == v.end() || !isWholeNumberList(*states, 18, 0, 2)) return false;
    for (int k = 2; k <= 9; ++k) {
        auto list = v.find("GGTU" + std::to_string(k));
        if (list == v.end() || !isWholeNumberList(*list, 18, INT_MIN, INT_MAX)) return false;
    }
    return true;
}

bool isImproveSkills(const Json& v) {
    if (!v.is_object()) return false;
    auto played = v.find("numberOfTrainingsPlayedPerLevel");
    auto scores = v.find("highscoresPerLevel");
    if (played == v.end() || scores == v.end()) return false;
    if (!played->is_array() || played->size() != 6 || !scores->is_array() || scores->size() != 6)
        return false;
    for (const auto& level : *played) {
        if (!isWholeNumberList(level, 5, INT_MIN, INT_MAX)) return false;
    }
    for (const auto& level : *scores) {
        if (!level.is_array() || level.size() != 5) return false;
        for (const auto& row : level) {
            if (!isWholeNumberList(row, 3, 0, kMostTrainingScore)) return false;
        }
    }
    return true;
}

bool isTermsRecord(const Json& v) {
    return v.is_array() && !v.empty();
}

SaveLoadResult loadSaveFiles(Globals& g, const engine::Storage& storage) {
    SaveLoadResult result;
    // A save killed half way leaves its temp file; nothing will ever finish it.
    for (const char* name : kSaveFileNames) storage.removeLeftoverTemp(name);

    // The image takes the default; the file gets it too unless it could not be read, in which
    // case the run goes on with the default in memory and the file stays as it is.
    auto writeDefault = [&](const char* name, Json value, Json& image, SaveRead read = SaveRead::Absent) {
        image = std::move(value);
        if (!mayWriteDefault(read)) {
            engine::log(engine::LogLevel::Warning, "saves: ", name,
                        " cannot be read; this run uses its default and keeps the file");
            return;
        }
        if (storage.save(name, image)) {
            result.written.emplace_back(name);
        } else {
            engine::log(engine::LogLevel::Error, "saves: could not write ", name);
        }
    };
    // A file counts only when it reads back whole and in its own shape.
    auto readInto = [&](const char* name, bool (*valid)(const Json&), Json& image) {
        return readSaveFile(storage, name, valid, image);
    };
    // A slot file counts when it reads back as its list of slots; each slot (team list) that
    // fails its check is an empty one in the image, and the file changes at the next save only.
    auto readSlots = [&](const char* name, EventKind kind, Json& image) {
        Json file;
        const SaveRead read = readSaveFile(
            storage, name,
            [](const Json& v) { return v.is_array() && v.size() == static_cast<std::size_t>(kSlotsPerKind); },
            file);
        if (read == SaveRead::Whole) image = repairedSlotImage(file, kind);
        return read;
    };
    auto readTeamLists = [&] {
        Json file;
        std::optional<Json> lists;  // the check's own reading, kept
        const SaveRead read = readSaveFile(
            storage, kTeamListsFile,
            [&](const Json& v) { return (lists = repairedTeamLists(v)).has_value(); }, file);
        if (read == SaveRead::Whole) g.global_SavedDataTeamsArray = std::move(*lists);
        return read;
    };
    auto takeGuestState = [&] {
        // Both were checked whole and in range when the file was read.
        const Json& base = g.global_SavedDataBaseArray;
        g.global_numberOfGuestTeamsUnlocked = engine::intField(base, "GNOGTU").value_or(0);
        g.global_guestTeamsArray.clear();
        for (const Json& state : base["GGTU"])
            g.global_guestTeamsArray.push_back(engine::intNumber(state).value_or(0));
    };

    SaveRead base = SaveRead::Absent;
    if (storage.read(kFirstRunMarkerFile).state == engine::FileState::Absent) {
        // Written whether or not the files are there; a damaged one is still kept aside first.
        Json unused;
        base = readInto(kBaseFile, isBaseData, unused);
        writeDefault(kBaseFile, defaultBaseData(), g.global_SavedDataBaseArray, base);
        const SaveRead teams = readTeamLists();
        writeDefault(kTeamListsFile, defaultTeamLists(), g.global_SavedDataTeamsArray, teams);
        Json marker = Json::array();
        if (storage.save(kFirstRunMarkerFile, marker)) result.written.emplace_back(kFirstRunMarkerFile);
    } else {
        const SaveRead teams = readTeamLists();
        base = readInto(kBaseFile, isBaseData, g.global_SavedDataBaseArray);
        // The pair is written together only when one of them is missing; a damaged or unreadable
        // one is replaced (or held) on its own, and a sound partner keeps what it holds.
        const bool missing = teams == SaveRead::Absent || base == SaveRead::Absent;
        if (missing || base != SaveRead::Whole)
            writeDefault(kBaseFile, defaultBaseData(), g.global_SavedDataBaseArray, base);
        if (missing || teams != SaveRead::Whole)
            writeDefault(kTeamListsFile, defaultTeamLists(), g.global_SavedDataTeamsArray, teams);
    }
    takeGuestState();

    if (const SaveRead r = readSlots(kCupsFile, EventKind::cup, g.global_SavedDataCupsArray);
        r != SaveRead::Whole)
        writeDefault(kCupsFile, defaultCupSlots(), g.global_SavedDataCupsArray, r);
    if (const SaveRead r = readSlots(kWorldCupsFile, EventKind::worldCup, g.global_SavedDataWorldCupsArray);
        r != SaveRead::Whole)
        writeDefault(kWorldCupsFile, defaultCupSlots(), g.global_SavedDataWorldCupsArray, r);
    if (const SaveRead r = readSlots(kLeaguesFile, EventKind::league, g.global_SavedDataLeaguesArray);
        r != SaveRead::Whole)
        writeDefault(kLeaguesFile, defaultLeagueSlots(), g.global_SavedDataLeaguesArray, r);
    // Sorted in the image only: the file changes at the next high score.
    if (const SaveRead r = readInto(kImproveSkillsFile, isImproveSkills, g.global_SavedDataImproveSkills);
        r != SaveRead::Whole)
        writeDefault(kImproveSkillsFile, defaultImproveSkills(), g.global_SavedDataImproveSkills, r);
    else
        sortHighScores(g.global_SavedDataImproveSkills);

    Json terms;
    result.termsAccepted = readInto(kTermsFile, isTermsRecord, terms) == SaveRead::Whole;
    if (!result.termsAccepted) {
        // Until the terms are accepted every start brings the guest teams back to their defaults.
        writeDefault(kBaseFile, defaultBaseData(), g.global_SavedDataBaseArray,
                     base == SaveRead::Unreadable ? SaveRead::Unreadable : SaveRead::Absent);
        takeGuestState();
    }

    Json prefs;
    std::optional<GpgsData> parsed;
    const SaveRead gpgs = readSaveFile(
        storage, kGpgsFile, [&](const Json& v) { return (parsed = gpgsDataFromJson(v)).has_value(); }, prefs);
    if (gpgs == SaveRead::Whole) {
        g.gpgsData = *parsed;
    } else {
        g.gpgsData = GpgsData{};
        if (!mayWriteDefault(gpgs)) {
            engine::log(engine::LogLevel::Warning, "saves: ", kGpgsFile,
                        " cannot be read; this run uses its default and keeps the file");
        } else if (saveGpgsData(g.gpgsData, storage)) {
            result.written.emplace_back(kGpgsFile);
        } else {
            engine::log(engine::LogLevel::Error, "saves: could not write ", kGpgsFile);
        }
    }
    return result;
}

}  // namespace velmora
