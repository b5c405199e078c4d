// The interface's small pictures without text: each painted into a square of the given canvas, centred
// on `centre` with half-size `r`, so the same icon serves a button face or a badge.
#pragma once

#include "canvas.h"

namespace slugger::art {

// A baseball with two red seams; a spent one is hollow, a grey rim with the seams' faint ghost inside.
void PaintBall(Canvas& canvas, Vec2 centre, float r, bool spent);
// A gold coin with its darker rim and an inner ring; the middle stays plain coin yellow.
void PaintCoin(Canvas& canvas, Vec2 centre, float r);
void PaintLock(Canvas& canvas, Vec2 centre, float r, Color colour);
// The energy bolt.
void PaintBolt(Canvas& canvas, Vec2 centre, float r, Color colour);
// The power arrow, pointing up, or turned clockwise by `turn` (in turns).
void PaintArrow(Canvas& canvas, Vec2 centre, float r, Color colour, double turn = 0.0);
// The offline earnings: a clock face.
void PaintClock(Canvas& canvas, Vec2 centre, float r, Color face, Color ink);
void PaintShirt(Canvas& canvas, Vec2 centre, float r, Color colour);
void PaintGear(Canvas& canvas, Vec2 centre, float r, Color colour);
// The video offer: a round badge with a play triangle.
void PaintPlayBadge(Canvas& canvas, Vec2 centre, float r);
// A burst with a ring, behind a "new" caption.
void PaintNewBurst(Canvas& canvas, Vec2 centre, float r);
void PaintStar(Canvas& canvas, Vec2 centre, float r, Color colour);
// A pointing hand, the index finger up: the tap hint.
void PaintHand(Canvas& canvas, Vec2 centre, float r);
void PaintHouse(Canvas& canvas, Vec2 centre, float r, Color colour);
// A round arrow coming back to its start: play again.
void PaintRetry(Canvas& canvas, Vec2 centre, float r, Color colour);
void PaintCross(Canvas& canvas, Vec2 centre, float r, Color colour);
// An angle bracket pointing left, or right when `right`.
void PaintChevron(Canvas& canvas, Vec2 centre, float r, Color colour, bool right);
// A loudspeaker with two sound waves: the sound effects.
void PaintSpeaker(Canvas& canvas, Vec2 centre, float r, Color colour);
// Two joined notes: the music.
void PaintNotes(Canvas& canvas, Vec2 centre, float r, Color colour);
// A phone with buzz marks at its sides: vibration.
void PaintBuzz(Canvas& canvas, Vec2 centre, float r, Color colour);
// A three-pointed crown with jewels: the best score.
void PaintCrown(Canvas& canvas, Vec2 centre, float r);
// The power-up drink: a bottle with a bolt on its label.
void PaintDrink(Canvas& canvas, Vec2 centre, float r);
// Soft rays fanning out from the centre and fading towards the edge, behind a reward.
void PaintRays(Canvas& canvas, Vec2 centre, float r);
// The title's and the settings' links: a podium of three steps (the leaderboard), three joined nodes
// (sharing), a five-pointed star (rating the game) and four tiles (the maker's other games).
void PaintPodium(Canvas& canvas, Vec2 centre, float r, Color colour);
void PaintShareNodes(Canvas& canvas, Vec2 centre, float r, Color colour);
void PaintRateStar(Canvas& canvas, Vec2 centre, float r, Color colour);
void PaintTiles(Canvas& canvas, Vec2 centre, float r, Color colour);

}  // namespace slugger::art
