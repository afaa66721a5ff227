// tl-icon: writes the program's icon, drawn by the game's art code, as a PNG (the install step
// runs it):
//   tl-icon FILE.png [SIZE]
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/art/MenuArt.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tl-icon FILE.png [SIZE]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "tl-icon: SIZE must be 16 to 1024 pixels, not %s\n", argv[2]);
        return 2;
    }
    const std::filesystem::path file = argv[1];
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const auto tex = game::art::MenuArt::Icon(size);
    // The texture's rows run bottom first; a PNG's top first.
    const std::size_t row = static_cast<std::size_t>(size) * 4;
    std::vector<unsigned char> flipped(tex->pixels().size());
    for (int y = 0; y < size; ++y)
        std::copy_n(tex->pixels().data() + static_cast<std::size_t>(size - 1 - y) * row, row,
                    flipped.data() + static_cast<std::size_t>(y) * row);
    if (!stbi_write_png(file.c_str(), size, size, 4, flipped.data(), static_cast<int>(row))) {
        std::fprintf(stderr, "tl-icon: could not write %s\n", file.c_str());
        return 1;
    }
    return 0;
}
