// Runs the fuzzing entry point once on every input given: each file named, and each file
// in a folder named. The normal builds replay the stored seeds with it as a test, so a
// seed that once crashed keeps being tried without libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// A folder's files in name order, so that a failure names the same seed on every run.
std::optional<std::vector<fs::path>> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) return std::nullopt;
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path given = argv[i];
        std::error_code error;
        if (!fs::is_directory(given, error)) {
            inputs.push_back(given);
            continue;
        }
        const auto files = FilesIn(given);
        if (!files) {
            std::fprintf(stderr, "cannot list %s\n", given.c_str());
            return 1;
        }
        inputs.insert(inputs.end(), files->begin(), files->end());
    }
    // Nothing to replay means a wrong path, not a pass.
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...  (no input found)\n", argv[0]);
        return 2;
    }
    for (const auto& input : inputs) {
        const auto bytes = ReadBytes(input);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        // Named first, so that an abort inside points at its input.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
