// PictureByAddress: puts a picture of the built-in content, named by its address
// ("Assets/SpriteForUI/StartChara/vs_player_3.png"), on a Texture widget. The pictures are files the
// renderer decodes on first use, so loading one is finding its file; the completion then puts it in
// place. A picture that cannot be found is logged and leaves the widget as it was (the old picture, or
// none), so a missing file never blanks what is shown.
#pragma once

#include <string>
#include <string_view>

namespace slugger {

class Component;
class Texture;

// Finds the picture at `address` through the engine of `owner` and, when it is there and `picture` is
// not null, shows it on `picture` (enabled, since the content keeps an empty picture off). True when the
// picture was put in place; a missing file or widget is logged with `caller`.
bool PutPictureByAddress(const Component& owner, Texture* picture, const std::string& address, std::string_view caller);

}  // namespace slugger
