/*
 * Fills a learner's profile card from the stored profile and the shared statistics, and runs a
 * separate streak panel that loads its data by request. Start writes the card's texts once, while
 * updateText binds the headers to an events dispatcher. The avatar comes through a callback that
 * ends in _setIconImage, whichever image source was asked. The streak panel loops between _request
 * and RetyDownload until a reply arrives or the retries run out, with _failures as the state that
 * carries over between attempts.
 */
#include "app/flows/social/UserReportProfileComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialText.h"
#include "app/services/CacheManager.h"
#include "app/services/StringUtil.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The card's figures are those of the statistics panel.
int32_t UserReportProfileComponent::getTotalXp() { return LeaderboardStats::getTotalXp(); }
int32_t UserReportProfileComponent::getTotalLessonsLearnt() { return LeaderboardStats::getTotalLessonsLearnt(); }
int32_t UserReportProfileComponent::getTotalLessons() { return LeaderboardStats::getTotalLessons(); }
int32_t UserReportProfileComponent::getWordLearnt() { return LeaderboardStats::getWordLearnt(); }
int32_t UserReportProfileComponent::getTotalWords() { return LeaderboardStats::getTotalWords(); }
int32_t UserReportProfileComponent::getGamesPlayed() { return LeaderboardStats::getGamesPlayed(); }
int32_t UserReportProfileComponent::getTotalGames() { return LeaderboardStats::getTotalGames(); }

// Passes on the eventsDispatcher member, so that member has to be set before a call; updateText
// does so first.
void UserReportProfileComponent::_setSourceTextComponent(engine::Text* obj, const std::string& id,
                                                        std::optional<std::vector<SourceReplaceModel>> replace) {
    social::bindSourceText(obj, id, eventsDispatcher, std::move(replace));
}

void UserReportProfileComponent::Start() {
    const UserDataManager& store = UserDataManager::instance();
    // Start needs a loaded user with a profile, since both pointers are dereferenced here without
    // a check.
    const auto& profile = *store.userData()->userProfile;
    const std::string language = LanguageDataManager::instance().getLanguagePresentationName(store.journeyLanguageID());
    if (txt_langaage) txt_langaage->setText(language + " " + social::text("profileReportCardHeaderSuffix"));
    if (txt_name) txt_name->setText(profile.firstName.value_or(""));
    if (txt_xp) txt_xp->setText(StringUtil::toComma(getTotalXp()));
    if (txt_words) txt_words->setText(StringUtil::toComma(getWordLearnt()) + "/" + StringUtil::toComma(getTotalWords()));
    // Lessons and games are joined as plain digits, so 3 learnt out of 40 reads "3/40"; XP and
    // words go through toComma instead.
    if (txt_lessons) txt_lessons->setText(std::to_string(getTotalLessonsLearnt()) + "/" + std::to_string(getTotalLessons()));
    if (txt_games) txt_games->setText(std::to_string(getGamesPlayed()) + "/" + std::to_string(getTotalGames()));
    if (txt_xp_header) txt_xp_header->setText(social::text("profileReportCardXPHeader"));
    if (txt_words_header) txt_words_header->setText(social::text("profileReportCardWordsHeader"));
    if (txt_lessons_header) txt_lessons_header->setText(social::text("profileReportCardLessonsHeader"));
    if (txt_games_header) txt_games_header->setText(social::text("profileReportCardGamesHeader"));
    _setIcon();
    // Runs after _setIcon so that the test below sees a picture which was delivered at once. One
    // that is delivered later goes through _setIconImage and replaces the workplace picture.
    if (store.institutionIsAdultEducation()) {
        if (profileText) profileText->color = DataDefsManager::instance().colourDefs.appAdultBlue.toColor();
        // Only an empty icon or the default one is swapped, so a learner's own picture stays.
        if (user_icon && (!user_icon->texture || user_icon->texture->name == "DefaultSquareIcon")) {
            if (auto workplace = engine::Resources::load<engine::Texture>("MiscUI/ProfileWorkplace")) _setIconImage(workplace);
        }
    }
}

// Chooses the image source by the profile: a non-empty facebookID wins, otherwise the picture is
// asked for by userID, which becomes an empty string when the profile has none.
void UserReportProfileComponent::_setIcon() {
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    engine::Ref<UserReportProfileComponent> self(this);
    // The callback holds a reference and tests it before use, so a picture that arrives after the
    // card is gone is dropped.
    auto deliver = [self](std::shared_ptr<engine::Texture> picture) {
        if (self) self->_setIconImage(picture);
    };
    const std::string facebookID = profile.facebookID.value_or("");
    if (facebookID.empty()) {
        CacheManager::instance().getUserImage(profile.userID.value_or(""), deliver);
    } else {
        CacheManager::instance().getFBImage(facebookID, deliver);
    }
}

// A null texture leaves the present picture and colour untouched, so a failed load does not blank
// the avatar.
void UserReportProfileComponent::_setIconImage(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture || !user_icon) return;
    user_icon->texture = texture;
    user_icon->color = engine::Color::white();
}

void UserReportProfileComponent::updateText(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher) {
    // Stored before the bindings below, because _setSourceTextComponent reads the member and not
    // the parameter.
    eventsDispatcher = dispatcher;
    const std::string language =
        LanguageDataManager::instance().getLanguagePresentationName(UserDataManager::instance().journeyLanguageID());
    // The flag is false for the language name, which is ready text, and true for the suffix, which
    // is a text id; Start looks up the same id with social::text.
    _setSourceTextComponent(txt_langaage.get(), "profileReportCardLanguage",
                            std::vector<SourceReplaceModel>{SourceReplaceModel("{language}", language, false),
                                                            SourceReplaceModel("{suffix}", "profileReportCardHeaderSuffix", true)});
    _setSourceTextComponent(txt_xp_header.get(), "profileReportCardXPHeader");
    _setSourceTextComponent(txt_words_header.get(), "profileReportCardWordsHeader");
    _setSourceTextComponent(txt_lessons_header.get(), "profileReportCardLessonsHeader");
    _setSourceTextComponent(txt_games_header.get(), "profileReportCardGamesHeader");
}

void LeaderboardStreak::Start() {
    _request();
    if (title) title->setText(social::text("leaderboardStreakTitle"));
}

void LeaderboardStreak::_request() {
    engine::Ref<LeaderboardStreak> self(this);
    UserDataManager::instance().getUserStreaks(
        [self](const std::string& data) {
            if (self) self->DownloadSuccess(data);
        },
        [self] {
            if (self) self->RetyDownload();
        });
}

// Resets the failure count, so a later series of retries starts from zero. A reply that cannot be
// read leaves the user's earlier streak record in place.
void LeaderboardStreak::DownloadSuccess(const std::string& data) {
    _failures = 0;
    auto read = engine::json::fromJson<UserStreakDataModel>(data);
    auto& user = UserDataManager::instance().userData();
    if (read.ok() && user) user->userStreaks = std::make_shared<UserStreakDataModel>(std::move(*read));
    if (streakText) streakText->setText(social::text("loginScreen1Header"));
}

void LeaderboardStreak::RetyDownload() {
    // The count goes up before the comparison: with a limit of 3, failures 1 to 3 each schedule
    // another request and the fourth shows the offline text, which makes four requests in all.
    if (++_failures > social::downloadRetries) {
        if (streakText) streakText->setText(social::text("offlineErrorContentGeneric"));
        return;
    }
    invoke("retry", social::downloadRetrySeconds, [this] { _request(); });
}
