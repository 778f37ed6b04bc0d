#pragma once

#include <string>
#include <string_view>

#include "framework/tags/tag_dir.h"

namespace vidovaro {

/// A text in the line-oriented format of the game's tables:
///
///     Root                          // a name and an optional attribute
///     {
///         KEY "some text" [1 2]     # a line: its name, then its arguments
///         Directory attribute
///         {
///         }
///     }
class TagFile {
public:
    enum class Result { Parsed, Failed };

    /// A text that nests directories deeper than this fails to parse.
    static constexpr int kMaxDepth = 256;

    /// After a failed parse it holds what was read up to the fault.
    TagDir m_root{"TagFile"};

    Result Load(const std::string& fileName);
    /// Loads a text resource of the game, such as "PPText/US/Menu".
    Result LoadResource(std::string_view path);
    Result LoadFromData(std::string_view text);

    const TagDir* GetDir(std::string_view path, TagDir::Attribute attribute = {}) const;
    /// The line at a path such as "Directory/KEY", or null.
    const TagLine* GetTag(std::string_view path) const;
    static const TagLine* GetNextTag(const TagLine* last);
    static const TagDir* GetNextDir(const TagDir* last, TagDir::Attribute attribute = {});
};

}  // namespace vidovaro
