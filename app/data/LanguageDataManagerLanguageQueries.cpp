/*
 * Looks up records in the loaded language documents and reads single properties from them. The
 * searches scan a list from the front and give null when the document is not loaded, the key is
 * absent or nothing matches. The getters built on them turn that null into a neutral answer such
 * as false, an empty string, white or the default font. No result is stored between calls, so a
 * getter repeats its scan and sees whichever document is loaded at that moment. The sprite
 * functions stand apart: they build a resource path from an icon ID and do not consult the
 * documents.
 */
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/CaseMapping.h"

namespace {

// Two absent values do not count as equal here, unlike with the plain comparison of optionals, so
// a record without an ID can never match. The comparison is exact, including case.
bool sameID(const std::optional<std::string>& stored, const std::optional<std::string>& wanted) {
    return stored && wanted && *stored == *wanted;
}

const std::string& defaultFontID() { return DataDefsManager::instance().fontDefs.defaultFontID; }

}  // namespace

// If two records share an ID, the first in document order wins. The returned pointer shares
// ownership, so the record stays valid for the caller even if the document is replaced later.
std::shared_ptr<LanguageDataModel> LanguageDataManager::getLanguageByID(
    const std::optional<std::string>& languageID) const {
    if (!_languagesData || !_languagesData->languages || !languageID) return nullptr;
    for (const auto& language : *_languagesData->languages) {
        if (language && sameID(language->languageID, languageID)) return language;
    }
    return nullptr;
}

// Same scan, but the key is compared with the record's target language. Several records may have
// the same target; with two records for "ENG", the earlier one is returned.
std::shared_ptr<LanguageDataModel> LanguageDataManager::getTargetLanguageByID(
    const std::optional<std::string>& languageID) const {
    if (!_languagesData || !_languagesData->languages || !languageID) return nullptr;
    for (const auto& language : *_languagesData->languages) {
        if (language && sameID(language->targetLanguage, languageID)) return language;
    }
    return nullptr;
}

// An unknown language and a record without a presentation name both give an empty string, so the
// caller cannot tell the two apart.
std::string LanguageDataManager::getLanguagePresentationName(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language ? language->presentationName.value_or("") : "";
}

std::string LanguageDataManager::getLanguageTranslationCode(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language ? language->googleSpeechLanguageCode : "";
}

bool LanguageDataManager::languageCanScanPindlets(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language && language->scanPindlets;
}

bool LanguageDataManager::languageCanScanObject(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language && language->scanObject;
}

// The key is the record's language ID, not its target language, because the search goes through
// getLanguageByID.
bool LanguageDataManager::isTargetLanguageRTL(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language && language->rightToLeft;
}

// The default font covers both an unknown language and a record whose font name is empty, so the
// result is empty only if the default itself is.
std::string LanguageDataManager::getTargetLanguageFont(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    if (!language || language->languageFont.empty()) return defaultFontID();
    return language->languageFont;
}

// The pointer leads into the record itself, and the local shared pointer is gone on return. Only
// the loaded document then keeps the map alive, so use the result at once and do not hold it
// across a reload. Changes made through it alter the shared record.
LanguageGenderMap* LanguageDataManager::getLanguageGenders(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language ? &language->languageGenders : nullptr;
}

// White is the answer whenever no colour can be found: unknown language, absent gender, no entry,
// or an entry that is null.
Colour32 LanguageDataManager::getLanguageGenderColor(const std::optional<std::string>& languageID,
                                                     const std::optional<std::string>& wordGender) const {
    const Colour32 white = DataDefsManager::instance().colourDefs.fullWhite;
    LanguageGenderMap* genders = getLanguageGenders(languageID);
    if (!genders || !wordGender) return white;
    // The gender is upper-cased before the search, so "f" finds an entry stored as "F". Keys in
    // the map must therefore be upper case to be found.
    auto entry = genders->find(engine::text::CaseMapping::toUpperInvariant(*wordGender));
    if (entry == genders->end() || !entry->second) return white;
    const auto& rgb = entry->second->rgbColour;
    // A missing channel counts as 0. Only the low byte of a value is kept, so 255 stays 255 but
    // 300 becomes 44: values wrap round and are not clamped.
    auto channel = [&rgb](const char* key) {
        auto found = rgb.find(key);
        return static_cast<uint8_t>(found == rgb.end() ? 0 : (found->second & 0xFF));
    };
    return Colour32{channel("R"), channel("G"), channel("B"), 255};
}

