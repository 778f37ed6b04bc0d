#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tags/tag_line.h"

namespace vidovaro {

/// A directory of a tag file. Directory names and attributes match in any case.
class TagDir : public TagNode {
public:
    /// An attribute that a directory must carry; any directory will do without one.
    using Attribute = std::optional<std::string_view>;

    std::optional<std::string> m_attribute;

    explicit TagDir(std::string name = {}) : TagNode(TagNodeType::TYPE_TAGDIR, std::move(name)) {}
    TagDir(const TagDir&) = delete;

    const std::vector<std::unique_ptr<TagLine>>& Lines() const { return m_lines; }
    const std::vector<std::unique_ptr<TagDir>>& Dirs() const { return m_dirs; }
    /// Lines and directories together, in the order of the text.
    const std::vector<const TagNode*>& Nodes() const { return m_nodes; }

    /// The first line of exactly that name, or null.
    const TagLine* GetTag(std::string_view name) const;
    /// The directory at a path of names joined by slashes or backslashes; the empty path is this one.
    const TagDir* GetDir(std::string_view path, Attribute attribute = {}) const;
    /// The next line after `last` that has its name, in any case.
    const TagLine* GetNextTag(const TagLine* last) const;
    const TagDir* GetNextDir(const TagDir* last, Attribute attribute = {}) const;

    TagLine& AddLine(std::string name);
    TagDir& AddDir(std::string name, std::optional<std::string> attribute = {});
    /// Destroys the child.
    void RemoveLine(const TagLine& line);
    void RemoveDir(const TagDir& dir);
    void Clear();

private:
    bool HasAttribute(Attribute attribute) const;

    std::vector<std::unique_ptr<TagLine>> m_lines;
    std::vector<std::unique_ptr<TagDir>> m_dirs;
    std::vector<const TagNode*> m_nodes;
};

}  // namespace vidovaro
