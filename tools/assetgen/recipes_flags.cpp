// National flags drawn from each team's "flagRecipe" in data/teams.json: 60 by 40 units
// (square ones 40 by 40), layer by layer, with a light cloth sheen and a thin edge.
#include <cstdio>
#include <string>

#include "core/flag_recipe.h"
#include "flag_paint.h"
#include "recipe.h"

namespace assetgen {

void addFlagRecipes(RecipeBook& book, const SourceData& data) {
    if (!data.teams.is_array()) return;
    for (const auto& team : data.teams) {
        if (!team.is_object() || !team.contains("flag") || !team["flag"].is_string()) continue;
        const std::string file = team["flag"].get<std::string>();
        const auto found = team.find("flagRecipe");
        if (found == team.end()) {
            std::fprintf(stderr, "assetgen: %s has no flagRecipe\n", file.c_str());
            continue;
        }
        std::string why;
        std::optional<velmora::FlagRecipe> recipe = velmora::parseFlagRecipe(*found, &why);
        if (!recipe) {
            std::fprintf(stderr, "assetgen: %s: %s\n", file.c_str(), why.c_str());
            continue;
        }
        const float width = recipe->square ? velmora::kFlagHeight : velmora::kFlagWidth;
        book.image(file, width, velmora::kFlagHeight,
                   [r = std::move(*recipe)](Canvas& c) { paintFlag(c, r); });
        book.images.back().label = team.value("name", file);
    }
}

}  // namespace assetgen
