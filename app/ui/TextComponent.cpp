/*
 * Gives a text widget the font, alignment and drawn string that its language needs. The
 * configuring methods set the font id, and some also the direction, then load the font and end
 * with shownTextChanged so that the display form is taken again. That form is not stored: text()
 * derives it from _text at each call by laying the string out in the current rect, so it depends
 * on size and font as well as on the words. The converter at the end moves a plain widget's
 * settings into a new TextComponent.
 */
#include "app/ui/TextComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf16.h"

using engine::TextAnchor;
using engine::text::Utf16;

namespace {

bool endsWithLineBreak(const std::u16string& s) { return !s.empty() && (s.back() == u'\n' || s.back() == u'\r'); }

// Compares UTF-16 units, so 0x06 covers U+0600 to U+06FF and 0x09 covers U+0900 to U+09FF.
// Characters beyond U+FFFF arrive as surrogates with high bytes 0xD8 to 0xDF and match neither.
bool containsUnitWithHighByte(const std::string& s, char16_t highByte) {
    for (char16_t unit : Utf16::fromUtf8(s)) {
        if ((unit >> 8) == highByte) return true;
    }
    return false;
}

}  // namespace

void TextComponent::Awake() {
    engine::Text::Awake();
    setTextConfig();
}

void TextComponent::setTextConfig() {
    if (engine::Application::isEditor() || overrideSourceRTL) return;
    _sourceLanguage = UserDataManager::instance().getProfileSourceLanguage();
    _targetLanguage = UserDataManager::instance().journeyLanguageID();
    const auto& languages = LanguageDataManager::instance();
    if (isSource) {
        _isRTL = languages.isSourceLanguageRTL(_sourceLanguage);
        _fontID = languages.getSourceLanguageFont(_sourceLanguage);
    } else {
        _isRTL = languages.isTargetLanguageRTL(_targetLanguage);
        _fontID = languages.getTargetLanguageFont(_targetLanguage);
    }
    // The default font id keeps the font the widget already has. A widget without a font is
    // skipped too, since there is no weight to match.
    if (_fontID != DataDefsManager::instance().fontDefs.defaultFontID && font) loadFontVariant();
    // With mapBack set, a left-to-right language also turns right-hand anchors into left-hand
    // ones, so a text meant to stay on the right needs keepAlignment.
    if (!keepAlignment) mirrorAlignment(_isRTL, true);
    shownTextChanged();  // the display form follows the direction
}

// Unlike setTextConfig, this leaves right-hand anchors alone when isRTL is false, and it touches
// neither isSource nor the target language.
void TextComponent::overrideTextToRTL(bool isRTL, const std::optional<std::string>& sourceLanguage,
                                      const std::string& textToDisplay, const std::optional<std::string>& fontID) {
    _isRTL = isRTL;
    _fontID = fontID;
    _sourceLanguage = sourceLanguage;
    setText(textToDisplay);
    if (_fontID != DataDefsManager::instance().fontDefs.defaultFontID) loadFontVariant();
    if (!keepAlignment && _isRTL) mirrorAlignment(true, false);
    // Font and alignment may have changed since setText, and the line breaks of the display form
    // depend on the font.
    shownTextChanged();
}

// Takes the source language stored earlier; _isRTL and the alignment stay as the last
// configuration left them.
void TextComponent::overrideIsSource() {
    isSource = true;
    _fontID = LanguageDataManager::instance().getSourceLanguageFont(_sourceLanguage);
    loadFontVariant();
    shownTextChanged();
}

void TextComponent::overrideTargetFont() {
    isSource = false;
    _fontID = LanguageDataManager::instance().getTargetLanguageFont(_targetLanguage);
    loadFontVariant();
    shownTextChanged();
}

void TextComponent::loadFontVariant() {
    const auto& fonts = DataDefsManager::instance().fontDefs;
    const std::string id = _fontID.value_or("");
    // Must be read before the font is replaced, so that a bold widget stays bold in the new
    // language. Without a current font the regular variant is chosen.
    const bool bold = font && fonts.fontIsBold(font->name());
    auto loaded = engine::Resources::load<engine::Font>("Fonts/" + (bold ? fonts.getBoldFont(id) : fonts.getRegularFont(id)));
    // A font file missing from the machine keeps the current font rather than drawing nothing.
    if (loaded) font = std::move(loaded);
}

// Centred anchors fall through unchanged, and repeating a call with the same arguments changes
// nothing more.
void TextComponent::mirrorAlignment(bool toRightToLeft, bool mapBack) {
    if (toRightToLeft) {
        if (alignment == TextAnchor::LowerLeft) alignment = TextAnchor::LowerRight;
        else if (alignment == TextAnchor::MiddleLeft) alignment = TextAnchor::MiddleRight;
        else if (alignment == TextAnchor::UpperLeft) alignment = TextAnchor::UpperRight;
    } else if (mapBack) {
        if (alignment == TextAnchor::LowerRight) alignment = TextAnchor::LowerLeft;
        else if (alignment == TextAnchor::MiddleRight) alignment = TextAnchor::MiddleLeft;
        else if (alignment == TextAnchor::UpperRight) alignment = TextAnchor::UpperLeft;
    }
}

