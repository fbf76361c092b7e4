/*
 * Prepares a text and its font for the source or the target language. Each getText or setFont call
 * builds a TranslationTextModel, which reads the current user's languages, directions and fonts
 * from the stores, so a changed language takes effect on the next call. getText wraps first and
 * then, for a right-to-left language, shapes or reverses the result. processArabicText and
 * processText do the same two steps without consulting the stores.
 */
#include "app/services/TranslationTextUtil.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/StringUtil.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

TranslationTextModel::TranslationTextModel() {
    const auto& users = UserDataManager::instance();
    sourceLanguage = users.getProfileSourceLanguage();
    const auto& user = users.userData();
    // Each link of this chain may be missing. The target language then stays empty and goes into
    // the target look-ups that way.
    if (user && user->userProfile && user->userProfile->selectedLanguage &&
        user->userProfile->selectedLanguage->learningJourneyLanguage) {
        targetLanguage = user->userProfile->selectedLanguage->learningJourneyLanguage->languageID;
    }
    const auto& languages = LanguageDataManager::instance();
    isSourceRTL = languages.isSourceLanguageRTL(sourceLanguage);
    isTargetRTL = languages.isTargetLanguageRTL(targetLanguage);
    sourceFontID = languages.getSourceLanguageFont(sourceLanguage);
    targetFontID = languages.getTargetLanguageFont(targetLanguage);
}

std::string TranslationTextModel::toString() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    // A missing target language prints as nothing, just like an empty one.
    return "TranslationTextModel [source:" + sourceLanguage + ", target:" + targetLanguage.value_or("") +
           ", sourceRTL:" + flag(isSourceRTL) + ", targetRTL:" + flag(isTargetRTL) + " sourceFontID:" + sourceFontID +
           " targetFontID:" + targetFontID + "]";
}

bool TranslationTextUtil::isCharacterBased(const std::string& fontID) {
    // The answer is the font table's right-to-left flag; getText uses it to choose shaping over
    // reversal.
    return DataDefsManager::instance().fontDefs.isRTL(fontID);
}

std::string TranslationTextUtil::convertWord(const std::string& input, int32_t lineLength) {
    // A text that fits is returned untouched, with its outer spaces and line breaks; a longer one
    // comes back trimmed.
    if (lineLength >= Utf16::length(input)) return input;
    std::string out;
    for (const std::string& line : splitKeepingEmpty(input, '\n')) {
        std::string current;
        for (const std::string& word : splitKeepingEmpty(line, ' ')) {
            std::string candidate = current + word + " ";
            // The trailing space counts too. With lineLength 8, "one two " just fits, "one two
            // three " does not, and the result is "one two" and "three" on two lines.
            if (Utf16::length(candidate) > lineLength) {
                // Trimming the whole output also removes a line break it already ends with, so a
                // word too long for any line does not leave a blank line before it.
                out = StringUtil::trim(out + current) + "\n";
                candidate = word + " ";
            }
            current = candidate;
        }
        out += current + "\n";
    }
    return StringUtil::trim(out);
}

std::string TranslationTextUtil::getText(const std::string& text, int32_t line_length, Type type) {
    const TranslationTextModel model;
    const bool rtl = type == Type::Source ? model.isSourceRTL : model.isTargetRTL;
    // Wrapping needs the words in reading order, so it comes before shaping and reversal.
    const std::string wrapped = convertWord(text, line_length);
    if (!rtl) return wrapped;
    const std::string& fontID = type == Type::Source ? model.sourceFontID : model.targetFontID;
    if (isCharacterBased(fontID)) return engine::text::ArabicShaper::fix(wrapped, false);
    return StringUtil::reverse(wrapped);
}

namespace {

// The font of the language of `type` in the weight of `current`; none when it does not load.
std::shared_ptr<engine::Font> fontForLanguage(const engine::Font& current, TranslationTextUtil::Type type) {
    const TranslationTextModel model;
    const std::string& fontID = type == TranslationTextUtil::Type::Source ? model.sourceFontID : model.targetFontID;
    const auto& fonts = DataDefsManager::instance().fontDefs;
    // The weight is judged by the current font's name, which is why both setFont overloads need a
    // text that already has a font.
    const bool bold = fonts.fontIsBold(current.name());
    return engine::Resources::load<engine::Font>("Fonts/" + (bold ? fonts.getBoldFont(fontID) : fonts.getRegularFont(fontID)));
}

}  // namespace

void TranslationTextUtil::setFont(engine::Text* text, Type type, const std::string& /*material*/) {
    if (!text || !text->font) return;
    // A font that fails to load leaves the present one in place, so the text never ends up without
    // a font.
    if (auto loaded = fontForLanguage(*text->font, type)) text->font = std::move(loaded);
}

void TranslationTextUtil::setFont(engine::TextMesh* text, Type type, const std::string& material) {
    if (!text || !text->font) return;
    if (auto loaded = fontForLanguage(*text->font, type)) text->font = std::move(loaded);
    if (material.empty()) {
        text->setMaterial(nullptr);  // glyphs carry their own picture: the default material draws them
        return;
    }
    // The glyph picture stays the font's own; the material gives the rest of the look.
    if (auto loaded = engine::Resources::load<engine::Material>("Fonts/Material/" + material)) {
        loaded->mainTexture = nullptr;
        text->setMaterial(std::move(loaded));
    }
}

// Shapes whatever it is given; the language ID has no part in the result, so the caller must know
// that the text is Arabic.
std::string TranslationTextUtil::processArabicText(const std::string& /*languageID*/, const std::string& text,
                                                   int32_t lineLength) {
    return engine::text::ArabicShaper::fix(convertWord(text, lineLength), false);
}

std::string TranslationTextUtil::processText(const std::string& text, int32_t lineLength) {
    return StringUtil::reverse(convertWord(text, lineLength));
}
