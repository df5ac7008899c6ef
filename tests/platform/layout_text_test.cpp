/*
 * Checks the layout text format in both directions: ParseLayout turns text into a tree of
 * TLayoutObject, and WriteLayout turns such a tree back into text. A sample layout is read and
 * checked value by value, then written and read again. Trees built by hand pin down the exact text
 * written and the trees the writer turns down. Broken texts go through ExpectLayoutError, which
 * holds the ELayoutError thrown to one exact line and message. The tests share only constant data,
 * so they may run in any order.
 */
#include <rizeriveva/layouts/LayoutText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

using namespace rizeriveva;

using namespace std::string_literals;

// The line break comes first so that the object header starts at the left margin and the
// indentation below it reads true. A tree the writer refuses makes this throw
// std::invalid_argument, as WriteLayout itself does.
void PrintTo(const TLayoutObject& object, std::ostream* out) {
    *out << "\n" << WriteLayout(object);
}

// WriteLayout takes a whole object, so a lone value is shown as the one property of a made-up
// holder. The names must be ones the writer accepts, or printing would throw.
void PrintTo(const TLayoutValue& value, std::ostream* out) {
    TLayoutObject holder{"Holder", "THolder"};
    holder.properties.push_back({"Value", value});
    *out << WriteLayout(holder);
}

