#pragma once
// The modal loading panel: header texts, the progress bars of its junior and adult layouts, and a
// cancel button announced as `LoadingCancelEvent` on the panel's own dispatcher. The screen that owns
// the work counts its progress and feeds it in.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/LoadingBarComponent.h"
#include "engine/ui/Text.h"

class LoadingCancelEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LoadingCancelEvent")
};

class LoadingPanelComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using CancelListener = TovikLibs::Generic::EventsDispatcher::Callback<LoadingCancelEvent>;

    std::vector<engine::Ref<engine::Text>> headerTexts;
    std::vector<engine::Ref<LoadingBarComponent>> loadingBarComponents;
    engine::Ref<engine::GameObject> juniorVersion;
    engine::Ref<engine::GameObject> adultVersion;

    void setText(const std::string& header);
    void setMax(float max);
    void resetFills();
    // Bars under a hidden layout keep their values.
    void updateProgress(float fill);
    void onCancel();
    void addListenerOnCancel(const CancelListener& listener);
    void removeListenerOnCancel(const CancelListener& listener);

    float currentFill() const { return _currentFill; }
    float maxFill() const { return _maxFill; }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submFixedUpdate() override {}
    void _submOnDestroy() override;

private:
    float _currentFill = 0;
    float _maxFill = 0;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
