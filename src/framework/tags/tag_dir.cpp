/*
 * Holds the children of a directory and searches them in the order they were added. Two typed
 * lists own the children, while a third holds plain pointers to both kinds in their common order,
 * so an add or a removal must change both sides. Each child has its own allocation, so pointers to
 * it survive the growth of the lists.
 */
#include "framework/tags/tag_dir.h"

#include <algorithm>

#include "engine/core/format.h"

namespace vidovaro {
namespace {

template <class Iterator, class Predicate>
auto FirstWhere(Iterator first, Iterator last, Predicate matches) {
    const auto found = std::find_if(first, last, [&](const auto& child) { return matches(*child); });
    return found == last ? nullptr : found->get();
}

template <class T, class Predicate>
const T* NextOfSameName(const std::vector<std::unique_ptr<T>>& children, const T* last, Predicate matches) {
    // The search is by address, so it moves on correctly among children of equal name. A null
    // `last`, or one from another directory, is not found and gives null.
    const auto position = std::ranges::find(children, last, &std::unique_ptr<T>::get);
    if (position == children.end()) return nullptr;
    return FirstWhere(position + 1, children.end(), [&](const T& child) {
        return EqualsIgnoreCase(child.m_name, last->m_name) && matches(child);
    });
}

}  // namespace

const TagLine* TagDir::GetTag(std::string_view name) const {
    return FirstWhere(m_lines.begin(), m_lines.end(),
                      [&](const TagLine& line) { return line.m_name == name; });
}

const TagDir* TagDir::GetDir(std::string_view path, Attribute attribute) const {
    // The path ends at its first null character, if it has one.
    path = path.substr(0, path.find('\0'));
    if (path.empty()) return HasAttribute(attribute) ? this : nullptr;

    const size_t separator = path.find_first_of("/\\");
    const bool isLast = separator == std::string_view::npos;
    // The attribute is tested on the last name only. The first match is followed at each level,
    // without a return to a later directory of the same name. For "A/" the rest is empty, so the
    // call on A tests the attribute there.
    const TagDir* child = FirstWhere(m_dirs.begin(), m_dirs.end(), [&](const TagDir& dir) {
        return EqualsIgnoreCase(dir.m_name, path.substr(0, separator)) &&
               (!isLast || dir.HasAttribute(attribute));
    });
    return child && !isLast ? child->GetDir(path.substr(separator + 1), attribute) : child;
}

const TagLine* TagDir::GetNextTag(const TagLine* last) const {
    return NextOfSameName(m_lines, last, [](const TagLine&) { return true; });
}

const TagDir* TagDir::GetNextDir(const TagDir* last, Attribute attribute) const {
    return NextOfSameName(m_dirs, last, [&](const TagDir& dir) { return dir.HasAttribute(attribute); });
}

TagLine& TagDir::AddLine(std::string name) {
    TagLine& line = *m_lines.emplace_back(std::make_unique<TagLine>(std::move(name)));
    m_nodes.push_back(&line);
    return line;
}

TagDir& TagDir::AddDir(std::string name, std::optional<std::string> attribute) {
    TagDir& dir = *m_dirs.emplace_back(std::make_unique<TagDir>(std::move(name)));
    dir.m_attribute = std::move(attribute);
    m_nodes.push_back(&dir);
    return dir;
}

void TagDir::RemoveLine(const TagLine& line) {
    // The plain pointer goes first, while the child still exists; the next step destroys it and
    // leaves `line` dangling.
    std::erase(m_nodes, &line);
    std::erase_if(m_lines, [gone = &line](const auto& child) { return child.get() == gone; });
}

void TagDir::RemoveDir(const TagDir& dir) {
    std::erase(m_nodes, &dir);
    std::erase_if(m_dirs, [gone = &dir](const auto& child) { return child.get() == gone; });
}

// The name and attribute of this directory stay.
void TagDir::Clear() {
    m_nodes.clear();
    m_lines.clear();
    m_dirs.clear();
}

bool TagDir::HasAttribute(Attribute attribute) const {
    return !attribute || (m_attribute && EqualsIgnoreCase(*m_attribute, *attribute));
}

}  // namespace vidovaro
