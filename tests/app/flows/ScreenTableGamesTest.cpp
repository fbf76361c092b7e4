// The screen table's roads through the game zone: the game menu, and each of the twenty games in a
// session of its own, from its how-to-play or start through its play and pause menu to the results.

#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

// The ids are the game list's. WordMatch, Sparky, Devozu and Toothy never come in the phone's rotation;
// their sessions are narrowed to them all the same, so their screens are checked too.
TEST_P(ScreenTable, GameWordTap) { playInTheGameZone(0, "WordTap"); }
TEST_P(ScreenTable, GameWordMatch) { playInTheGameZone(1, "WordMatch"); }
TEST_P(ScreenTable, GameWordSearch) { playInTheGameZone(2, "WordSearch"); }
TEST_P(ScreenTable, GameBalloons) { playInTheGameZone(3, "Balloons"); }
TEST_P(ScreenTable, GameWordSpin) { playInTheGameZone(4, "WordSpin"); }
TEST_P(ScreenTable, GameWordFlip) { playInTheGameZone(5, "WordFlip"); }
TEST_P(ScreenTable, GameRocky) { playInTheGameZone(6, "Rocky"); }
TEST_P(ScreenTable, GameSparky) { playInTheGameZone(7, "Sparky"); }
TEST_P(ScreenTable, GameVevad) { playInTheGameZone(8, "Vevad"); }
TEST_P(ScreenTable, GameRadar) { playInTheGameZone(9, "Radar"); }
TEST_P(ScreenTable, GameRozezuz) { playInTheGameZone(10, "Rozezuz"); }
TEST_P(ScreenTable, GamePlane) { playInTheGameZone(11, "Plane"); }
TEST_P(ScreenTable, GameDivez) { playInTheGameZone(12, "Divez"); }
TEST_P(ScreenTable, GameDevozu) { playInTheGameZone(13, "Devozu"); }
TEST_P(ScreenTable, GameVururazi) { playInTheGameZone(14, "Vururazi"); }
TEST_P(ScreenTable, GameDuvodUvada) { playInTheGameZone(15, "DuvodUvada"); }
TEST_P(ScreenTable, GameBasketball) { playInTheGameZone(16, "Basketball"); }
TEST_P(ScreenTable, GameToothy) { playInTheGameZone(17, "Toothy"); }
TEST_P(ScreenTable, GameStarWord) { playInTheGameZone(18, "StarWord"); }
TEST_P(ScreenTable, GameRacer) { playInTheGameZone(19, "Racer"); }

}  // namespace
}  // namespace screentable
