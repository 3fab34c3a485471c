/*
 * Converts the games-service preferences between the in-memory record and its JSON form, and
 * passes that form to and from the storage. Reading is all or nothing: one absent or mistyped
 * field rejects the whole record, so a caller never gets a half-filled one and must be ready to go
 * on with its own default.
 */
#include "core/gpgs_prefs.h"

namespace velmora {

namespace {

std::optional<bool> boolField(const engine::Json& v, const char* key) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

}  // namespace

engine::Json gpgsDataToJson(const GpgsData& d) {
    return engine::Json{{"userPref", d.userPref},
                        {"firstTime", d.firstTime},
                        {"firstCheck", d.firstCheck},
                        {"consent", d.consent}};
}

std::optional<GpgsData> gpgsDataFromJson(const engine::Json& v) {
    if (!v.is_object()) return std::nullopt;
    auto userPref = v.find("userPref");
    auto firstTime = boolField(v, "firstTime");
    auto firstCheck = boolField(v, "firstCheck");
    auto consent = boolField(v, "consent");
    // The flags are tested as optionals here, not by value, so a stored false is accepted.
    if (userPref == v.end() || !userPref->is_string() || !firstTime || !firstCheck || !consent) {
        return std::nullopt;
    }
    return GpgsData{userPref->get<std::string>(), *firstTime, *firstCheck, *consent};
}

std::optional<GpgsData> readGpgsData(const engine::Storage& storage) {
    auto file = storage.load(kGpgsFile);
    return file ? gpgsDataFromJson(*file) : std::nullopt;
}

bool saveGpgsData(const GpgsData& data, const engine::Storage& storage) {
    return storage.save(kGpgsFile, gpgsDataToJson(data));
}

}  // namespace velmora
