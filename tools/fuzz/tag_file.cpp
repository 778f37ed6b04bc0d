/*
 * Loads a tag file from arbitrary bytes and walks the whole tree, reading each argument as every
 * type the getters offer. Lookups by path follow, with a path from the same input.
 */
#include "framework/tags/tag_file.h"

#include <cmath>

#include "fuzz/fuzzer.h"

namespace vidovaro::fuzz {
namespace {

void ReadInEveryWay(const TagLine& line, std::size_t index) {
    line.GetArgString(index);
    line.GetArgInt(index);
    line.GetArgDword(index);
    line.GetArgInt64(index);
    line.GetArgBool(index);
    line.GetArgVector2(index);
    line.GetArgVector3(index);
    line.GetArgColor(index);
    // A missing or unreadable number counts as 0 here; only one that was read can fail.
    Require(std::isfinite(line.GetArgFloat(index).value_or(0)), "a number is finite");
    if (const auto rotation = line.GetArgQuaternion(index, /*normalized=*/true)) {
        Require(std::abs(glm::length(*rotation) - 1) < 0.01f, "a normalised rotation has length 1");
    }
}

void Walk(const TagDir& dir, int depth) {
    // Tested before going deeper, so the limit of the loader also bounds this recursion. The root
    // has depth 0.
    Require(depth <= TagFile::kMaxDepth, "nesting is limited");
    for (const auto& line : dir.Lines()) {
        // Goes one past the last tag on purpose: a line with two tags is read at 0, 1 and 2, and
        // the getters have to cope with the 2.
        for (std::size_t index = 0; index <= line->m_tags.size(); ++index) ReadInEveryWay(*line, index);
        TagLine().ParseFromLine(line->ToString());
        TagFile::GetNextTag(line.get());
    }
    for (const auto& child : dir.Dirs()) {
        TagFile::GetNextDir(child.get(), child->m_attribute);
        Walk(*child, depth + 1);
    }
}

}  // namespace

/// The input is a tag file, and its first line also a path to look up.
void Fuzz(std::string_view input) {
    TagFile file;
    file.LoadFromData(input);
    Walk(file.m_root, 0);
    // Without a line break `find` gives npos, and the whole input is the path.
    const std::string_view path = input.substr(0, input.find('\n'));
    file.GetDir(path);
    file.GetTag(path);
}

}  // namespace vidovaro::fuzz