namespace {

// Every kind of value, plus the freedoms the reader allows: comments anywhere, blank lines, free
// indentation, '+' at either end of a line break, CRLF line ends.
constexpr const char* kEveryKindOfValue = "// Main form of the demonstration\n"
                                          "object DemoMain: TDemoMain\n"
                                          "  Left = 222\n"
                                          "  Top = -220\n"
                                          "  Tag = -9223372036854775808\n"
                                          "  Caption = 'RIZErivEva ''Demo'''\n"
                                          "\n"
                                          "  Hint = 'Größe ✓'\n"
                                          "  Font.Name = 'MS Sans Serif'\r\n"
                                          "  FormStyle = fsMDIForm\n"
                                          "  BorderIcons = [biSystemMenu, biMinimize,biMaximize]\n"
                                          "  Anchors = []\n"
                                          "  Note = 'first' + #13 + #10 +\n"
                                          "    'second'\n"
                                          "    + '' + #9\n"
                                          "  OnActivate = FormActivate\n"
                                          "  object Memo1: TMemo\n"
                                          "    Lines.Strings = (\n"
                                          "      'This is line one, it''s quoted'\n"
                                          "      ''\n"
                                          "      // comment lines may sit inside a list\n"
                                          "      'two ' +\n"
                                          "      'pieces'\n"
                                          "      'last')\n"
                                          "    Empty.Strings = ()\n"
                                          "  end\n"
                                          "      object HZTaskBar1: RIZErivEva\n"
                                          "Images = RegImageList\n"
                                          "      end\n"
                                          "end\n";

// Compares the whole dotted path, so "Font.Name" is one flat property and not a Name inside a
// Font. With duplicates the first wins. The result refers into the object, which must outlive it.
// A missing path throws, so the test fails with the path named.
const TLayoutProperty& PropertyOf(const TLayoutObject& object, std::string_view path) {
    for (const TLayoutProperty& property : object.properties) {
        if (property.path == path)
            return property;
    }
    throw std::out_of_range("no property " + std::string(path));
}

// The line numbers expected here are counted by hand in the sample, whose first line is a comment.
// A line added to or taken from the sample moves every number after it.
TEST(LayoutText, ReadsEveryKindOfValueWithItsLine) {
    const TLayoutObject root = ParseLayout(kEveryKindOfValue, "TDEMOMAIN");

    EXPECT_EQ(root.name, "DemoMain");
    EXPECT_EQ(root.className, "TDemoMain");
    EXPECT_EQ(root.line, 2);
    EXPECT_EQ(PropertyOf(root, "Top").value, TLayoutValue::Integer(-220));
    // The smallest 64-bit integer has no positive counterpart: 9223372036854775808 alone is too
    // big. A reader that took the digits first and negated them afterwards would overflow here.
    EXPECT_EQ(PropertyOf(root, "Tag").value, TLayoutValue::Integer(LLONG_MIN));
    EXPECT_EQ(PropertyOf(root, "Caption").value, TLayoutValue::String("RIZErivEva 'Demo'"));
    EXPECT_EQ(PropertyOf(root, "Hint").value, TLayoutValue::String("Größe ✓"));
    // This line of the sample ends in CRLF, so the value also shows that the carriage return is
    // taken as part of the line end and not as text.
    EXPECT_EQ(PropertyOf(root, "Font.Name").value, TLayoutValue::String("MS Sans Serif"));
    EXPECT_EQ(PropertyOf(root, "FormStyle").value, TLayoutValue::Identifier("fsMDIForm"));
    EXPECT_EQ(PropertyOf(root, "BorderIcons").value,
              TLayoutValue::Set({"biSystemMenu", "biMinimize", "biMaximize"}));
    EXPECT_EQ(PropertyOf(root, "Anchors").value, TLayoutValue::Set({}));
    // The pieces join across three lines: 'first', #13 and #10 give "first\r\n", the next line
    // adds "second", and the last adds an empty string and #9, a tab. The '+' stands at the end of
    // one line and at the start of another.
    EXPECT_EQ(PropertyOf(root, "Note").value, TLayoutValue::String("first\r\nsecond\t"));
    EXPECT_EQ(PropertyOf(root, "Note").line, 13);
    EXPECT_EQ(PropertyOf(root, "OnActivate").line, 16);
    EXPECT_EQ(root.properties.size(), 11u);

    // An ASSERT, because the lines below index both children and must not run with fewer.
    ASSERT_EQ(root.children.size(), 2u);
    const TLayoutObject& memo = root.children[0];
    EXPECT_EQ(memo.line, 17);
    // Items are parted by line breaks alone and joined by '+', so 'two ' and 'pieces' make one
    // item while the lone '' is an item of its own. The comment line between them adds nothing.
    EXPECT_EQ(
        PropertyOf(memo, "Lines.Strings").value,
        TLayoutValue::StringList({"This is line one, it's quoted", "", "two pieces", "last"}));
    // A list of no items, which differs from a list holding one empty string.
    EXPECT_EQ(PropertyOf(memo, "Empty.Strings").value, TLayoutValue::StringList({}));
    const TLayoutObject& taskBar = root.children[1];
    EXPECT_EQ(taskBar.className, "RIZErivEva");
    EXPECT_EQ(PropertyOf(taskBar, "Images").value, TLayoutValue::Identifier("RegImageList"));
    // Images stands at the left margin in the sample and still belongs to the object around it:
    // only 'object' and 'end' decide nesting, never indentation.
    EXPECT_EQ(PropertyOf(taskBar, "Images").line, 28);
}

// Runs text to tree to text to tree, then writes once more. The sample itself is not compared with
// the written text, since its comments, blank lines and free indentation do not survive.
TEST(LayoutText, ReadWriteReadKeepsTheTreeAndTheWrittenTextIsStable) {
    const TLayoutObject first = ParseLayout(kEveryKindOfValue, "TDEMOMAIN");
    const std::string written = WriteLayout(first);
    const TLayoutObject second = ParseLayout(written, "TDEMOMAIN");

    EXPECT_EQ(second, first);
    EXPECT_EQ(WriteLayout(second), written);
}

// Fixes the one form the writer gives each value: two spaces of indentation a level, control
// characters as codes between quoted pieces, a closing parenthesis on the last item's line, and
// empty sets and lists on one line. A change to any of these changes the text of saved layouts.
TEST(LayoutText, WritesCanonicalText) {
    TLayoutObject form{"Form1", "TForm"};
    form.properties = {
        {"Caption", TLayoutValue::String("It's\r\ndone")},
        {"Font.Height", TLayoutValue::Integer(-11)},
        {"Icons", TLayoutValue::Set({})},
        {"Lines.Strings", TLayoutValue::StringList({"a", ""})},
        {"Empty.Strings", TLayoutValue::StringList({})},
    };
    TLayoutObject button{"Button1", "TButton"};
    button.properties = {{"BorderIcons", TLayoutValue::Set({"biSystemMenu", "biMinimize"})},
                         {"OnClick", TLayoutValue::Identifier("ButtonClick")}};
    // The button is copied into the form, so its properties must be set before this line.
    form.children = {button};

    EXPECT_EQ(WriteLayout(form), "object Form1: TForm\n"
                                 "  Caption = 'It''s' + #13 + #10 + 'done'\n"
                                 "  Font.Height = -11\n"
                                 "  Icons = []\n"
                                 "  Lines.Strings = (\n"
                                 "    'a'\n"
                                 "    '')\n"
                                 "  Empty.Strings = ()\n"
                                 "  object Button1: TButton\n"
                                 "    BorderIcons = [biSystemMenu, biMinimize]\n"
                                 "    OnClick = ButtonClick\n"
                                 "  end\n"
                                 "end\n");
}

TEST(LayoutText, AwkwardStringsSurviveWriteRead) {
    const std::vector<std::string> awkward = {
        ""s,          "'"s,    "''x''"s,  "\0"s,    "a\0b"s,        "\r\n"s,
        "\t"s,        "\x7f"s, "tail\n"s, "Größe"s, "http://host"s, "#13 + 'not code'"s,
        "\U0001F600"s};
    TLayoutObject root{"Root", "TRoot"};
    // All these properties share one path. Reader and writer both keep duplicates, in order, so
    // the trees can still be compared whole.
    for (const std::string& text : awkward)
        root.properties.push_back({"Text", TLayoutValue::String(text)});
    root.properties.push_back({"List", TLayoutValue::StringList(awkward)});

    const std::string written = WriteLayout(root);
    EXPECT_EQ(ParseLayout(written, "TROOT"), root);
    // Line feeds are let through because they end the lines of the layout itself; one written raw
    // inside a string would already have failed the reading above. The cast matters where char is
    // signed: the bytes of "ö" would be negative there and count as control characters.
    EXPECT_TRUE(std::none_of(written.begin(), written.end(), [](char c) {
        return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
    })) << written;
}

// Each breakage changes one thing in a new, valid tree, so no case can pass because of an earlier
// one.
TEST(LayoutText, WriterRefusesTreesNoTextCouldExpress) {
    // A path of "end" would read back as the end of the object, and "fs MDI" as two values. In
    // "\xC3(" the first byte opens a two-byte character that the parenthesis cannot complete. The
    // lambdas index the first property and the first child, which the tree built in the loop must
    // therefore have.
    const std::vector<std::function<void(TLayoutObject&)>> breakages = {
        [](TLayoutObject& o) { o.name = "1st"; },
        [](TLayoutObject& o) { o.className = ""; },
        [](TLayoutObject& o) { o.properties[0].path = "Font..Name"; },
        [](TLayoutObject& o) { o.properties[0].path = "end"; },
        [](TLayoutObject& o) { o.properties[0].value = TLayoutValue::Identifier("fs MDI"); },
        [](TLayoutObject& o) {
            o.properties[0].value = TLayoutValue::Set({"a", ""});
        },
        [](TLayoutObject& o) { o.properties[0].value = TLayoutValue::String("\xC3("); },
        [](TLayoutObject& o) { o.children[0].name = "a.b"; },
    };
    for (size_t i = 0; i < breakages.size(); ++i) {
        TLayoutObject root{"Root", "TRoot"};
        root.properties = {{"Font.Name", TLayoutValue::String("Arial")}};
        root.children = {TLayoutObject{"Child", "TChild"}};
        // Shows that the tree is writable before it is broken, so the throw below can only come
        // from the breakage.
        ASSERT_NO_THROW(WriteLayout(root));
        breakages[i](root);
        EXPECT_THROW(WriteLayout(root), std::invalid_argument) << "breakage " << i;
    }
}

// One text the reader must reject, together with the error it must give. The table and the hostile
// layouts further down both use it.
struct BadLayoutText {
    const char* what;
    std::string text;
    // Counted from 1, and put into the expected message as well as compared by itself.
    int line;
    const char* message; // after "Layout TBAD, line N: "
};

// Lives in the same namespace as the type, where GoogleTest looks for it. It prints the label
// alone, since the text may run to hundreds of lines.
void PrintTo(const BadLayoutText& bad, std::ostream* out) {
    *out << bad.what;
}

// A count of zero or less gives an empty string.
std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "object A: T\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text;
}

