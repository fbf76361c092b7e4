#include "app/games/engine/GameScenes.h"

#include "app/games/arcade/radar/RadarTemplates.h"
#include "app/games/arcade/rocky/RockyTemplates.h"
#include "app/games/arcade/sparky/SparkyTemplates.h"
#include "app/games/arcade/toothy/ToothyTemplates.h"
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
    registerRadarTemplates();
    registerToothyTemplates();
    registerSparkyTemplates();
    registerRockyTemplates();
}
