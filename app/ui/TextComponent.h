#pragma once
// The app's text widget for words of the learner's source language or of the target language: the
// language's font, left and right alignment mirrored for right-to-left languages, and a display form
// for right-to-left Arabic-block text, since the engine draws code points in the order given.
// `text()` gives the display form (what is drawn); `BaseText()` gives the stored text.

#include <optional>
#include <string>

#include "engine/ui/Text.h"

class TextComponent : public engine::Text {
public:
    bool isSource = true;
    bool keepAlignment = false;
    // The screen sets language, direction and font itself.
    bool overrideSourceRTL = false;
    // Put at the end of every generated line of the display form.
    char16_t LineEnding = u'\n';

    void Awake() override;
    std::string text() const override;
    void setText(const std::string& value) override { setStoredText(value); }
    const std::string& BaseText() const { return _text; }

    const std::optional<std::string>& sourceLanguage() const { return _sourceLanguage; }
    void setSourceLanguage(std::optional<std::string> value) { _sourceLanguage = std::move(value); }
    const std::optional<std::string>& targetLanguage() const { return _targetLanguage; }
    void setTargetLanguage(std::optional<std::string> value) { _targetLanguage = std::move(value); }
    const std::optional<std::string>& fontID() const { return _fontID; }
    bool textIsRTL() const { return _isRTL; }

    // Languages from the user store, then font and alignment; nothing with `overrideSourceRTL`.
    void setTextConfig();
    void overrideTextToRTL(bool isRTL, const std::optional<std::string>& sourceLanguage,
                           const std::string& textToDisplay, const std::optional<std::string>& fontID);
    void overrideIsSource();
    void overrideTargetFont();

    // The font id is the Arabic font's.
    bool isRTL() const;
    static bool containsArabicCharacter(const std::string& s);
    static bool containsHindiCharacter(const std::string& s);
    static bool sourceIsHindi() { return false; }
    static bool sourceIsGujarati() { return false; }
    static bool containsGujaratiCharacter(const std::string& /*s*/) { return false; }

private:
    // The regular or bold font of `_fontID`, in the weight of the current font.
    void loadFontVariant();
    void mirrorAlignment(bool toRightToLeft, bool mapBack);
    std::string arabicForm() const;
    std::string reversedLinesForm() const;
    engine::TextLayout layoutOf(const std::string& value) const;

    bool _isRTL = false;
    std::optional<std::string> _fontID;
    std::optional<std::string> _sourceLanguage;
    std::optional<std::string> _targetLanguage;
};

// A one-shot tool for screen authors: replaces the object's plain text widget by a TextComponent
// with the same settings, then removes itself.
class TextConverter : public engine::Component {
public:
    void update();
};
