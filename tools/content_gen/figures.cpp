/*
 * Turns the batter and pitcher recipes into templates and writes them one by one, then the
 * animations and the fans; the first failure ends the run with false, and files already written
 * stay on disk.
 */
#include "figure_clips.h"
#include "figure_fans.h"
#include "figure_parts.h"
#include "figure_table.h"
#include "generators.h"

namespace slugger::content_gen {

bool WriteFigures(const std::filesystem::path& root) {
  for (const FigureRecipe& recipe : BatterFigures()) {
    if (!WriteFigureContent(root, "Prefabs/Chara/" + recipe.name, BuildFigure(recipe, "Animations/Batter/Batter")))
      return false;
  }
  for (const FigureRecipe& recipe : PitcherFigures()) {
    if (!WriteFigureContent(root, "Prefabs/Enemy/" + recipe.name, BuildFigure(recipe, "Animations/Pitcher/Pitcher")))
      return false;
  }
  return WriteBatterAnimations(root) && WritePitcherAnimations(root) && WriteFans(root);
}

}  // namespace slugger::content_gen
