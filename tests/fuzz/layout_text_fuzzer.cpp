// Fuzz target: a stored layout's text. Whatever the bytes, reading either fails with a layout
// error or gives a tree that the writer writes and the reader reads back unchanged, and whose
// written text is written again the same.
#include <rizeriveva/layouts/LayoutText.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace rizeriveva;

namespace {

[[noreturn]] void Fault(const char* What, const std::string& Text) {
    std::fprintf(stderr, "%s\n--- written text ---\n%s\n", What, Text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    TLayoutObject Tree;
    try {
        Tree = ParseLayout(Text, "FUZZ");
    } catch (const ELayoutError&) {
        return 0;
    }
    // From here on any exception is a fault, and escapes to say so.
    const std::string Written = WriteLayout(Tree);
    const TLayoutObject Reread = ParseLayout(Written, "FUZZ_WRITTEN");
    if (!(Reread == Tree))
        Fault("The written text reads back as another tree", Written);
    if (WriteLayout(Reread) != Written)
        Fault("The written text is not written the same again", Written);
    return 0;
}
