#pragma once
// The picture answer option: a word's icon, or its photo filling the option's height.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

class MatchIconAnswerOption : public BaseLessonChallengeAnswerOptionComponent {
public:
    engine::Ref<engine::RawImage> iconImage;

    void setWordData(const std::string& wordID, const std::string& imageURL, bool photoView,
                     const std::string& cachePath);
    void onSelect() override;

    const std::string& imageURL() const { return _imageURL; }
    bool photoView() const { return _photoView; }

protected:
    void _submUpdate() override;
    void _setImage(const std::shared_ptr<engine::Texture>& texture);

    std::string _imageURL;
    bool _photoView = false;
};
