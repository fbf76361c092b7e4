#pragma once
// WordSearch: the answer hidden as a path in a 4 x 4 letter grid, found by dragging across
// neighbouring tiles. An inactivity clock marks the first letter at 5 s and shows the answer at
// 10 s; the skip button reveals the path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameEvents.h"
#include "app/games/word/GridGenerator.h"
#include "engine/core/GameObject.h"

class FSMWordSearchController;
class AnswerTileView;

class WordSearchGameComponent : public Singleton<WordSearchGameComponent> {
public:
    static constexpr int32_t STATE_HELP = 0;
    static constexpr int32_t STATE_SKIP = 1;
    enum class RoundEnd { Right, RightAfterReveal, Skipped, Cancelled };

    int32_t size_x = -1;
    int32_t size_y = -1;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> answer;
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> btn_option;
    engine::Ref<engine::GameObject> btn_pause;
    std::shared_ptr<GridGenerator> grid;
    std::vector<engine::Ref<GridDataModel>> selection;
    std::string id;
    std::string target;
    std::string word;
    std::string test_word;
    bool highlighted = false;
    int32_t index = 0;
    bool isAnimating = false;
    int32_t first_row = -1;
    int32_t first_col = -1;
    std::vector<GridGenerator::Cell> positions;
    float time = 0;
    float elapsed = 0;
    int32_t seconds = -1;
    int32_t current_seconds = -1;
    bool has_skipped = false;
    bool is_active = false;
    bool is_highlighted = false;
    bool is_revealed = false;
    bool is_timer_active = true;
    int32_t option_state = STATE_SKIP;
    int32_t time_correct = 0;

    void init(FSMWordSearchController* controller, int32_t correctSeconds);
    void setupWord(const std::string& wordID, const std::string& prompt, const std::string& answerWord,
                   const std::vector<std::string>& buffers);
    void StartGame();
    void checkWord();
    void updateSelection(int32_t mode, GridDataModel* model);
    void onPause(const GamePauseEvent& e);
    void resetTimer();
    void onCompleteState(int32_t value);
    void onStateChange();
    void RemoveBackGroundAssets();
    // Ends the round without showing anything (no words, an answer the grid cannot hold).
    void cancelRound();

    void Update() override;

    // The tile at a cell, or none.
    GridDataModel* tileAt(int32_t row, int32_t col) const;
    static void paint(GridDataModel* tile, Colour32 ColourDataDefs::*stroke, Colour32 ColourDataDefs::*fill,
                      Colour32 ColourDataDefs::*textColour);

private:
    void _setupGrid();
    engine::GameObject* _setupTile(int32_t x, int32_t y);
    void _setupItem(engine::GameObject* obj, int32_t x, int32_t y, const std::string& value);
    void _onComplete(const std::vector<GridGenerator::Cell>& path);
    void _onCancel();
    void _onReveal();
    void _onSkip();
    void _resetGrid();
    void _endRound(RoundEnd how);
    float _now() const;
    AnswerTileView* _answerView() const;

    engine::Step _tileAnimation(engine::Ref<GridDataModel> tile, int32_t order);
    engine::Step _skipReveal();
    engine::Step _finish(RoundEnd how);

    FSMWordSearchController* _controller = nullptr;
    bool _ended = false;
};