const BadLayoutText kBadLayouts[] = {
    {"empty text", "", 1, "expected 'object' but found end of file"},
    {"property before object", "\n\nLeft = 1\n", 3, "expected 'object' but found 'Left'"},
    {"missing colon", "object A TForm\nend\n", 1, "expected ':' but found 'TForm'"},
    {"missing class name", "object A:\nend\n", 1, "expected a class name but found end of line"},
    {"missing component name", "object : T\nend\n", 1, "expected a component name but found ':'"},
    {"text after class name", "object A: T x\nend\n", 1, "expected end of line but found 'x'"},
    {"header cut short", "object A:", 1, "expected a class name but found end of file"},
    {"property without '='", "object A: T\n  Left 5\nend\n", 2, "expected '=' but found '5'"},
    {"line starting with a symbol", "object A: T\n  = 5\nend\n", 2,
     "expected a property, 'object' or 'end' but found '='"},
    {"dangling dot in path", "object A: T\n  Font. = 1\nend\n", 2,
     "expected a property name after '.' but found '='"},
    {"missing value", "object A: T\n  Left =\nend\n", 2, "expected a value but found end of line"},
    {"two values", "object A: T\n  Left = 5 6\nend\n", 2, "expected end of line but found '6'"},
    {"unterminated string", "object A: T\n  Caption = 'abc\nend\n", 2,
     "expected a closing quote (') but found end of line"},
    {"string cut by end of file", "object A: T\n  Caption = 'it''s", 2,
     "expected a closing quote (') but found end of file"},
    {"nothing after '+'", "object A: T\n  Caption = 'a' +\n\n", 3,
     "expected a quoted string or #N code after '+' but found end of file"},
    {"character code too big", "object A: T\n  Caption = 'a' + #128\nend\n", 2,
     "expected a character code from #0 to #127 but found '#128'"},
    {"raw control character in string", "object A: T\n  Caption = 'a\x01'\nend\n", 2,
     "expected printable text or a #N code but found control character #1"},
    {"string not UTF-8", "object A: T\n  Caption = '\xC3('\nend\n", 2,
     "expected UTF-8 text but found byte 0xC3"},
    {"unterminated set", "object A: T\n  Icons = [a, b\nend\n", 2,
     "expected ',' or ']' but found end of line"},
    {"set missing comma", "object A: T\n  Icons = [a b]\nend\n", 2,
     "expected ',' or ']' but found 'b'"},
    {"set with trailing comma", "object A: T\n  Icons = [a,]\nend\n", 2,
     "expected an identifier but found ']'"},
    {"unterminated string list", "object A: T\n  Lines = (\n    'a'\nend\n", 4,
     "expected a quoted string or ')' but found 'end'"},
    {"string list cut by end of file", "object A: T\n  Lines = (\n    'a'\n", 3,
     "expected a quoted string or ')' but found end of file"},
    {"missing end of root", "object A: T\n  object B: T\n  end\n", 3,
     "expected 'end' of object A from line 1 but found end of file"},
    {"extra end", "object A: T\nend\nend\n", 3, "expected end of file but found 'end'"},
    {"second root", "object A: T\nend\n\nobject B: T\nend\n", 4,
     "expected end of file but found 'object'"},
    {"integer too big", "object A: T\n  Left = 9223372036854775808\nend\n", 2,
     "expected an integer from -9223372036854775808 to 9223372036854775807 but found "
     "'9223372036854775808'"},
    {"integer too small", "object A: T\n  Left = -9223372036854775809\nend\n", 2,
     "expected an integer from -9223372036854775808 to 9223372036854775807 but found "
     "'-9223372036854775809'"},
    {"stray character", "object A: T\n  Left = @\nend\n", 2,
     "expected a value but found character '@'"},
    {"non-ASCII outside a string", "object A: T\n  Caption = é\nend\n", 2,
     "expected a value but found character 'é'"},
    {"trailing comment", "object A: T\n  Left = 1 // one\nend\n", 2,
     "expected end of line but found character '/'"},
    {"lines counted through comments and CRLF",
     "// header\r\n\r\nobject A: T\r\n  // note\r\n  Left 1\r\nend\r\n", 5,
     "expected '=' but found '1'"},
    {"nesting too deep", NestedObjects(300), 257,
     "expected at most 256 nested objects but found 'object'"},
};

