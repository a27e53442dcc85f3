#pragma once

#include <string>
#include <string_view>

namespace lt {

/// Wraps rich text in one more tag. An empty text stays empty.
struct RichTagsText {
    static std::string TagBold(std::string_view str);
    static std::string TagUnderline(std::string_view str);
    static std::string TagAlignCenter(std::string_view str);
    static std::string TagAlignLeft(std::string_view str);
    /// `hex` is a colour's name or "#rrggbb". Without `iscolor` the text is unchanged.
    static std::string TagColor(std::string_view str, std::string_view hex, bool iscolor = true);
    /// A link whose id is the word, showing the word and, if configured, its length. Unlike the others it takes
    /// plain text, from anywhere.
    static std::string TagLinkExt(std::string_view str);
};

} // namespace lt
