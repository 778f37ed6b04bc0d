/*
 * Parses a text into a tree of directories and lines, and looks entries up by path. ParseDir and
 * ParseEntry call each other for nested directories and share one view of the text, from which
 * each step removes what it has read. A load clears the old tree first, so pointers into it do not
 * outlive the next load.
 */
#include "framework/tags/tag_file.h"

#include "framework/tags/tag_syntax.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace vidovaro {
namespace {

/// The next line that holds anything; empty at the end of the text.
std::string_view TakeFilledLine(std::string_view& text) {
    std::string_view line;
    while (line.empty() && !text.empty()) line = TagSyntax::TakeLine(text);
    return line;
}

// The view is a copy, so this only looks ahead and the caller's text stays where it was.
bool BraceFollows(std::string_view text) {
    TagSyntax::TakeWhile(text, TagNode::IsWhiteSpace);
    return text.starts_with('{');
}

bool ParseDir(TagDir& dir, const TagLine& header, std::string_view& text, int depth);

bool ParseEntry(TagDir& parent, std::string_view line, std::string_view& text, int depth) {
    TagLine entry;
    entry.ParseFromLine(line);
    if (TagSyntax::IsValidName(entry.m_name) && BraceFollows(text)) {
        // The directory joins the tree before it is parsed, so its partial content is kept on
        // failure. ParseDir fills in the name.
        TagDir& dir = parent.AddDir({});
        dir.m_parent = &parent;
        return ParseDir(dir, entry, text, depth + 1);
    }
    TagLine& added = parent.AddLine(std::move(entry.m_name));
    added.m_tags = std::move(entry.m_tags);
    added.m_parent = &parent;
    return true;
}

bool ParseDir(TagDir& dir, const TagLine& header, std::string_view& text, int depth) {
    // The root has depth 1, so depth 256 still passes and 257 fails, which bounds the recursion. A
    // header may carry one argument at most, the attribute.
    if (depth > TagFile::kMaxDepth || header.m_tags.size() > 1) return false;
    if (!TagSyntax::IsValidName(header.m_name)) return false;
    dir.m_name = header.m_name;
    dir.m_attribute = header.GetArgString(0);
    if (!TakeFilledLine(text).starts_with('{')) return false;

    // An empty line here means the end of the text, which closes the directory just as a brace
    // does.
    for (auto line = TakeFilledLine(text); !line.empty() && line[0] != '}'; line = TakeFilledLine(text)) {
        if (!ParseEntry(dir, line, text, depth)) return false;
    }
    return true;
}

}  // namespace

TagFile::Result TagFile::Load(const std::string& fileName) {
    // A file without content to read counts as an empty text, which fails on its empty root name.
    return LoadFromData(platform::ReadFile(fileName).value_or(""));
}

TagFile::Result TagFile::LoadResource(std::string_view path) {
    return LoadFromData(platform::ReadAsset("texts/" + std::string(path) + ".txt").value_or(""));
}

TagFile::Result TagFile::LoadFromData(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the root name and make it invalid.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    m_root.Clear();
    TagLine header;
    // The root name must stand on the very first line, as blank lines are not skipped here.
    header.ParseFromLine(TagSyntax::TakeLine(text));
    return ParseDir(m_root, header, text, 1) ? Result::Parsed : Result::Failed;
}

const TagDir* TagFile::GetDir(std::string_view path, TagDir::Attribute attribute) const {
    return m_root.GetDir(path, attribute);
}

const TagLine* TagFile::GetTag(std::string_view path) const {
    // "A/B/KEY" splits into "A/B" and "KEY". For "/KEY" the directory part is empty, which means
    // the root, and a path that ends in a separator gives null.
    const size_t separator = path.find_last_of("/\\");
    const bool inRoot = separator == std::string_view::npos;
    const std::string_view name = inRoot ? path : path.substr(separator + 1);
    const TagDir* dir = inRoot ? &m_root : GetDir(path.substr(0, separator));
    return dir && !name.empty() ? dir->GetTag(name) : nullptr;
}

const TagLine* TagFile::GetNextTag(const TagLine* last) {
    return last && last->m_parent ? last->m_parent->GetNextTag(last) : nullptr;
}

const TagDir* TagFile::GetNextDir(const TagDir* last, TagDir::Attribute attribute) {
    return last && last->m_parent ? last->m_parent->GetNextDir(last, attribute) : nullptr;
}

}  // namespace vidovaro
