// The recipe table: every asset the game loads, under its exact file name, with its size in
// content units and how to draw or synthesise it. Each subsystem's recipes live in their own
// file and are gathered by allRecipes().
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "synth.h"

namespace assetgen {

// Images are drawn at 3 pixels per content unit: a 200x40 button is 600x120 pixels.
constexpr float kPixelsPerUnit = 3.0f;

struct ImageRecipe {
    std::string file;
    float width, height;  // content units
    std::function<void(Canvas&)> draw;
    std::string label;  // a team's name on a flag, shown on the flag sheet; empty for other images
};

struct SoundRecipe {
    std::string file;
    std::function<Pcm()> make;
};

// A JSON file the game reads as an asset (particle definitions), written as it stands.
struct JsonRecipe {
    std::string file;  // may name a subfolder: "particles/x.json"
    nlohmann::json value;
};

struct RecipeBook {
    std::vector<ImageRecipe> images;
    std::vector<SoundRecipe> sounds;
    std::vector<JsonRecipe> jsons;

    void image(std::string file, float width, float height, std::function<void(Canvas&)> draw) {
        images.push_back({std::move(file), width, height, std::move(draw), {}});
    }
    void sound(std::string file, std::function<Pcm()> make) {
        sounds.push_back({std::move(file), std::move(make)});
    }
    void json(std::string file, nlohmann::json value) {
        jsons.push_back({std::move(file), std::move(value)});
    }
};

// Data files written by other parts of the game that some recipes draw from; null when absent.
struct SourceData {
    nlohmann::json teams;      // data/teams.json: flags
    nlohmann::json textPages;  // data/text_pages.json: page images
};

SourceData loadSourceData(const std::string& sourceAssetsDir);

void addLedRecipes(RecipeBook& book);
void addAppRecipes(RecipeBook& book);
void addMenuRecipes(RecipeBook& book);
void addIconRecipes(RecipeBook& book);
void addMatchRecipes(RecipeBook& book);
void addGatesRecipes(RecipeBook& book, const SourceData& data);
void addFlagRecipes(RecipeBook& book, const SourceData& data);
void addSoundRecipes(RecipeBook& book);
void addEventRecipes(RecipeBook& book);
void addExtrasRecipes(RecipeBook& book);
void addTrainingRecipes(RecipeBook& book);
void addTournamentRecipes(RecipeBook& book);

RecipeBook allRecipes(const SourceData& data);

}  // namespace assetgen
