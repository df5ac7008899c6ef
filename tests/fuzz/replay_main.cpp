// Runs a fuzz target's entry point over the files it is given (corpus folders or single
// inputs), one after another, as a plain program: the corpus replays under any compiler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv);

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& Path) {
    std::vector<std::filesystem::path> Inputs;
    if (std::filesystem::is_directory(Path)) {
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Path))
            if (Entry.is_regular_file())
                Inputs.push_back(Entry.path());
    } else {
        Inputs.push_back(Path);
    }
    // Sorted, so that a failure comes back in the same place.
    std::sort(Inputs.begin(), Inputs.end());
    return Inputs;
}

} // namespace

int main(int Argc, char** Argv) {
    LLVMFuzzerInitialize(&Argc, &Argv);
    int Replayed = 0;
    for (int I = 1; I < Argc; ++I) {
        if (!std::filesystem::exists(Argv[I])) {
            std::fprintf(stderr, "No such input: %s\n", Argv[I]);
            return 2;
        }
        for (const auto& Input : InputsOf(Argv[I])) {
            std::ifstream File(Input, std::ios::binary);
            const std::string Bytes{std::istreambuf_iterator<char>(File), {}};
            std::fprintf(stderr, "Replaying %s\n", Input.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()),
                                   Bytes.size());
            ++Replayed;
        }
    }
    std::printf("Replayed %d inputs\n", Replayed);
    return Replayed > 0 ? 0 : 1;
}
