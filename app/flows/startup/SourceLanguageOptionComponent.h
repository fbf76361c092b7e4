#pragma once
// One option of the source-language list: flag, the language's own name with its "I speak" phrase,
// the English name, and a selection mark. A press marks it and announces
// `SourceLanguageOptionSelectEvent` on the option's own dispatcher.

#include <memory>
#include <string>

#include "app/flows/startup/LanguageSelectEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SourceLanguageOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using SelectListener = TovikLibs::Generic::EventsDispatcher::Callback<SourceLanguageOptionSelectEvent>;

    engine::Ref<engine::Image> optionImage;
    engine::Ref<engine::Image> flagIcon;
    engine::Ref<engine::Image> selectorIcon;
    engine::Ref<TextComponent> languageDisplay;
    engine::Ref<TextComponent> iSpeakDisplay;
    engine::Ref<TextComponent> englishDisplay;
    std::shared_ptr<engine::Sprite> deselectedIcon;
    std::shared_ptr<engine::Sprite> selectedIcon;

    const std::shared_ptr<SourceLanguageDataModel>& sourceLanguageData() const { return _sourceLanguageData; }
    engine::Vector2 originalPosition() const { return _originalPosition; }
    bool isSelected() const { return _isSelected; }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    void setSourceLanguageData(std::shared_ptr<SourceLanguageDataModel> languageData);
    void onSourceLanguageSelect();
    void addListenerOnSourceLanguageSelect(const SelectListener& listener);
    void removeListenerOnSourceLanguageSelect(const SelectListener& listener);
    void setSelectorIcon(bool selected);
    // At the end of the frame: marks the option and moves it to the top of its panel.
    void delaySelectorIcon(bool selected);

    // What the option's main line shows for a language.
    static std::string displayName(const SourceLanguageDataModel& language);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    engine::Step _afterLanguageSet();
    engine::Step _delaySelectorIconStep(bool selected);

    std::shared_ptr<SourceLanguageDataModel> _sourceLanguageData;
    engine::Vector2 _originalPosition;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _isSelected = false;
};