// Expects exactly one kind of failure. Any other exception type passes through the catch and fails
// the test in GoogleTest's own handler.
void ExpectLayoutError(const BadLayoutText& bad) {
    try {
        ParseLayout(bad.text, "TBAD");
        // Reached only when ParseLayout returned, which means the bad text was accepted.
        ADD_FAILURE() << "no error for: " << bad.what;
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.LayoutName(), "TBAD");
        EXPECT_EQ(error.Line(), bad.line);
        // The whole message is compared, so a changed wording in the reader needs the same change
        // in the tables here.
        EXPECT_EQ(std::string(error.what()),
                  "Layout TBAD, line " + std::to_string(bad.line) + ": " + bad.message);
    }
}

class LayoutTextErrors : public testing::TestWithParam<BadLayoutText> {};

TEST_P(LayoutTextErrors, NameTheLayoutTheLineAndWhatWasExpected) {
    ExpectLayoutError(GetParam());
}

// Makes a test of each row, so one failing text does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(BadLayouts, LayoutTextErrors, testing::ValuesIn(kBadLayouts));

// Made here rather than with the table: every test of the program would pay for their size.
TEST(LayoutText, HostileLayoutsStopAtTheLineWhereTheyPassALimit) {
    const BadLayoutText hostile[] = {
        // Hostile layouts: each stops at the line where it passes a limit, without the cost of
        // the whole of it.
        {"10,000 nested objects", NestedObjects(10'000), 257,
         "expected at most 256 nested objects but found 'object'"},
        {"a string of 50 MB",
         "object A: T\n  Caption = '" + std::string(50 << 20, 'x') + "'\nend\n", 2,
         "expected a string of at most 65536 bytes but found a longer one"},
        {"a string joined from pieces past the limit",
         "object A: T\n  Caption = '" + std::string(40'000, 'x') + "' +\n    '" +
             std::string(40'000, 'y') + "'\nend\n",
         3, "expected a string of at most 65536 bytes but found a longer one"},
        {"character code past the last code point", "object A: T\n  Caption = #1114112\nend\n", 2,
         "expected a character code from #0 to #127 but found '#1114112'"},
        {"character code beyond 64 bits",
         "object A: T\n  Caption = #99999999999999999999999\nend\n", 2,
         "expected a character code from #0 to #127 but found '#99999999999999999999999'"},
        {"negative character code", "object A: T\n  Caption = #-1\nend\n", 2,
         "expected a value but found character '#'"},
        {"a set of 100,000 members",
         "object A: T\n  Icons = [" + Repeated("a, ", 99'999) + "a]\nend\n", 2,
         "expected a set of at most 64 members but found more"},
        {"integer far beyond 64 bits",
         "object A: T\n  Left = -123456789012345678901234567890\nend\n", 2,
         "expected an integer from -9223372036854775808 to 9223372036854775807 but found "
         "'-123456789012345678901234567890'"},
        {"a name longer than anyone types", "object " + std::string(256, 'n') + ": T\nend\n", 1,
         "expected a name of at most 255 characters but found one of 256"},
        {"more entries than any form has",
         "object A: T\n" + Repeated("  Left = 1\n", 100'000) + "end\n", 100'001,
         "expected at most 100000 objects, properties and list items in all but found more"},
    };
    for (const BadLayoutText& bad : hostile) {
        // Adds the label to every failure in this turn of the loop, since all the cases share one
        // test.
        SCOPED_TRACE(bad.what);
        ExpectLayoutError(bad);
    }
}

} // namespace
