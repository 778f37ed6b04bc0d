/*
 * Loads JSON assets and serves them as the engine's settings and as tuning tables. Text passes
 * through Parse, which turns the library's exceptions into runtime errors that name the source.
 * Settings are merged member by member into one object, while tuning tables are parsed on first
 * use and kept.
 */
#include "engine/core/settings.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/engine.h"
#include "platform/resources.h"

namespace vidovaro {
namespace {

using Json = nlohmann::ordered_json;

/// The parser's own message, with the line and column at which it stopped, but without the text that it last
/// read, which may hold a key: "parse error at line 1, column 2: syntax error while parsing object key -
/// invalid literal; expected string literal".
std::string ParseFault(const Json::parse_error& error) {
    // What may follow the text that it read: the token that it expected, by one of these names.
    static constexpr std::array kExpected{
        "end of input", "string literal", "'[', '{', or a literal", "':'", "']'", "'}'"};
    // The library's messages open with a bracketed exception name and id, which is cut off here.
    std::string_view message = error.what();
    if (const std::size_t name = message.find("] "); message.starts_with('[') && name != message.npos)
        message.remove_prefix(name + 2);
    const std::size_t lastRead = message.find("; last read: ");
    if (lastRead == message.npos) return std::string(message);
    std::string fault(message.substr(0, lastRead));
    for (const std::string_view token : kExpected) {
        // The expected token follows the quoted text, so it was cut off with it. It is put back
        // from the fixed list and never copied from the message, so an unknown ending is left out.
        if (const std::string expected = fmt::format("; expected {}", token); message.ends_with(expected))
            return fault + expected;
    }
    return fault;
}

Json Parse(std::string_view text, std::string_view source) {
    if (text.empty()) throw std::runtime_error(std::string(source) + " is not valid JSON: the file is empty");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // parse_error derives from Json::exception, so it must be caught first. The general
        // handler reports just the id, not the library's message.
        throw std::runtime_error(std::string(source) + " is not valid JSON: " + ParseFault(error));
    } catch (const Json::exception& error) {
        throw std::runtime_error(std::string(source) + " is not valid JSON (error " +
                                 std::to_string(error.id) + ")");
    }
}

std::string RequireAsset(const std::string& path) {
    auto text = platform::ReadAsset(path);
    if (!text) throw std::runtime_error("The game cannot run without the asset " + path);
    return std::move(*text);
}

}  // namespace

// The header has only a forward declaration of the JSON type, so the members that create or
// destroy it are defined here. A moved-from object holds a null pointer and may only be assigned
// to or destroyed.
Settings::Settings() : m_members(std::make_unique<Json>(Json::object())) {}
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

Settings Settings::Bundled() {
    Settings settings;
    settings.Merge(RequireAsset(kBundledAsset), kBundledAsset);
    return settings;
}

void Settings::Merge(std::string_view json, std::string_view source) {
    // Parsing and the type check come before the update, so text that is rejected leaves the
    // members as they were.
    const Json members = Parse(json, source);
    if (!members.is_object()) throw std::runtime_error(std::string(source) + " is not a JSON object");
    // The update is shallow: merging {"a":{"y":2}} into {"a":{"x":1}} leaves {"a":{"y":2}},
    // without x.
    m_members->update(members);
}

void Settings::SetText(const std::string& name, const std::string& value) {
    (*m_members)[name] = value;
}

std::string Settings::Text(const std::string& name) const {
    const Json& member = Member(name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

const Json& Settings::Member(const std::string& name) const {
    // Static, so that the reference returned for a missing name stays valid. A reference to a
    // found member should not be kept across Merge or SetText, which can move the members.
    static const Json kMissing;
    const auto found = m_members->find(name);
    return found == m_members->end() ? kMissing : *found;
}

std::string Setting(const std::string& name) {
    return Engine::Current().GetSettings().Text(name);
}

const Json& Tuning(const std::string& name) {
    static std::map<std::string, Json> tables;
    auto found = tables.find(name);
    if (found == tables.end()) {
        const std::string path = "tuning/" + name + ".json";
        // The entry is added after loading and parsing succeed, so a call that throws leaves
        // nothing behind and the next one tries again. Map nodes do not move, so references
        // returned earlier survive new tables.
        found = tables.emplace(name, Parse(RequireAsset(path), path)).first;
    }
    return found->second;
}

}  // namespace vidovaro
