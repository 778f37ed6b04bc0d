#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vidovaro {

/// The members of assets/settings.json, or of what replaces them. Current: `Engine::Current().GetSettings()`.
class Settings {
public:
    /// No members.
    Settings();
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    ~Settings();

    static constexpr const char* kBundledAsset = "settings.json";
    static Settings Bundled();

    /// Replaces members with those of a JSON object. Throws std::runtime_error, naming `source`, for any
    /// other text.
    void Merge(std::string_view json, std::string_view source);
    void SetText(const std::string& name, const std::string& value);

    /// Empty when the member is missing or not a text.
    std::string Text(const std::string& name) const;
    /// JSON null when the member is missing.
    const nlohmann::ordered_json& Member(const std::string& name) const;
    /// Every member, as a JSON object.
    const nlohmann::ordered_json& Members() const { return *m_members; }

private:
    std::unique_ptr<nlohmann::ordered_json> m_members;
};

/// A text member of the running engine's settings.
std::string Setting(const std::string& name);

/// The table assets/tuning/<name>.json, read once. A missing or malformed one throws, naming the file.
const nlohmann::ordered_json& Tuning(const std::string& name);

}  // namespace vidovaro
