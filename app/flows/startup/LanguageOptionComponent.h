/*
 * Declares the state one list option keeps: its language, its mark and a resting position,
 * readable from outside but changed through its methods. The two steps among the private methods
 * finish work that setLanguageData and delaySelectorIcon start, so their results appear at a later
 * frame end.
 */
#pragma once
// One option of the target-language list: flag, the language's name, a description of what it
// offers, and a selection mark. A press marks it and announces `LanguageOptionSelectEvent` on the
// option's own dispatcher.

#include <memory>
#include <string>

#include "app/flows/startup/LanguageSelectEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class LanguageOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using SelectListener = TovikLibs::Generic::EventsDispatcher::Callback<LanguageOptionSelectEvent>;

    engine::Ref<engine::Image> optionImage;
    engine::Ref<engine::Image> flagIcon;
    engine::Ref<engine::Image> selectorIcon;
    engine::Ref<TextComponent> languageDisplay;
    engine::Ref<TextComponent> descriptionDisplay;
    // May be empty; an unmarked option then hides its selector image.
    std::shared_ptr<engine::Sprite> deselectedIcon;
    // May be empty; a marked option then still shows the selector image, with the picture and
    // colour it had before.
    std::shared_ptr<engine::Sprite> selectedIcon;

    const std::shared_ptr<LanguageDataModel>& languageData() const { return _languageData; }
    // Local position recorded at the second frame end after setLanguageData on an active option.
    // The list's entry animation places options relative to it, so it shouldn't be relied on
    // before then.
    engine::Vector2 originalPosition() const { return _originalPosition; }
    bool isSelected() const { return _isSelected; }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    void setLanguageData(std::shared_ptr<LanguageDataModel> languageData, const std::string& description,
                         const std::string& fontID);
    void onLanguageSelect();
    void addListenerOnLanguageSelect(const SelectListener& listener);
    void removeListenerOnLanguageSelect(const SelectListener& listener);
    void setSelectorIcon(bool selected);
    void delaySelectorIcon(bool selected);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    engine::Step _afterLanguageSet();
    engine::Step _delaySelectorIconStep(bool selected);

    std::shared_ptr<LanguageDataModel> _languageData;
    engine::Vector2 _originalPosition;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _isSelected = false;
};
