/*
 * Parses texts of nested named directories and tag lines, then looks entries up by path and reads
 * their arguments as typed values. Lookups follow a load that returned Parsed, while the argument
 * readers are tested on single lines through TagLine alone. A typed getter gives an empty result
 * where the argument does not fit.
 */
#include "framework/tags/tag_file.h"

#include <gmock/gmock.h>

namespace vidovaro {
namespace {

using enum TagFile::Result;

TagLine LineOf(std::string_view text) {
    TagLine line;
    line.ParseFromLine(text);
    return line;
}

TEST(TagFile, SplitsLinesIntoTokensAndCutsComments) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("two words" // note)", {"two words"}},
        {R"("a#b" "https://x" https://x)", {"a#b", "https://x", "https:"}},
        {"'a#b'", {"a"}},
        {"a\tb\x01/ \"\"", {"a", "b", "/", ""}},
        {"[1 2](3, 4)\"x\"'y'z", {"[1 2]", "(3, 4)", "x", "y", "z"}},
        {"\"never closed", {"never closed"}},
        {"é {", {"é", "{"}},
    };
    for (const auto& [arguments, tokens] : cases) {
        TagFile file;
        ASSERT_EQ(file.LoadFromData("Root\r\n{\r\n  KEY " + arguments + "\r\n}"), Parsed) << arguments;
        EXPECT_EQ(file.GetTag("KEY")->m_tags, tokens) << arguments;
    }
}

TEST(TagFile, FindsDirectoriesInAnyCaseAndLinesInTheirOwn) {
    TagFile file;
    // A comment may stand between Root and its brace, but the one after NotADirectory leaves that
    // line a plain tag. The brace below it opens nothing, so the next closing brace ends Root and
    // the last line falls outside.
    ASSERT_EQ(file.LoadFromData(R"(Root
        # before the brace
        {
            Pack one

            { ignored
                Inner
                {
                    Key 1
                    KEY 2
                }
            }
            pack Two
            {
            }
            NotADirectory
            // because of this line
            {
        }
        Ignored 1)"),
              Parsed);

    // Directories match in any case and with either slash, but the last part names a line and must
    // match exactly.
    const TagLine* key = file.GetTag("PACK\\inner/Key");
    ASSERT_TRUE(key);
    EXPECT_EQ(file.GetNextTag(key)->GetArgInt(0), 2);
    EXPECT_FALSE(file.GetTag("Pack/Inner/key"));
    EXPECT_FALSE(file.GetTag("Pack/"));
    EXPECT_FALSE(file.GetDir("Pack", "three"));
    ASSERT_TRUE(file.GetDir("Pack", "TWO"));
    EXPECT_EQ(file.GetNextDir(file.GetDir("Pack")), file.GetDir("Pack", "TWO"));
    EXPECT_TRUE(file.GetTag("NotADirectory"));
    EXPECT_FALSE(file.GetTag("Ignored"));

    file.m_root.RemoveDir(*file.GetDir("Pack"));
    EXPECT_EQ(file.m_root.Nodes().front()->m_name, "pack");
}

TEST(TagFile, RefusesMalformedAndBottomlessTexts) {
    std::string bottomless;
    // Descending one call per level through 200,000 directories could exhaust the stack, so such
    // depth has to be refused.
    for (int i = 0; i < 200'000; ++i) bottomless += "a\n{\n";
    const std::string cases[] = {"",
                                 "\nRoot\n{\n}",
                                 "// note\nRoot\n{\n}",
                                 "Root",
                                 "Root\nKEY 1",
                                 "Root a b\n{\n}",
                                 "Ro.ot\n{\n}",
                                 "Root\n{\nDir a b\n{\n}\n}",
                                 bottomless};
    for (const std::string& text : cases)
        EXPECT_EQ(TagFile().LoadFromData(text), Failed) << text.substr(0, 30);
    EXPECT_EQ(TagFile().Load("no such file"), Failed);
    // Closing braces missing at the end of the text are tolerated, unlike a missing opening one.
    EXPECT_EQ(TagFile().LoadFromData("Root\n{\nDir\n{"), Parsed);
}

TEST(TagLine, ReadsTypedArgumentsOrNothing) {
    const TagLine numbers = LineOf("n -7 4294967295 1.5 12x '' inf");
    EXPECT_EQ(numbers.GetArgInt(0), -7);
    EXPECT_EQ(numbers.GetArgDword(1), 4294967295u);
    EXPECT_EQ(numbers.GetArgFloat(2), 1.5f);
    EXPECT_FALSE(numbers.GetArgFloat(5));
    EXPECT_FALSE(numbers.GetArgDword(0));
    // 4294967295 does not fit an int, and index 6 lies one past the last argument.
    for (size_t index = 1; index <= 6; ++index) EXPECT_FALSE(numbers.GetArgInt(index)) << index;
    EXPECT_EQ(numbers.GetArgString(4), "");

    const TagLine flags = LineOf("f yes No y");
    EXPECT_EQ(flags.GetArgBool(0), true);
    EXPECT_EQ(flags.GetArgBool(1), false);
    EXPECT_EQ(flags.GetArgBool(2), std::nullopt);

    const TagLine lists = LineOf("l [255 51 0 255] (0 0 3,4) [+1 2] (1, -2]");
    // Colour parts are divided by 255, so 51 becomes 0.2; the flag keeps them as written.
    EXPECT_EQ(lists.GetArgColor(0), (Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(lists.GetArgColor(0, true), (Color{255, 51, 0, 255}));
    // The parts are divided by the length 5, the root of 9 + 16. In the next case 1e38 squared
    // overflows a float, yet a unit quaternion must still come out.
    EXPECT_EQ(lists.GetArgQuaternion(1, true), Vec4(0, 0, 0.6f, 0.8f));
    EXPECT_EQ(LineOf("huge [0 0 0 1e38]").GetArgQuaternion(0, true), Vec4(0, 0, 0, 1));
    EXPECT_FALSE(lists.GetArgVector3(0));
    // A leading plus sign spoils the number, whereas the mismatched brackets of the next list are
    // accepted.
    EXPECT_FALSE(lists.GetArgVector2(2));
    EXPECT_EQ(lists.GetArgVector2(3), Vec2(1, -2));
}

TEST(TagLine, WritesWhatItReads) {
    TagLine line("name");
    line.AddTag("two words", true);
    line.AddTagFloat(0.00001f);
    line.AddTagVector3({1, -2.5f, 3});
    EXPECT_EQ(line.ToString(), R"(name "two words" 0.00001 [1 -2.5 3])");
    EXPECT_EQ(line.GetArgString(0), "two words");
}

}  // namespace
}  // namespace vidovaro
