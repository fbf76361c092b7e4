#include "app/games/engine/GameScenes.h"

#include "app/games/arcade/racer/RacerTemplates.h"
#include "app/games/arcade/starword/StarWordTemplates.h"
#include "app/games/arcade/wordflip/WordFlipTemplates.h"
#include "app/games/engine/GameEngineScene.h"
#include "app/games/engine/GameEngineTemplates.h"
#include "app/games/word/WordMatchTemplates.h"
#include "app/games/word/WordSearchTemplates.h"
#include "app/games/word/WordSpinTemplates.h"
#include "app/games/word/WordTapTemplates.h"

void registerGameScenes() {
    registerGameEngineScene();
    registerGameEngineTemplates();
    registerWordMatchTemplates();
    registerWordSearchTemplates();
    registerWordSpinTemplates();
    registerWordTapTemplates();
    registerRacerTemplates();
    registerWordFlipTemplates();
    registerStarWordTemplates();
}