bool TextComponent::isRTL() const { return DataDefsManager::instance().fontDefs.isRTL(_fontID.value_or("")); }

bool TextComponent::containsArabicCharacter(const std::string& s) { return containsUnitWithHighByte(s, 0x06); }

bool TextComponent::containsHindiCharacter(const std::string& s) { return containsUnitWithHighByte(s, 0x09); }

// Right-to-left text without a unit from U+0600 to U+06FF, such as Hebrew, is returned as stored
// and untrimmed. For the rest, isRTL() asks the font table about _fontID, while _isRTL is the
// direction that was configured.
std::string TextComponent::text() const {
    if (!_isRTL || !containsArabicCharacter(_text)) return _text;
    return StringUtil::trim(isRTL() ? arabicForm() : reversedLinesForm());
}

engine::TextLayout TextComponent::layoutOf(const std::string& value) const {
    return engine::TextLayout::generate(value, generationSettings(rectTransform()->rect().size()));
}

// Wrap points are found on the stored order and written in as explicit breaks before shaping. With
// 12 units and lines starting at 0 and 7, the result is units 0 to 6, LineEnding, then units 7 to
// 11.
std::string TextComponent::arabicForm() const {
    const engine::TextLayout layout = layoutOf(_text);
    const std::u16string stored = Utf16::fromUtf8(_text);
    const auto size = static_cast<int32_t>(stored.size());
    std::u16string result;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // substr throws when its start lies past the end, so the layout's index is bounded first.
        const int32_t start = std::clamp(layout.lines[i].startCharIdx, 0, size);
        if (i + 1 == layout.lines.size()) {
            result += stored.substr(start);
            break;
        }
        // The lower bound keeps the length from going negative, which substr would take as "up to
        // the end".
        const int32_t next = std::clamp(layout.lines[i + 1].startCharIdx, start, size);
        result += stored.substr(start, next - start);
        if (!result.empty() && !endsWithLineBreak(result)) result += LineEnding;
    }
    return engine::text::ArabicShaper::fix(Utf16::toUtf8(result), false);
}

// Puts the lines in opposite order while each keeps its own reading order: reverse everything,
// wrap, then reverse each line back. "ab cd ef" becomes "fe dc ba"; wrapped at 3 it gives " ef"
// and then "ab cd". A single line needs none of this and is returned as stored.
std::string TextComponent::reversedLinesForm() const {
    const engine::TextLayout layout = layoutOf(_text);
    if (layout.lines.empty()) return "";
    if (layout.lines.size() == 1) return _text;
    const std::string reversedText = StringUtil::reverse(_text);
    const engine::TextLayout reversedLayout = layoutOf(reversedText);
    const std::u16string reversed = Utf16::fromUtf8(reversedText);
    const auto size = static_cast<int32_t>(reversed.size());
    std::u16string result;
    for (size_t i = 0; i < reversedLayout.lines.size(); ++i) {
        const bool last = i + 1 == reversedLayout.lines.size();
        const int32_t start = std::clamp(reversedLayout.lines[i].startCharIdx, 0, size);
        const int32_t end = last ? size : std::clamp(reversedLayout.lines[i + 1].startCharIdx, start, size);
        result += Utf16::fromUtf8(StringUtil::reverse(Utf16::toUtf8(reversed.substr(start, end - start))));
        if (!last && !endsWithLineBreak(result)) result += LineEnding;
    }
    return Utf16::toUtf8(result);
}

void TextConverter::update() {
    engine::GameObject* owner = gameObject();
    auto* plain = owner->getComponent<engine::Text>();
    // A TextComponent is itself an engine::Text, so without the cast an already converted object
    // would be converted again.
    if (!plain || dynamic_cast<TextComponent*>(plain)) {
        engine::destroyImmediate(this);
        return;
    }
    const bool bestFit = plain->resizeTextForBestFit;
    const int32_t minSize = plain->resizeTextMinSize, maxSize = plain->resizeTextMaxSize;
    const auto plainFont = plain->font;
    const int32_t fontSize = plain->fontSize;
    const auto fontStyle = plain->fontStyle;
    const auto alignment = plain->alignment;
    const std::string value = plain->text();
    const engine::Color colour = plain->color;
    const bool raycastTarget = plain->raycastTarget;
    const float lineSpacing = plain->lineSpacing;
    const auto horizontal = plain->horizontalOverflow;
    const auto vertical = plain->verticalOverflow;
    const bool richText = plain->supportRichText;
    // Every setting was copied to a local above because plain is gone after this call.
    engine::destroyImmediate(plain);

    auto* replacement = owner->addComponent<TextComponent>();
    replacement->resizeTextForBestFit = bestFit;
    replacement->resizeTextMinSize = minSize;
    replacement->resizeTextMaxSize = maxSize;
    replacement->font = plainFont;
    replacement->fontSize = fontSize;
    replacement->fontStyle = fontStyle;
    replacement->alignment = alignment;
    replacement->setText(value);
    replacement->color = colour;
    replacement->raycastTarget = raycastTarget;
    replacement->lineSpacing = lineSpacing;
    replacement->horizontalOverflow = horizontal;
    replacement->verticalOverflow = vertical;
    replacement->supportRichText = richText;
    // Has to stay last, since this object no longer exists afterwards.
    engine::destroyImmediate(this);
}
