#pragma once
// The learner's report card in the journey's profile card: avatar, journey language, name, XP,
// words, lessons and games. `LeaderboardStreak` is the "Weekly Achievement" panel that fetches the
// learner's streak record, retrying a few times before it says the learner is offline.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine
class TextComponent;

class UserReportProfileComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> user_icon;
    engine::Ref<TextComponent> txt_langaage, txt_name, txt_xp, txt_words, txt_lessons, txt_games, txt_xp_header,
        txt_words_header, txt_lessons_header, txt_games_header;
    engine::Ref<engine::Image> profileText;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;

    void Start() override;
    void updateText(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher);

    static int32_t getTotalXp();
    static int32_t getTotalLessonsLearnt();
    static int32_t getTotalLessons();
    static int32_t getWordLearnt();
    static int32_t getTotalWords();
    static int32_t getGamesPlayed();
    static int32_t getTotalGames();

private:
    void _setIcon();
    void _setIconImage(const std::shared_ptr<engine::Texture>& texture);
    void _setSourceTextComponent(engine::Text* obj, const std::string& id,
                                 std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
};

class LeaderboardStreak : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> streakText;

    void Start() override;
    void DownloadSuccess(const std::string& data);
    void RetyDownload();

private:
    void _request();
    int32_t _failures = 0;
};
