/*
 * Declares the panel and the option it creates for each piece of the text. The panel owns the list
 * of options and its own shown state, while each option holds its word and tick, so a reader of
 * the selection walks wordOptions() and asks each component.
 */
#pragma once
// A panel that lists the words of a recognised text as options the learner can tick.

#include <memory>
#include <string>
#include <vector>

#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SimplifyPanelComponent : public engine::Component {
public:
    static constexpr const char* wordOptionTemplate = "Templates/ScanObject/SimplifyWordOption";
    static constexpr double slideSeconds = 0.75;

    engine::Ref<PopUpDialogControllerOption> dialogBox;
    engine::Ref<engine::Text> simplifyDescription;
    engine::Ref<engine::Text> simplifyButonText;
    engine::Ref<engine::GameObject> scrollIndicator;
    engine::Ref<engine::RectTransform> scrollArea;
    engine::Ref<engine::GameObject> contentPanel;

    const std::string& fullText() const { return _fullText; }
    // After resetText the list keeps its entries until the next setText, so test each reference
    // before use.
    const std::vector<engine::Ref<engine::GameObject>>& wordOptions() const { return _wordOptions; }
    bool showing() const { return _showing; }

    void Awake() override;
    void setText(const std::string& fullText);
    void resetText();
    void showPanel(bool show);

private:
    void _animatePanel(float moveTo);
    engine::Step _showScrollIndicator();

    std::string _fullText;
    std::vector<engine::Ref<engine::GameObject>> _wordOptions;
    engine::Ref<engine::RectTransform> _rect;
    // Must agree with where the panel sits: showPanel picks the direction of its relative move
    // from this flag, and the first call with true moves the panel up.
    bool _showing = false;
};

class SimplifyWordOptionComponent : public engine::Component {
public:
    engine::Ref<engine::Image> selectedIcon;
    std::shared_ptr<engine::Sprite> selectedIconImage;
    std::shared_ptr<engine::Sprite> unselectedIconImage;
    std::string word;
    bool selected = false;

    void setText(const std::string& word);
    void onSelect();

private:
    void _setSelected();
};
