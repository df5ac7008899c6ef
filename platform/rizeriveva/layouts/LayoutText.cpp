/*
 * Turns layout text into a tree of objects and turns such a tree back into text. For reading, a
 * lexer cuts the text into tokens one at a time as a recursive-descent parser asks for them, and
 * the parser builds the nodes and throws at the first token that does not fit. The two share a
 * token queue: the lexer appends to it, the parser looks ahead in it and drops what it has used.
 * Writing walks the tree depth first into a single string and checks names, paths and strings on
 * the way. Both directions use the same character tests and UTF-8 check, so they agree on what an
 * identifier or a string is.
 */
#include <rizeriveva/layouts/LayoutText.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <utility>

namespace rizeriveva {

namespace {

// Limits that no form anyone designed comes near, so that a broken or hostile file costs
// neither the stack nor memory out of proportion to what it holds (TLayoutLimits holds the ones
// a program may lift):
// - deeper nesting would let the reader's recursion exhaust the stack;
constexpr int kMaxNesting = 256;
// - a name is typed by a person;
constexpr size_t kMaxIdentifierLength = 255;
// - a set stands for the bits of one integer.
constexpr size_t kMaxSetMembers = 64;
constexpr int kMaxCharacterCode = 127; // codes stand for single bytes, so ASCII keeps text UTF-8

// Plain comparisons keep this independent of the locale, and a byte above 0x7F in a signed char is
// simply not a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only: a letter such as é may stand inside quotes, but anywhere else the lexer reports it
// as a stray character.
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

// Takes unsigned char because in a signed char the UTF-8 bytes from 0x80 up would be negative and
// so pass the test for below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Whether the byte needs no care inside quotes: printable ASCII other than the quote itself.
bool IsPlainByte(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\'';
}

// The empty text is refused first, since front() needs a character.
bool IsIdentifier(std::string_view text) {
    return !text.empty() && IsIdentifierStart(text.front()) &&
           std::all_of(text.begin(), text.end(), IsIdentifierChar);
}

// Case matters: "End" or "OBJECT" is an ordinary name.
bool IsKeyword(std::string_view text) {
    return text == "object" || text == "end";
}

// Length of the well-formed UTF-8 sequence starting at text[pos], 0 when there is none there
// (overlong forms, surrogates and code points past U+10FFFF count as malformed).
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
    // Past the end this yields 0, which lies outside every range for a following byte, so a
    // sequence cut off by the end of the text counts as malformed without a separate length check.
    auto byteAt = [&](size_t offset) -> unsigned {
        return pos + offset < text.size() ? static_cast<unsigned char>(text[pos + offset]) : 0u;
    };
    const unsigned lead = byteAt(0);
    // ASCII is a sequence of one, control characters included; callers that refuse those test
    // IsControl first.
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // The range of the second byte is narrowed for four lead bytes, and that alone rules out the
    // bad forms: E0 80 would be overlong (below A0), ED A0 a surrogate (above 9F), F0 80 overlong
    // (below 90) and F4 90 past U+10FFFF (above 8F).
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        // 0x80 to 0xBF cannot begin a sequence, 0xC0 and 0xC1 could only begin overlong ones, and
        // 0xF5 and up would exceed U+10FFFF.
        return 0;
    }
    if (byteAt(1) < low || byteAt(1) > high)
        return 0;
    // Only the second byte has special ranges; the third and fourth are checked against the full
    // 80 to BF.
    for (size_t offset = 2; offset < length; ++offset) {
        if (byteAt(offset) < 0x80 || byteAt(offset) > 0xBF)
            return 0;
    }
    return length;
}

std::string DescribeByte(unsigned char byte) {
    // "0xFF" and its terminator take five of the eight bytes.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return std::string("byte ") + buffer;
}

std::string StringLimit(const TLayoutLimits& limits) {
    return "a string of at most " + std::to_string(limits.MaxStringBytes) + " bytes";
}

