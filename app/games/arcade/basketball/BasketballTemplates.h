#pragma once
// Basketball's templates: the canvas screen with the puzzle word and the rack, the court with the
// swinging hoop, its net and the answer checker, the thrown ball, the letter slot and the sounds.

void registerBasketballTemplates();
