#pragma once
// Text and font preparation for the games' texts, which cannot shape right-to-left scripts: word
// wrapping, and for right-to-left languages Arabic shaping or reversal.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Font;
class Text;
class TextMesh;
}

// The language facts of one call, read afresh from the stores.
struct TranslationTextModel {
    TranslationTextModel();

    std::string sourceLanguage;
    std::optional<std::string> targetLanguage;
    bool isSourceRTL = false;
    bool isTargetRTL = false;
    std::string sourceFontID;
    std::string targetFontID;

    std::string toString() const;
};

class TranslationTextUtil {
public:
    enum class Type : int32_t { Source = 0, Target = 1 };

    // The font of the language of `type` in the weight of the current font. The scene text also takes
    // the material "Fonts/Material/" + `material` (none: the font's own); the interface text has no
    // material of its own, so there `material` is not applied.
    static void setFont(engine::Text* text, Type type, const std::string& material);
    static void setFont(engine::TextMesh* text, Type type, const std::string& material);
    static std::string getText(const std::string& text, int32_t line_length, Type type);
    static bool isCharacterBased(const std::string& fontID);
    // Never breaks inside a word.
    static std::string convertWord(const std::string& input, int32_t lineLength);
    static std::string processArabicText(const std::string& languageID, const std::string& text, int32_t lineLength);
    static std::string processText(const std::string& text, int32_t lineLength);
};
