#include "recipe.h"

#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {

// A data file that is missing or not valid JSON counts as absent: its recipes are skipped.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        std::fprintf(stderr, "assetgen: %s is not valid JSON, skipped\n", path.c_str());
        return nullptr;
    }
    return j;
}

}  // namespace

SourceData loadSourceData(const std::string& dir) {
    return {readJson(dir + "/data/teams.json"), readJson(dir + "/data/text_pages.json")};
}

RecipeBook allRecipes(const SourceData& data) {
    RecipeBook book;
    addLedRecipes(book);
    addAppRecipes(book);
    addMenuRecipes(book);
    addIconRecipes(book);
    addMatchRecipes(book);
    addGatesRecipes(book, data);
    addFlagRecipes(book, data);
    addSoundRecipes(book);
    addEventRecipes(book);
    addExtrasRecipes(book);
    addTrainingRecipes(book);
    addTournamentRecipes(book);
    return book;
}

}  // namespace assetgen
