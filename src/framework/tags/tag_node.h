#pragma once

#include <string>
#include <string_view>

namespace vidovaro {

class TagDir;

enum class TagNodeType { TYPE_TAGLINE, TYPE_TAGDIR };

/// What the lines and the directories of a tag file have in common.
class TagNode {
public:
    const TagNodeType m_type;
    std::string m_name;
    /// Set by the parser only; nodes added by hand have none.
    TagDir* m_parent = nullptr;

    static constexpr bool IsWhiteSpace(char c) { return static_cast<unsigned char>(c) <= 30 || c == ' '; }
    static constexpr bool IsFloatChar(char c) {
        return std::string_view("0123456789-.Eef").find(c) != std::string_view::npos;
    }
    static constexpr bool IsIntChar(char) { return true; }

protected:
    TagNode(TagNodeType type, std::string name) : m_type(type), m_name(std::move(name)) {}
    ~TagNode() = default;
};

}  // namespace vidovaro
