#pragma once
// Sizes a scrolling list of tip cards by hand: once every card exists, the automatic layout is
// switched off, the content and its containers are grown from the cards' size classes and the
// cards are placed one below the other.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LessonTipScrollRectAutoAdjust : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    void SetStartCheck(bool value) { _startCheck = value; }
    std::vector<std::string>& GetTipSizeList() { return _tipSize; }
    void CheckScrollRect();
    void AdjustLessonTipsScrollRect(float contentSize, float offSet);
    void AdjustLessonTipsScrollRectChildren(float offSet);
    void ResetLessonTipsScrollRect();
    void Destroy();

    float contentScale() const { return _contentScale; }
    float contentSpacing() const { return _contentSpacing; }
    // The padding value of the last size class.
    float paddingValue() const { return _paddingValue; }

private:
    void _switchLayouts(bool on);

    std::vector<engine::Ref<engine::GameObject>> _scrollContentChildren;
    std::vector<std::string> _tipSize;
    std::string _previousTip;
    bool _startCheck = false;
    float _contentScale = 0;
    float _contentChildOffSet = 0;
    float _contentSpacing = 0;
    float _paddingValue = 0;
    engine::Ref<engine::Image> _buttonPanel;
};
