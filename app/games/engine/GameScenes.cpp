/*
 * Gathers the registration of the game scene, the engine's templates, the word games and the
 * arcade games behind one call. Each module supplies its own register function, and this code runs
 * them one after another without conditions, arguments or results, so a module left out of the
 * list is not registered from here.
 */
#include "app/games/engine/GameScenes.h"

#include "app/games/arcade/balloons/BalloonsTemplates.h"
#include "app/games/arcade/basketball/BasketballTemplates.h"
#include "app/games/arcade/devozu/DevozuTemplates.h"
#include "app/games/arcade/divez/DivezTemplates.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaTemplates.h"
#include "app/games/arcade/plane/PlaneTemplates.h"
#include "app/games/arcade/racer/RacerTemplates.h"
#include "app/games/arcade/radar/RadarTemplates.h"
#include "app/games/arcade/rocky/RockyTemplates.h"
#include "app/games/arcade/rozezuz/RozezuzTemplates.h"
#include "app/games/arcade/sparky/SparkyTemplates.h"
#include "app/games/arcade/starword/StarWordTemplates.h"
#include "app/games/arcade/toothy/ToothyTemplates.h"
#include "app/games/arcade/vevad/VevadTemplates.h"
#include "app/games/arcade/vururazi/VururaziTemplates.h"
#include "app/games/arcade/wordflip/WordFlipTemplates.h"
#include "app/games/engine/GameEngineScene.h"
#include "app/games/engine/GameEngineTemplates.h"
#include "app/games/word/WordMatchTemplates.h"
#include "app/games/word/WordSearchTemplates.h"
#include "app/games/word/WordSpinTemplates.h"
#include "app/games/word/WordTapTemplates.h"

// A new game needs two entries here, the include of its templates header above and its register
// call in this list.
void registerGameScenes() {
    // This covers "Scene_GameEngine", the name that the pause screen's restart loads again.
    registerGameEngineScene();
    registerGameEngineTemplates();
    registerWordMatchTemplates();
    registerWordSearchTemplates();
    registerWordSpinTemplates();
    registerWordTapTemplates();
    // The arcade games start here; no call in this function takes anything from an earlier one.
    registerRacerTemplates();
    registerWordFlipTemplates();
    registerBalloonsTemplates();
    registerDevozuTemplates();
    registerDivezTemplates();
    registerPlaneTemplates();
    registerVevadTemplates();
    registerRadarTemplates();
    registerToothyTemplates();
    registerSparkyTemplates();
    registerRockyTemplates();
    registerStarWordTemplates();
    registerVururaziTemplates();
    registerDuvodUvadaTemplates();
    registerRozezuzTemplates();
    registerBasketballTemplates();
}
