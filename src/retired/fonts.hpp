/*
 * Gathers the fonts, sizes and colours of the word game's texts as default member values, so a
 * plain Fonts object is ready for use.
 */
#pragma once

#include "core/functions/numbers.hpp"

namespace retired {

// The path is a bare pointer that the style does not own: give it a literal or other text that
// outlives the style.
struct FontStyle {
    const char* path;
    double size;
    engine::Color color;
};

/// The word game's styles of text.
struct Fonts {
    static constexpr const char* kBlackFace = "data/font/ariblk.ttf";
    static constexpr const char* kMediumFace = "data/font/Roboto-Medium.ttf";
    static constexpr const char* kPlainFace = "data/font/arial.ttf";
    // Shared by title, title2, button and selectLanguage, so a change here recolours all four.
    static constexpr engine::Color kBrown = core::SetColor(128, 75, 33);

    FontStyle title{kBlackFace, 46, kBrown};
    FontStyle title2{kBlackFace, 42, kBrown};
    FontStyle subTitle{kBlackFace, 40, engine::kWhite};
    FontStyle version{kBlackFace, 32, engine::kWhite};
    FontStyle button{kBlackFace, 40, kBrown};
    FontStyle select{kMediumFace, 52, core::SetColor(36, 191, 248)};
    FontStyle selectLanguage{kBlackFace, 42, kBrown};
    FontStyle multiView{kMediumFace, 48, core::SetColor(255, 191, 34)};
    FontStyle corporation{kBlackFace, 32, engine::kWhite};
    FontStyle notification{"data/font/Yanone-Bold.ttf", 42, engine::kWhite};
    FontStyle view{kPlainFace, 32, core::SetColor(255, 255, 0)};
    FontStyle puzzle{kPlainFace, 50, engine::kWhite};
    FontStyle rate{"data/font/arialbi.ttf", 42, engine::kWhite};
};

}  // namespace retired