// Names the character at pos, which must lie inside the text, for an error message. A control
// character is given by its code, a valid sequence is quoted whole so that the message stays
// UTF-8, and any other byte is given in hexadecimal.
std::string DescribeCharacterAt(std::string_view text, size_t pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (IsControl(c))
        return "control character #" + std::to_string(c);
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0)
        return DescribeByte(c);
    return "character '" + std::string(text.substr(pos, length)) + "'";
}

// ---------------------------------------------------------------------------------------------
// Reading, step one: characters to tokens.

enum class TokenKind {
    // Covers the words object and end too; the parser tells them apart by where they stand.
    Identifier,
    Integer,
    String,
    CharacterCode,
    Symbol,
    // Line breaks are tokens because the grammar needs them: a property, an object's heading and
    // its 'end' each close with one.
    EndOfLine,
    EndOfFile,
    Bad
};

// One unit of the text. It owns its characters, so the parser can move a string out of it.
struct Token {
    TokenKind kind;
    std::string text; // identifier, digits, decoded string, or the symbol character
    int line;
    // A Bad token that knows better than the parser what belonged there (inside a string, say)
    // carries its own expectation; a stray character leaves it empty and the parser says.
    std::string badExpected{};
    std::string badFound{};
};

// Reads tokens as the parser asks for them, so that a file never lies in memory as tokens all
// at once (a token costs a hundred bytes, a '+' in the text two).
class Lexer {
public:
    // Keeps a view of the text and a reference to the limits, so both must outlive the lexer. A
    // UTF-8 byte order mark is skipped here, as it would otherwise be reported as a stray
    // character.
    Lexer(std::string_view text, const TLayoutLimits& limits) : m_text(text), m_limits(limits) {
        if (m_text.starts_with("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    // Appends the next token. The end of file and the first Bad token are the last ones: the
    // parser reports a Bad token when it gets there, so errors come out in the order of the text.
    void ReadNext(std::deque<Token>& tokens) {
        m_tokens = &tokens;
        const size_t before = tokens.size();
        // Blanks and comments add no token, so reading goes on until the queue has grown.
        while (tokens.size() == before) {
            if (m_pos >= m_text.size()) {
                const bool endsWithLineBreak = !m_text.empty() && m_text.back() == '\n';
                tokens.push_back(
                    {TokenKind::EndOfFile, {}, endsWithLineBreak ? m_line - 1 : m_line});
            } else {
                ReadToken();
            }
        }
    }

private:
    bool ReadToken() {
        const char c = m_text[m_pos];
        if (c == '\n') {
            // Added before the count goes up, so that the break belongs to the line it ends.
            Add(TokenKind::EndOfLine, std::string(), m_pos + 1);
            ++m_line;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A carriage return counts as a blank, which lets files with "\r\n" line ends read
            // like the others. m_atLineStart stays as it is, so an indented comment is still
            // recognised.
            ++m_pos;
        } else if (m_atLineStart && m_text.substr(m_pos, 2) == "//") {
            // Stops at the line break and leaves it to become an EndOfLine token. On a last line
            // without a break, find gives npos and min turns that into the end of the text.
            m_pos = std::min(m_text.find('\n', m_pos), m_text.size());
        } else if (IsIdentifierStart(c)) {
            const size_t end = SkipWhile(m_pos, IsIdentifierChar);
            if (end - m_pos > kMaxIdentifierLength) {
                AddBad("a name of at most " + std::to_string(kMaxIdentifierLength) + " characters",
                       "one of " + std::to_string(end - m_pos));
                return false;
            }
            Add(TokenKind::Identifier, m_text.substr(m_pos, end - m_pos), end);
        } else if (IsDigit(c) || (c == '-' && IsDigitAt(m_pos + 1))) {
            // Starts one further on because the first character, a digit or the minus sign, has
            // been checked already. Digits end at the first other character: "12ab" gives the
            // integer 12 and the identifier ab, which the parser then refuses.
            const size_t end = SkipWhile(m_pos + 1, IsDigit);
            Add(TokenKind::Integer, m_text.substr(m_pos, end - m_pos), end);
        } else if (c == '#' && IsDigitAt(m_pos + 1)) {
            const size_t end = SkipWhile(m_pos + 1, IsDigit);
            // The '#' is left out of the token's text, so CharacterOf can convert it directly;
            // Describe puts it back for messages.
            Add(TokenKind::CharacterCode, m_text.substr(m_pos + 1, end - m_pos - 1), end);
        } else if (c == '\'') {
            return ReadString();
        } else if (std::string_view("=:.,+[]()").find(c) != std::string_view::npos) {
            Add(TokenKind::Symbol, m_text.substr(m_pos, 1), m_pos + 1);
        } else {
            // The expectation stays empty, as only the parser knows what could have stood here.
            AddBad({}, DescribeCharacterAt(m_text, m_pos));
            return false;
        }
        return true;
    }

    // Decodes a quoted string into one token. A string cannot run over a line end; a longer text
    // is written as several pieces joined by '+'.
    bool ReadString() {
        std::string value;
        size_t pos = m_pos + 1;
        for (;;) {
            // "\r\n" is tested as a pair, so that a string left open in such a file is reported as
            // unclosed and not as holding control character #13.
            if (pos >= m_text.size() || m_text[pos] == '\n' || m_text.substr(pos, 2) == "\r\n") {
                AddBad("a closing quote (')", pos >= m_text.size() ? "end of file" : "end of line");
                return false;
            }
            const auto c = static_cast<unsigned char>(m_text[pos]);
            if (c == '\'') {
                // Two quotes in a row stand for one: 'It''s' gives It's. A single quote closes the
                // string.
                if (pos + 1 < m_text.size() && m_text[pos + 1] == '\'') {
                    value += '\'';
                    pos += 2;
                    continue;
                }
                Add(TokenKind::String, std::move(value), pos + 1);
                return true;
            }
            // A tab typed into a hand-edited layout is harmless; other control characters
            // would be invisible in an editor and must be written as #N codes.
            if (IsControl(c) && c != '\t') {
                AddBad("printable text or a #N code", "control character #" + std::to_string(c));
                return false;
            }
            size_t length = Utf8SequenceLength(m_text, pos);
            if (length == 0) {
                AddBad("UTF-8 text", DescribeByte(c));
                return false;
            }
            // The limit counts decoded bytes and is tested before appending, so a character is
            // taken whole or not at all.
            if (value.size() + length > m_limits.MaxStringBytes) {
                AddBad(StringLimit(m_limits), "a longer one");
                return false;
            }
            // Plain text that follows goes in with this character, up to the limit.
            while (pos + length < m_text.size() &&
                   value.size() + length < m_limits.MaxStringBytes &&
                   IsPlainByte(static_cast<unsigned char>(m_text[pos + length])))
                ++length;
            // Copies the checked character together with the plain run found after it in one
            // append, not byte by byte.
            value.append(m_text.substr(pos, length));
            pos += length;
        }
    }

    bool IsDigitAt(size_t pos) const { return pos < m_text.size() && IsDigit(m_text[pos]); }

    size_t SkipWhile(size_t pos, bool (*predicate)(char)) const {
        while (pos < m_text.size() && predicate(m_text[pos]))
            ++pos;
        return pos;
    }

    void Add(TokenKind kind, std::string_view text, size_t next) {
        Add(kind, std::string(text), next);
    }

    // Line, line-start flag and position are updated here for every good token, so ReadToken has
    // to advance m_pos itself only for blanks and comments.
    void Add(TokenKind kind, std::string&& text, size_t next) {
        m_tokens->push_back({kind, std::move(text), m_line});
        m_atLineStart = kind == TokenKind::EndOfLine;
        m_pos = next;
    }

    // Leaves m_pos where it is. That does no harm because Take never steps past a Bad token, so
    // the parser does not ask for another one after it.
    void AddBad(std::string expected, std::string found) {
        m_tokens->push_back({TokenKind::Bad, {}, m_line, std::move(expected), std::move(found)});
    }

    std::string_view m_text;
    const TLayoutLimits& m_limits;
    size_t m_pos = 0;
    int m_line = 1;
    // True until the first token of a line; decides whether "//" may begin a comment.
    bool m_atLineStart = true;
    std::deque<Token>* m_tokens = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Reading, step two: tokens to the tree.

// Keeps only the tokens of what it is reading: Forget() drops the ones before the current token
// wherever no reference to them is held any more.
class Parser {
public:
    // Keeps views of the text and the name and a reference to the limits; all three must live as
    // long as the parser.
    Parser(std::string_view text, std::string_view layoutName, const TLayoutLimits& limits)
        : m_lexer(text, limits), m_limits(limits), m_layoutName(layoutName) {}

    // Expects exactly one object, with empty or comment lines allowed around it; a second root is
    // an error at its first token.
    TLayoutObject ParseRoot() {
        SkipEmptyLines();
        TLayoutObject root = ParseObject(1);
        SkipEmptyLines();
        if (Peek().kind != TokenKind::EndOfFile)
            Fail("end of file", Peek());
        return root;
    }

private:
    // Reads from 'object' to the matching 'end' and calls itself for each nested object. The root
    // has depth 1, so 256 levels are accepted and the 257th fails at its keyword, before the
    // recursion goes deeper.
    TLayoutObject ParseObject(int depth) {
        const Token& keyword = Take();
        if (!IsKeywordToken(keyword, "object"))
            Fail("'object'", keyword);
        if (depth > kMaxNesting)
            Fail("at most " + std::to_string(kMaxNesting) + " nested objects", keyword);
        TLayoutObject object;
        object.line = keyword.line;
        CountEntry(keyword);
        object.name = ExpectIdentifier("a component name");
        ExpectSymbol(':');
        object.className = ExpectIdentifier("a class name");
        ExpectEndOfLine();
        for (;;) {
            // The token references from the previous round are no longer used here. Everything
            // needed later, such as the object's line, has been copied, so the queue stays short
            // however long the object is.
            Forget();
            SkipEmptyLines();
            const Token& token = Peek();
            // Tested before the property case, since keywords are identifiers too. A property
            // therefore cannot begin with one of them.
            if (IsKeywordToken(token, "end")) {
                Take();
                ExpectEndOfLine();
                return object;
            }
            // Properties and nested objects may alternate in the text. They go into separate
            // lists, each in its own order, and the writer puts all properties first.
            if (IsKeywordToken(token, "object"))
                object.children.push_back(ParseObject(depth + 1));
            else if (token.kind == TokenKind::Identifier)
                object.properties.push_back(ParseProperty());
            else if (token.kind == TokenKind::EndOfFile)
                Fail("'end' of object " + object.name + " from line " + std::to_string(object.line),
                     token);
            else
                Fail("a property, 'object' or 'end'", token);
        }
    }

    TLayoutProperty ParseProperty() {
        TLayoutProperty property;
        property.line = Peek().line;
        CountEntry(Peek());
        property.path = Take().text;
        // The path is put together from tokens, so blanks around a dot vanish: "Font . Name"
        // becomes "Font.Name".
        while (IsSymbol(Peek(), '.')) {
            Take();
            property.path += '.';
            property.path += ExpectIdentifier("a property name after '.'");
        }
        ExpectSymbol('=');
        property.value = ParseValue();
        ExpectEndOfLine();
        return property;
    }

    TLayoutValue ParseValue() {
        const Token& token = Peek();
        switch (token.kind) {
        case TokenKind::Integer:
            // Taking a token only moves the position; the reference stays usable until the next
            // Forget.
            Take();
            return TLayoutValue::Integer(IntegerOf(token));
        case TokenKind::String:
        case TokenKind::CharacterCode:
            // Nothing is taken here, because ParseStringPieces reads the first piece itself.
            return TLayoutValue::String(ParseStringPieces());
        case TokenKind::Identifier:
            Take();
            return TLayoutValue::Identifier(token.text);
        default:
            if (IsSymbol(token, '['))
                return ParseSet();
            if (IsSymbol(token, '('))
                return ParseStringList();
            Fail("a value", token);
        }
    }

    // Pieces joined by '+'; the '+' may end a line or start the next one.
    std::string ParseStringPieces() {
        std::string value;
        for (;;) {
            Forget();
            Token& piece = Take();
            if (piece.kind == TokenKind::String && value.empty())
                value = std::move(piece.text); // a long string is not copied again
            else if (piece.kind == TokenKind::String)
                value += piece.text;
            else if (piece.kind == TokenKind::CharacterCode)
                value += CharacterOf(piece);
            else
                Fail("a quoted string or #N code after '+'", piece);
            // Each piece passed the lexer's limit alone, but the sum may not: with a limit of
            // 65536 bytes, two pieces of 40000 fail here at the second.
            if (value.size() > m_limits.MaxStringBytes)
                Fail(StringLimit(m_limits), "a longer one", piece);
            // Looks past line breaks with a separate index. Without a '+' behind them m_pos has
            // not moved, and the line break is still there for ExpectEndOfLine to find.
            size_t next = m_pos;
            while (At(next).kind == TokenKind::EndOfLine)
                ++next;
            if (!IsSymbol(At(next), '+'))
                return value;
            m_pos = next + 1;
            SkipEmptyLines();
        }
    }

    // No line breaks are skipped here, which is what keeps a set on one line. Names stay in the
    // order given, and duplicates are kept.
    TLayoutValue ParseSet() {
        Take();
        TLayoutValue set = TLayoutValue::Set({});
        // The empty set is handled apart, so that after a comma a name is required and "[a, ]" is
        // an error.
        if (IsSymbol(Peek(), ']')) {
            Take();
            return set;
        }
        set.items.push_back(ExpectIdentifier("an identifier or ']'"));
        for (;;) {
            Forget();
            const Token& token = Take();
            if (IsSymbol(token, ']'))
                return set;
            if (!IsSymbol(token, ','))
                Fail("',' or ']'", token);
            // Tested at the comma, before the next name is read: 64 names followed by ']' pass, a
            // comma after the 64th does not.
            if (set.items.size() == kMaxSetMembers)
                Fail("a set of at most " + std::to_string(kMaxSetMembers) + " members", "more",
                     token);
            set.items.push_back(ExpectIdentifier("an identifier"));
        }
    }

    // Items need no separator: 'a' 'b' are two items even on one line, while 'a' + 'b' is one,
    // since ParseStringPieces follows the '+' across line breaks.
    TLayoutValue ParseStringList() {
        Take();
        TLayoutValue list = TLayoutValue::StringList({});
        for (;;) {
            Forget();
            SkipEmptyLines();
            const Token& token = Peek();
            if (IsSymbol(token, ')')) {
                Take();
                return list;
            }
            if (token.kind != TokenKind::String && token.kind != TokenKind::CharacterCode)
                Fail("a quoted string or ')'", token);
            CountEntry(token);
            list.items.push_back(ParseStringPieces());
        }
    }

    long long IntegerOf(const Token& token) const {
        long long value = 0;
        const char* end = token.text.data() + token.text.size();
        // The lexer let through only digits with an optional minus sign, so the conversion can
        // fail only on a value out of range.
        if (std::from_chars(token.text.data(), end, value).ec != std::errc())
            Fail("an integer from -9223372036854775808 to 9223372036854775807", token);
        return value;
    }

    char CharacterOf(const Token& token) const {
        int code = 0;
        const char* end = token.text.data() + token.text.size();
        // The digits have no sign, so only the upper end needs a test; a number too large for int
        // fails in the conversion. #13 gives a carriage return, #200 is refused.
        if (std::from_chars(token.text.data(), end, code).ec != std::errc() ||
            code > kMaxCharacterCode)
            Fail("a character code from #0 to #" + std::to_string(kMaxCharacterCode), token);
        return static_cast<char>(code);
    }

    std::string ExpectIdentifier(std::string_view what) {
        const Token& token = Take();
        if (token.kind != TokenKind::Identifier)
            Fail(what, token);
        return token.text;
    }

    void ExpectSymbol(char symbol) {
        const Token& token = Take();
        if (!IsSymbol(token, symbol))
            Fail(std::string{'\'', symbol, '\''}, token);
    }

    // The end of the file counts as the end of a line, so the last 'end' needs no line break after
    // it. It is left in place for ParseRoot to find.
    void ExpectEndOfLine() {
        const Token& token = Peek();
        if (token.kind == TokenKind::EndOfLine)
            Take();
        else if (token.kind != TokenKind::EndOfFile)
            Fail("end of line", token);
    }

    void SkipEmptyLines() {
        while (Peek().kind == TokenKind::EndOfLine)
            Take();
    }

    // Objects, properties and list items, each counted once.
    void CountEntry(const Token& at) {
        // The root counts as well: with MaxEntries at 2, an object with one property passes and a
        // second property fails.
        if (++m_entries > m_limits.MaxEntries)
            Fail("at most " + std::to_string(m_limits.MaxEntries) +
                     " objects, properties and list items in all",
                 "more", at);
    }

    // Has the lexer read until the queue reaches index. Appending to a deque leaves references to
    // its elements valid, so a token held by a caller survives looking further ahead.
    Token& At(size_t index) {
        while (m_tokens.size() <= index)
            m_lexer.ReadNext(m_tokens);
        return m_tokens[index];
    }

    const Token& Peek() { return At(m_pos); }

    // Never moves past the end-of-file token (or the Bad token the lexer stopped at).
    Token& Take() {
        Token& token = At(m_pos);
        if (token.kind != TokenKind::EndOfFile && token.kind != TokenKind::Bad)
            ++m_pos;
        return token;
    }

    // Only where the caller holds no token.
    void Forget() {
        // Erasing at the front of a deque invalidates only references to the erased tokens; the
        // current token and those after it stay where they are.
        m_tokens.erase(m_tokens.begin(), m_tokens.begin() + static_cast<std::ptrdiff_t>(m_pos));
        m_pos = 0;
    }

    static bool IsSymbol(const Token& token, char symbol) {
        // Symbol tokens hold exactly one character, so front() has something to return.
        return token.kind == TokenKind::Symbol && token.text.front() == symbol;
    }

    static bool IsKeywordToken(const Token& token, std::string_view keyword) {
        return token.kind == TokenKind::Identifier && token.text == keyword;
    }

    static std::string Describe(const Token& token) {
        switch (token.kind) {
        case TokenKind::String:
            // The content is not repeated: it may be very long, and ParseStringPieces may have
            // moved it out already.
            return "a string";
        case TokenKind::CharacterCode:
            return "'#" + token.text + "'";
        case TokenKind::EndOfLine:
            return "end of line";
        case TokenKind::EndOfFile:
            return "end of file";
        case TokenKind::Bad:
            return token.badFound;
        default:
            return "'" + token.text + "'";
        }
    }

    [[noreturn]] void Fail(std::string_view expected, const Token& found) const {
        // The lexer's own expectation comes first. For an unclosed string the message asks for the
        // closing quote, whatever the parser was looking for.
        if (found.kind == TokenKind::Bad && !found.badExpected.empty())
            throw ELayoutError(m_layoutName, found.line, found.badExpected, found.badFound);
        throw ELayoutError(m_layoutName, found.line, expected, Describe(found));
    }

    // A limit exceeded at the line of the token where it was.
    [[noreturn]] void Fail(std::string_view expected, std::string_view found,
                           const Token& at) const {
        throw ELayoutError(m_layoutName, at.line, expected, found);
    }

    Lexer m_lexer;
    const TLayoutLimits& m_limits;
    std::deque<Token> m_tokens;
    size_t m_pos = 0;
    size_t m_entries = 0;
    // Used for error messages only.
    std::string_view m_layoutName;
};

// ---------------------------------------------------------------------------------------------
// Writing.

[[noreturn]] void RefuseToWrite(std::string_view what, std::string_view text) {
    throw std::invalid_argument("Layout writer: " + std::string(what) + " '" + std::string(text) +
                                "' cannot be written");
}

// Hands back the text it was given, so that a check can stand right where the text is appended.
const std::string& RequireIdentifier(const std::string& text, std::string_view role) {
    if (!IsIdentifier(text))
        RefuseToWrite(std::string(role) + " (not an identifier)", text);
    return text;
}

// Checks a path segment by segment. "Font.Name" gives Font and Name; "Font." gives Font and an
// empty segment, which is refused, as is an empty path.
const std::string& RequirePath(const std::string& path) {
    size_t start = 0;
    for (;;) {
        const size_t dot = std::min(path.find('.', start), path.size());
        const std::string_view segment = std::string_view(path).substr(start, dot - start);
        // Only the first segment may not be a keyword, because the parser looks for keywords at
        // the start of a line: "end.Name" would close the object, while "Font.end" reads back as a
        // property.
        if (!IsIdentifier(segment) || (start == 0 && IsKeyword(segment)))
            RefuseToWrite("property path", path);
        if (dot == path.size())
            return path;
        start = dot + 1;
    }
}

// Appends text quoted. Control characters go out as #N codes between quoted runs: a line break
// inside quotes would end the string on reading, and the others would be invisible in an
// editor. Runs of plain text are copied whole, so that a long string costs one pass.
void AppendQuoted(std::string& out, std::string_view text) {
    // Comparing the size with start later tells whether a piece has been written yet, and so
    // whether " + " is needed.
    const size_t start = out.size();
    // Room for the common case at once, still growing geometrically across many strings.
    if (const size_t needed = start + text.size() + 2; needed > out.capacity())
        out.reserve(std::max(needed, 2 * out.capacity()));
    // Tells whether a quoted run is open. The text a, CR, LF, b becomes 'a' + #13 + #10 + 'b':
    // each control character closes an open run, and the next printable one opens a new run.
    bool inQuotes = false;
    for (size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (IsControl(c)) {
            if (inQuotes)
                out += '\'';
            inQuotes = false;
            out += out.size() == start ? "#" : " + #";
            out += std::to_string(c);
            ++pos;
            continue;
        }
        size_t length = Utf8SequenceLength(text, pos);
        if (length == 0)
            RefuseToWrite("string (not UTF-8)", text);
        if (!inQuotes)
            out += out.size() == start ? "'" : " + '";
        inQuotes = true;
        if (c == '\'') {
            // The doubled quote stays inside the open run; plain text after it is picked up in the
            // next round.
            out += "''";
        } else {
            while (pos + length < text.size() &&
                   IsPlainByte(static_cast<unsigned char>(text[pos + length])))
                ++length;
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    if (inQuotes)
        out += '\'';
    // Empty text has gone through no round of the loop, yet a value must stand here, so it is
    // written as two quotes.
    if (out.size() == start)
        out += "''";
}

class Writer {
public:
    std::string Write(const TLayoutObject& root) {
        WriteObject(root, 0);
        // Moves the result out, so a Writer serves for one tree.
        return std::move(m_out);
    }

private:
    // Writes an object's properties before its children, each group in the order of the tree, with
    // two more blanks for each level.
    void WriteObject(const TLayoutObject& object, int depth) {
        Indent(depth);
        m_out += "object ";
        m_out += RequireIdentifier(object.name, "component name");
        m_out += ": ";
        m_out += RequireIdentifier(object.className, "class name");
        m_out += '\n';
        for (const TLayoutProperty& property : object.properties) {
            Indent(depth + 1);
            m_out += RequirePath(property.path);
            m_out += " = ";
            // List items stand one level deeper than their property: for the root's properties two
            // blanks, for their items four.
            WriteValue(property.value, depth + 2);
            m_out += '\n';
        }
        for (const TLayoutObject& child : object.children)
            WriteObject(child, depth + 1);
        Indent(depth);
        m_out += "end\n";
    }

    void WriteValue(const TLayoutValue& value, int itemDepth) {
        switch (value.kind) {
        case TLayoutValue::Kind::Integer:
            m_out += std::to_string(value.integer);
            break;
        case TLayoutValue::Kind::String:
            AppendQuoted(m_out, value.text);
            break;
        case TLayoutValue::Kind::Identifier:
            m_out += RequireIdentifier(value.text, "identifier value");
            break;
        case TLayoutValue::Kind::Set:
            m_out += '[';
            for (size_t i = 0; i < value.items.size(); ++i) {
                if (i)
                    m_out += ", ";
                m_out += RequireIdentifier(value.items[i], "set element");
            }
            m_out += ']';
            break;
        case TLayoutValue::Kind::StringList:
            m_out += '(';
            for (const std::string& item : value.items) {
                m_out += '\n';
                Indent(itemDepth);
                AppendQuoted(m_out, item);
            }
            // Follows the last item directly, so an empty list comes out as "()", which the parser
            // accepts.
            m_out += ')';
            break;
        }
    }

    void Indent(int depth) { m_out.append(2 * static_cast<size_t>(depth), ' '); }

    std::string m_out;
};

} // namespace

// Like the other makers below, sets the kind and the one field that belongs to it; the other
// fields keep their defaults.
TLayoutValue TLayoutValue::Integer(long long value) {
    TLayoutValue result;
    result.kind = Kind::Integer;
    result.integer = value;
    return result;
}

TLayoutValue TLayoutValue::String(std::string value) {
    TLayoutValue result;
    result.kind = Kind::String;
    result.text = std::move(value);
    return result;
}

TLayoutValue TLayoutValue::Identifier(std::string name) {
    TLayoutValue result;
    result.kind = Kind::Identifier;
    result.text = std::move(name);
    return result;
}

TLayoutValue TLayoutValue::Set(std::vector<std::string> names) {
    TLayoutValue result;
    result.kind = Kind::Set;
    result.items = std::move(names);
    return result;
}

TLayoutValue TLayoutValue::StringList(std::vector<std::string> strings) {
    TLayoutValue result;
    result.kind = Kind::StringList;
    result.items = std::move(strings);
    return result;
}

bool operator==(const TLayoutValue& a, const TLayoutValue& b) {
    if (a.kind != b.kind)
        return false;
    // An identifier and a string with the same text are different values, because the kinds were
    // compared first; here only the kind's own field counts. Sets compare in order, so [a, b] and
    // [b, a] differ.
    switch (a.kind) {
    case TLayoutValue::Kind::Integer:
        return a.integer == b.integer;
    case TLayoutValue::Kind::String:
    case TLayoutValue::Kind::Identifier:
        return a.text == b.text;
    case TLayoutValue::Kind::Set:
    case TLayoutValue::Kind::StringList:
        return a.items == b.items;
    }
    return false;
}

// Compares whole subtrees, as the vector of children applies this same operator to each pair in
// order.
bool operator==(const TLayoutObject& a, const TLayoutObject& b) {
    return a.name == b.name && a.className == b.className && a.properties == b.properties &&
           a.children == b.children;
}

TLayoutObject ParseLayout(std::string_view text, std::string_view layoutName,
                          const TLayoutLimits& limits) {
    // The parser lives only for this expression, so its views of the arguments cannot outlast
    // them; the returned tree owns all its strings.
    return Parser(text, layoutName, limits).ParseRoot();
}

// If the tree is refused partway, the exception discards the text written so far and the caller
// gets no partial layout.
std::string WriteLayout(const TLayoutObject& root) {
    return Writer().Write(root);
}

} // namespace rizeriveva