bool LanguageDataManager::sourceIsTarget(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language && language->sourceLanguage == language->targetLanguage;
}

bool LanguageDataManager::isEAL(const std::optional<std::string>& languageID) const {
    auto language = getLanguageByID(languageID);
    return language && language->targetLanguage == "ENG";
}

// Every path ends in a non-empty text: "Hello" stands in for an absent ID, an unknown language, an
// empty list and an empty entry in the list.
std::string LanguageDataManager::getRandomLanguageGreeting(const std::optional<std::string>& languageID) const {
    static const std::string hello = "Hello";
    if (!languageID || languageID->empty()) return hello;
    auto language = getLanguageByID(languageID);
    if (!language || language->greetings.empty()) return hello;
    const auto& greetings = language->greetings;
    // A single greeting needs no random draw. The indexing relies on the upper bound being
    // exclusive: with three greetings the index has to be 0, 1 or 2.
    const size_t index =
        greetings.size() == 1 ? 0 : static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(greetings.size())));
    const std::string& greeting = greetings[index];
    return greeting.empty() ? hello : greeting;
}

std::shared_ptr<SourceLanguageDataModel> LanguageDataManager::getSourceLanguage(
    const std::optional<std::string>& sourceLanguage) const {
    if (!_sourceLanguagesData || !sourceLanguage) return nullptr;
    for (const auto& language : _sourceLanguagesData->languages) {
        if (language && language->sourceLanguage == *sourceLanguage) return language;
    }
    return nullptr;
}

// False also while the source languages are not loaded yet, so it does not prove that the language
// is unknown.
bool LanguageDataManager::doesSourceLanguageExist(const std::optional<std::string>& sourceLanguage) const {
    return getSourceLanguage(sourceLanguage) != nullptr;
}

bool LanguageDataManager::isSourceLanguageRTL(const std::optional<std::string>& sourceLanguage) const {
    auto language = getSourceLanguage(sourceLanguage);
    return language && language->rightToLeft;
}

// Only a missing record leads to the default font; a record's own font name is returned as it is,
// even when empty.
std::string LanguageDataManager::getSourceLanguageFont(const std::optional<std::string>& sourceLanguage) const {
    auto language = getSourceLanguage(sourceLanguage);
    return language ? language->languageFont : defaultFontID();
}

std::string LanguageDataManager::getSourceLanguageTranslationCode(
    const std::optional<std::string>& sourceLanguage) const {
    auto language = getSourceLanguage(sourceLanguage);
    return language ? language->googleTranslateLanguageCode : "";
}

bool LanguageDataManager::sourceLanguageHasScanObjectAudio(const std::optional<std::string>& sourceLanguage) const {
    auto language = getSourceLanguage(sourceLanguage);
    return language && language->scanObjectSourceAudio;
}

// Depends on the loaded app text and not on the source language list, so the answer is false until
// app text is present.
bool LanguageDataManager::sourceIsEnglish() const { return _appTextData && _appTextData->sourceLanguage == "ENG"; }

// Falls back to the default flag when the ID is absent or empty or its own sprite does not load.
std::shared_ptr<engine::Sprite> LanguageDataManager::getLanguageSpriteLocation(
    const std::optional<std::string>& lessonIconID) const {
    if (auto flag = _contentIcon("ContentIcons/Flags/", lessonIconID)) return flag;
    return engine::Resources::load<engine::Sprite>("ContentIcons/Flags/DEFAULT");
}

// Has no default picture, so the caller must be ready for null.
std::shared_ptr<engine::Sprite> LanguageDataManager::getLoadingFlagSpriteLocation(
    const std::optional<std::string>& lessonIconID) const {
    return _contentIcon("ContentIcons/LoadingFlags/", lessonIconID);
}


// The folder must end with a slash, since the path is a plain concatenation: "ContentIcons/Flags/"
// and "fr" give "ContentIcons/Flags/FR". Icon resources therefore need upper-case names.
std::shared_ptr<engine::Sprite> LanguageDataManager::_contentIcon(const std::string& folder,
                                                                 const std::optional<std::string>& id) {
    if (!id || id->empty()) return nullptr;
    // The resource loader refuses ids that would leave the folder.
    return engine::Resources::load<engine::Sprite>(folder + engine::text::CaseMapping::toUpperInvariant(*id));
}
