#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <png.h>

#include "assets/canvas.hpp"
#include "support/tempFolder.hpp"

namespace {

using assets::Canvas;

std::vector<png_byte> pixelsOf(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    png_image_free(&image);
    return pixels;
}

// From the header, which gives the width and the height and then the bit depth and this.
int colourType(const std::filesystem::path& file) {
    constexpr std::streamoff kAt = 25;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(kAt);
    return stream.get();
}

// Soft edges and clear corners are where dividing the colour by the alpha can round one way or the other, and an
// opaque picture is written without its alpha.
TEST(Canvas, AQuickPictureHasThePixelsOfASmallOneToTheByte) {
    const support::TempFolder folder;
    const auto softEdges = [](Canvas& canvas) {
        canvas.fill(assets::rect(canvas.box()), assets::hex(0x03061C));
        canvas.erasing([&] { canvas.soft(assets::circle({20, 15}, 8), assets::kBlack, 6); });
        canvas.fill(assets::circle({6, 6}, 4), assets::hex(0xEEF3FA).alpha(0.3));
    };
    const auto opaque = [](Canvas& canvas) {
        canvas.fill(assets::rect(canvas.box()), assets::hex(0x204060));
        canvas.fill(assets::circle({20, 15}, 8), assets::hex(0xF0A010).alpha(0.5));
    };
    for (const auto& [name, draw, leastAlphas] :
         {std::tuple{"soft", assets::Drawing(softEdges), 10}, {"opaque", assets::Drawing(opaque), 1}}) {
        Canvas canvas({40, 30}, 1);
        draw(canvas);
        canvas.save(folder / "small.png");
        canvas.save(folder / "quick.png", Canvas::Encoding::quick);

        const std::vector<png_byte> small = pixelsOf(folder / "small.png");
        ASSERT_EQ(small.size(), 40U * 30 * 4) << name;
        EXPECT_EQ(pixelsOf(folder / "quick.png"), small) << name;
        EXPECT_EQ(colourType(folder / "quick.png"), colourType(folder / "small.png")) << name;
        std::set<png_byte> alphas;
        for (std::size_t alpha = 3; alpha < small.size(); alpha += 4) alphas.insert(small[alpha]);
        EXPECT_THAT(alphas, testing::SizeIs(testing::Ge(leastAlphas))) << name;
    }
}

}  // namespace
