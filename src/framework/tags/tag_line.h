#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/tags/tag_node.h"

namespace vidovaro {

/// A line of a tag file: a name and its arguments. A reader gives nothing for an argument that is
/// missing or malformed; index 0 is the first argument after the name.
class TagLine : public TagNode {
public:
    /// The arguments: quoted ones without their quotes, bracketed ones with their brackets.
    std::vector<std::string> m_tags;

    explicit TagLine(std::string name = {}) : TagNode(TagNodeType::TYPE_TAGLINE, std::move(name)) {}

    /// Replaces name and arguments with the tokens of `text`; false when it holds none.
    bool ParseFromLine(std::string_view text);
    std::string ToString() const;
    void Clear() { m_tags.clear(); }

    /// The token as it is held; empty when there is none.
    std::string_view GetOrgArg(size_t index) const;
    std::optional<std::string> GetArgString(size_t index) const;
    std::optional<int> GetArgInt(size_t index) const;
    std::optional<uint32_t> GetArgDword(size_t index) const;
    std::optional<int64_t> GetArgInt64(size_t index) const;
    std::optional<float> GetArgFloat(size_t index) const;
    std::optional<bool> GetArgBool(size_t index) const;
    std::optional<Vec2> GetArgVector2(size_t index) const;
    std::optional<Vec3> GetArgVector3(size_t index) const;
    /// Unless `forceFloat`, a colour with a component above 1 is taken to be in steps of 255.
    std::optional<Color> GetArgColor(size_t index, bool forceFloat = false) const;
    std::optional<Color> GetArgRawFloatColor(size_t index) const { return GetArgColor(index); }
    /// The rotation as x, y, z, w.
    std::optional<Vec4> GetArgQuaternion(size_t index, bool normalized = false) const;
    /// The format defines no reading of these two kinds.
    std::optional<std::array<int, 2>> GetArgInt2(size_t) const { return std::nullopt; }
    std::optional<uint16_t> GetArgWord(size_t) const { return std::nullopt; }

    void AddTag(std::string_view text, bool addQuotes = false);
    void AddTagInt(int value);
    void AddTagDword(uint32_t value);
    void AddTagFloat(float value);
    void AddTagBool(bool value);
    void AddTagVector2(Vec2 value);
    void AddTagVector3(Vec3 value);
    void AddTagInt2(std::span<const int, 2> values);
    void AddTagInt3(std::span<const int, 3> values);
    void AddTagColor(Color value);
    void AddTagQuaternion(Vec4 value);
};

}  // namespace vidovaro
